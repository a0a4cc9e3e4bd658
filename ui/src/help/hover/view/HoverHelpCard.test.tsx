// @vitest-environment jsdom
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { HoverHelp } from "../../../kit/HoverHelp";
import { testRoot } from "../../../kit/testing/testRoot";
import { EMPTY_TOOLBAR_FACTS } from "../../../planner/toolbar/model/toolbarLayout";
import { PlannerToolbar, usePanelHost, type PlannerToolbarProps } from "../../../planner/toolbar/view";
import { HoverHelpProvider } from "./HoverHelpProvider";
import { PAGE_HOVER_CHAIN } from "./HoverHelpCard";

const bridge = vi.hoisted(() => ({
  openGuideWindow: vi.fn(async () => {}),
  hostGetShortcuts: vi.fn(async () => ({ version: 2, view_waveform: "CmdOrCtrl+Shift+E", char_profiles: null }) as Record<string, unknown>),
}));
vi.mock("../../../bridge", async (original) => ({ ...(await original<object>()), ...bridge }));

const t = testRoot();
beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  vi.useRealTimers();
  bridge.openGuideWindow.mockClear();
});

const card = () => document.querySelector<HTMLElement>(".qm-hh-card");
const over = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("mouseover", { bubbles: true, clientX: 300 })));
const out = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("mouseout", { bubbles: true, relatedTarget: document.body })));
const rest = async (ms: number) => {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
};

function Toolbar(props: Partial<PlannerToolbarProps>) {
  const host = usePanelHost(() => {});
  return (
    <PlannerToolbar
      hasProject
      viewMode="develop"
      onViewMode={() => {}}
      groupLabel="Scenes"
      chapterCount={0}
      arcsOutOfOrder={0}
      onOpenReporting={() => {}}
      board={{ position: 1, boardsCount: 1, name: "Main", backstage: false }}
      onBoardButton={() => {}}
      onNewBlankBoard={() => {}}
      tracksLabel="Track"
      hasTracks={false}
      onTracksPopover={() => {}}
      onAddTrack={() => {}}
      starterOpen={false}
      onToggleStarter={() => {}}
      cardView={{ height: "medium", stacked: false }}
      onCardView={() => {}}
      glance={false}
      onToggleGlance={() => {}}
      waveform
      onToggleWaveform={() => {}}
      host={host}
      facts={EMPTY_TOOLBAR_FACTS}
      {...props}
    />
  );
}

function draw(node: React.ReactNode) {
  act(() => t.root.render(<HoverHelpProvider>{node}</HoverHelpProvider>));
}

describe("hover cards on the toolbar", () => {
  it("shows the control's card with the writer's shortcut, and its link sends the guide to the step", async () => {
    draw(<Toolbar />);
    const wave = document.querySelector(".qm-tb-wave")!;
    over(wave);
    await rest(1000);
    expect(card()?.querySelector(".qm-hh-title")?.textContent).toBe("Waveform");
    expect(card()?.querySelector(".qm-hh-keys")?.textContent).toBe("⌘⇧E");
    // A card with a link takes the pointer; the pointer leaving the control gives it time to get there.
    expect(card()?.classList.contains("has-link")).toBe(true);
    out(wave);
    act(() => void card()!.dispatchEvent(new MouseEvent("mouseover", { bubbles: true })));
    await rest(100);
    act(() => card()!.querySelector<HTMLButtonElement>(".qm-hh-more")!.click());
    expect(bridge.openGuideWindow).toHaveBeenCalledWith("reading-waveform/s01");
    expect(card()).toBeNull();
  });

  it("shows no pill for a cleared shortcut and no link into a guide not written", async () => {
    draw(<Toolbar />);
    // Cards shown a moment ago keep the chain warm; start this one cold.
    vi.setSystemTime(Date.now() + 10_000);
    const characters = document.querySelector('[data-panel-button="characters"]')!;
    over(characters);
    await rest(1000);
    expect(card()?.querySelector(".qm-hh-title")?.textContent).toBe("Character Engine");
    expect(card()?.querySelector(".qm-hh-keys")).toBeNull();
    out(characters);
    await rest(180);
    expect(card()).toBeNull();

    const cardView = document.querySelector(".qm-tb-cardview")!;
    over(cardView);
    await rest(1000);
    expect(card()?.querySelector(".qm-hh-title")?.textContent).toBe("View");
    expect(card()?.querySelector(".qm-hh-more")).toBeNull();
    expect(card()?.classList.contains("has-link")).toBe(false);
    out(cardView);
  });

  it("names the group view by the board's group word, and shows no card on a panel button without a project", async () => {
    vi.setSystemTime(Date.now() + 10_000);
    draw(<Toolbar hasProject={false} />);
    const characters = document.querySelector<HTMLButtonElement>('[data-panel-button="characters"]')!;
    over(characters);
    await rest(1500);
    expect(card()).toBeNull();
    expect(characters.title).toBe("Open a project first");

    draw(<Toolbar />);
    const group = document.querySelector(".qm-tb-view.is-group")!;
    over(group);
    await rest(1000);
    expect(card()?.querySelector(".qm-hh-title")?.textContent).toBe("Scenes");
    out(group);
  });
});

describe("the compact toolbar with hover cards", () => {
  it("fits as many panel buttons as without them: a card's wrapper lays out no box", () => {
    vi.spyOn(HTMLElement.prototype, "clientWidth", "get").mockReturnValue(1280);
    vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (this: HTMLElement) {
      const row = this.classList.contains("qm-tb-panels");
      // As in the engine, an element shown as its contents has no box; the wrapped panel row stretches to its line.
      const inRow = !row && this.parentElement?.closest(".qm-tb-panels") !== null;
      const width = this.classList.contains("qm-hh-wrap") ? 0 : row ? 1280 : inRow ? 48 : 110;
      return { top: row ? 60 : 0, bottom: 0, left: 0, right: 0, width, height: 40, x: 0, y: 0, toJSON: () => ({}) } as DOMRect;
    });
    const shown = () => document.querySelectorAll("[data-panel-button]").length;
    act(() => t.root.render(<Toolbar />));
    const bare = shown();
    act(() => t.root.render(<></>));
    draw(<Toolbar />);
    expect(document.querySelector(".qm-toolbar")?.classList.contains("is-compact")).toBe(true);
    expect(shown()).toBe(bare);
    vi.restoreAllMocks();
  });
});

describe("a control wrapped for hover help", () => {
  it("stays as it is without the application's card", () => {
    act(() =>
      t.root.render(
        <HoverHelp help="glance">
          <button type="button">Glance</button>
        </HoverHelp>,
      ),
    );
    expect(t.host.firstElementChild?.tagName).toBe("BUTTON");
  });

  it("takes a card given in place, and a press on the control closes it", async () => {
    vi.setSystemTime(Date.now() + 10_000);
    draw(
      <HoverHelp help={{ title: "Heat", body: "How hot each scene runs." }}>
        <button type="button">Heat</button>
      </HoverHelp>,
    );
    const button = document.querySelector("button")!;
    over(button);
    await rest(1000);
    expect(card()?.textContent).toContain("How hot each scene runs.");
    act(() => void button.dispatchEvent(new MouseEvent("mousedown", { bubbles: true })));
    expect(card()).toBeNull();
    expect(PAGE_HOVER_CHAIN.current).toBeNull();
  });

  it("opens no card while the control is quiet, and closes one when it turns quiet", async () => {
    vi.setSystemTime(Date.now() + 10_000);
    const drawQuiet = (quiet: boolean) =>
      draw(
        <HoverHelp help="glance" quiet={quiet}>
          <button type="button">Glance</button>
        </HoverHelp>,
      );
    drawQuiet(true);
    over(document.querySelector("button")!);
    await rest(1500);
    expect(card()).toBeNull();
    out(document.querySelector("button")!);
    drawQuiet(false);
    over(document.querySelector("button")!);
    await rest(1000);
    expect(card()).not.toBeNull();
    drawQuiet(true);
    expect(card()).toBeNull();
  });
});
