// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, describe, expect, it, vi } from "vitest";
import { PanelRegistry, type HostedPanelProps, type PanelContext } from "../model/panelRegistry";
import { EMPTY_TOOLBAR_FACTS, type ToolbarFacts } from "../model/toolbarLayout";
import { usePanelHost } from "./usePanelHost";
import { PanelHost } from "./PanelHost";
import { PlannerToolbar, type PlannerToolbarProps } from "./PlannerToolbar";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const FACTS: ToolbarFacts = { ...EMPTY_TOOLBAR_FACTS, notes: 2 };

let root: Root | null = null;
let host: HTMLDivElement;

function Page(props: { toolbar: Partial<PlannerToolbarProps>; send: (w: number) => void; registry: PanelRegistry }) {
  const panels = usePanelHost(props.send);
  return (
    <>
      <PlannerToolbar
        hasProject
        viewMode="develop"
        onViewMode={() => {}}
        groupLabel="Chapters"
        chapterCount={3}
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
        host={panels}
        facts={FACTS}
        {...props.toolbar}
      />
      <PanelHost host={panels} context={{} as PanelContext} registry={props.registry} />
    </>
  );
}

function mount(toolbar: Partial<PlannerToolbarProps> = {}, registry = new PanelRegistry()) {
  const send = vi.fn();
  host = document.createElement("div");
  document.body.appendChild(host);
  root = createRoot(host);
  act(() => root!.render(<Page toolbar={toolbar} send={send} registry={registry} />));
  return { send };
}

const panelButton = (label: string) => host.querySelector(`button[aria-label="${label}"]`) as HTMLButtonElement;
const click = (el: Element) => act(() => (el as HTMLElement).click());

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  host?.remove();
  vi.restoreAllMocks();
});

describe("PlannerToolbar without a project", () => {
  it("dims the panel buttons, which say so and do nothing, and makes a board from the board button", () => {
    const onNewBlankBoard = vi.fn();
    mount({ hasProject: false, onNewBlankBoard });
    const characters = panelButton("Characters");
    expect(characters.title).toBe("Open a project first");
    expect(characters.classList.contains("is-dim")).toBe(true);
    click(characters);
    expect(host.querySelector("[data-panel]")).toBeNull();
    click(host.querySelector(".qm-tb-board")!);
    expect(onNewBlankBoard).toHaveBeenCalledTimes(1);
    expect(host.querySelector(".qm-tb-glance")?.classList.contains("qm-no-project")).toBe(true);
  });
});

describe("PlannerToolbar", () => {
  it("keeps a backstage board out of the group view", () => {
    mount({ board: { position: 2, boardsCount: 3, name: "", backstage: true } });
    const group = [...host.querySelectorAll(".qm-tb-view")].find((b) => b.textContent?.startsWith("Chapters")) as HTMLButtonElement;
    expect(group.disabled).toBe(true);
    expect(host.querySelector(".qm-tb-board")?.textContent).toBe("2Board");
  });

  it("closes an engine when another opens beside the timeline and the matrix, and asks for the width each count needs", () => {
    const registry = new PanelRegistry();
    registry.register("sq", ({ onClose }: HostedPanelProps) => (
      <button type="button" onClick={onClose}>
        questions here
      </button>
    ));
    const { send } = mount({}, registry);
    click(panelButton("Characters"));
    click(panelButton("Story Timeline"));
    click(panelButton("Character Motivation Matrix"));
    expect([...host.querySelectorAll("[data-panel]")].map((p) => p.getAttribute("data-panel"))).toEqual(["characters", "timeline", "cmm"]);
    click(panelButton("Story Questions"));
    expect([...host.querySelectorAll("[data-panel]")].map((p) => p.getAttribute("data-panel"))).toEqual(["timeline", "cmm", "sq"]);
    expect(send.mock.calls.at(-1)?.[0]).toBe(1600);
    click(panelButton("Story Timeline"));
    expect(send.mock.calls.at(-1)?.[0]).toBe(1400);
    expect(host.querySelector('[data-panel="cmm"] p')?.textContent).toBe(
      "Character Motivation Matrix is not available in this version yet.",
    );
    click([...host.querySelectorAll("button")].find((b) => b.textContent === "questions here")!);
    expect(send.mock.calls.at(-1)?.[0]).toBe(1300);
  });

  it("switches the matrix canvas between its views before closing it", () => {
    mount();
    click(panelButton("Character Motivation Matrix"));
    click(panelButton("Character Map"));
    expect(host.querySelector("[data-panel]")?.getAttribute("data-panel")).toBe("charMap");
    expect(panelButton("Character Map").getAttribute("aria-pressed")).toBe("true");
    click(panelButton("Character Map"));
    expect(host.querySelector("[data-panel]")).toBeNull();
  });

  it("goes compact when the panel row wraps, and counts in More the open panels it holds", () => {
    vi.spyOn(HTMLElement.prototype, "clientWidth", "get").mockReturnValue(1280);
    vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (this: HTMLElement) {
      const wrapped = this.classList.contains("qm-tb-panels");
      // The panel row holds round buttons; wrapped to a line of its own it stretches to the line.
      const inRow = !wrapped && this.parentElement?.closest(".qm-tb-panels") !== null;
      const width = wrapped ? 1280 : inRow ? 48 : 110;
      return { top: wrapped ? 60 : 0, bottom: 0, left: 0, right: 0, width, height: 40, x: 0, y: 0, toJSON: () => ({}) } as DOMRect;
    });
    mount();
    expect(host.querySelector(".qm-toolbar")?.classList.contains("is-compact")).toBe(true);
    const shown = [...host.querySelectorAll("[data-panel-button]")].map((b) => b.getAttribute("data-panel-button"));
    expect(shown.slice(-2)).toEqual(["notes", "probe"]);
    expect(shown).not.toContain("continuity");
    expect(panelButton("Notes").textContent).toContain("2");
    click(panelButton("More"));
    click([...host.querySelectorAll(".qm-more-tile")].find((t) => t.querySelector(".qm-more-label")?.textContent === "Continuity")!);
    expect(host.querySelector(".qm-more")).toBeNull();
    expect(host.querySelector('[data-panel="continuity"]')).not.toBeNull();
    expect(panelButton("More").textContent).toBe("1");
  });
});
