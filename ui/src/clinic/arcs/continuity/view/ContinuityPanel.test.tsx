// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../../kit/testing/testRoot";
import { defaultSettings } from "../../../../settings";
import { PlannerController } from "../../../../planner/controller/PlannerController";
import { createMemorySession } from "../../../../planner/controller/memorySession";
import type { Board } from "../../../../planner/model";
import { parseNoteList } from "../../../../planner/specialcards/model";
import { continuityList, storyBoard } from "../../storydays/model/testStory";
import type { ContinuityNeed, DayGroup } from "../model";
import { continuityNote } from "../model/testContinuity";
import { ContinuityPanel, type ContinuityPanelProps } from "./ContinuityPanel";
import { PageContinuityPanel } from "./PageContinuityPanel";

const t = testRoot();

const click = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("click", { bubbles: true })));
const byText = (css: string, text: string) => [...t.host.querySelectorAll(css)].find((e) => e.textContent?.trim() === text)!;
const texts = (css: string) => [...t.host.querySelectorAll(css)].map((e) => e.textContent);

const row = (uid: string, title: string) => ({ key: uid, uid, slot: 0, stack: null, where: "Scene 01", title, zone: null, value: "" });
const GROUPS: DayGroup[] = [
  { key: "day-1", label: "Day 1", rows: [row("u0", "The wreck")] },
  { key: "day-2", label: "Day 2", rows: [row("u1", "Morning tide"), row("u2", "")] },
];
const BORN: ContinuityNeed = {
  id: "born",
  label: "Born",
  unlocks: "A birth date lets the app check it.",
  items: [{ key: "nb:Mara", text: "Mara", char: "Mara" }],
};

function draw(props: Partial<ContinuityPanelProps> = {}) {
  const all: ContinuityPanelProps = {
    onClose: vi.fn(),
    toCheck: [],
    needs: [],
    warnings: [],
    dayGroups: [],
    onToggleCheck: vi.fn(),
    onOpenCard: vi.fn(),
    onOpenChar: vi.fn(),
    onOpenNote: vi.fn(),
    onSetFlashback: vi.fn(),
    onOpenTimeline: vi.fn(),
    focus: null,
    ...props,
  };
  act(() => t.root.render(<ContinuityPanel {...all} />));
  return all;
}

describe("the Continuity panel", () => {
  it("starts on Checks and says what gathers in each tab while it is empty", () => {
    draw();
    expect(t.host.querySelector(".qm-cont-tab.is-on")?.textContent).toBe("Checks");
    expect(texts(".qm-cont-quote")).toEqual(["“Did we say she was left-handed?”"]);
    click(byText(".qm-cont-tab", "Days"));
    expect(texts(".qm-cont-quote")).toEqual(["“Day 1, Day 2, Day 3”"]);
    expect(t.host.querySelector(".qm-cont-badge")).toBeNull();
  });

  it("counts warnings and needs on its badge, opens a character for a birth-date need, and offers the flashback", () => {
    const p = draw({
      needs: [BORN],
      warnings: [
        {
          key: "gb:u1",
          message: "Scene 02 goes back 3 days from Scene 01. Is it a flashback?",
          where: "Scene 02",
          slot: 1,
          stack: null,
          offerFlashbackUid: "u1",
          uid: "u1",
        },
      ],
    });
    const badge = t.host.querySelector(".qm-cont-badge");
    expect([badge?.textContent, badge?.getAttribute("title")]).toEqual(["2", "1 warning, 1 thing the checks need from you"]);
    expect(texts(".qm-cont-fold-label")).toEqual(["Warnings", "Needs you · Born"]);
    click(byText(".qm-cont-row .qm-cont-message", "Mara").closest("button")!);
    expect(p.onOpenChar).toHaveBeenCalledWith("Mara");
    click(byText(".qm-cont-offer", "It's a flashback"));
    expect(p.onSetFlashback).toHaveBeenCalledWith("u1");
    expect(p.onOpenCard).not.toHaveBeenCalled();
  });

  it("keeps the checked items folded, and toggles an item by its key", () => {
    const p = draw({
      toCheck: [
        { key: "note:n1", text: "Lamp lit?", done: false, where: "Board", slot: null, stack: null, noteId: "n1" },
        { key: "list:0:p:1", text: "Tides", done: true, where: "Scene 01", slot: 0, stack: null },
      ],
    });
    expect(texts(".qm-cont-fold-label")).toEqual(["Continuity notes to check", "Checked"]);
    expect(texts(".qm-cont-check .qm-cont-message")).toEqual(["Lamp lit?"]);
    click(t.host.querySelector('[title="Mark as checked"]')!);
    expect(p.onToggleCheck).toHaveBeenCalledWith("note:n1");
    click(byText(".qm-cont-fold-label", "Checked"));
    expect(t.host.querySelector('[title="Mark as still to check"]')?.textContent).toBe("✓");
    click(byText(".qm-cont-message", "Lamp lit?").closest("button")!);
    expect(p.onOpenNote).toHaveBeenCalledWith(null, null, "n1");
  });

  it("shows a card asked for on Days with its group unfolded, untitled scenes named as such", () => {
    const props = { dayGroups: GROUPS };
    draw(props);
    click(byText(".qm-cont-tab", "Days"));
    click(byText(".qm-cont-fold-label", "Day 2"));
    expect(texts(".qm-cont-title")).toEqual(["The wreck"]);
    click(byText(".qm-cont-tab", "Checks"));
    draw({ ...props, focus: { tick: 1, uid: "u2", tab: "days", group: "day-2" } });
    expect(t.host.querySelector(".qm-cont-tab.is-on")?.textContent).toBe("Days");
    expect(texts(".qm-cont-title")).toEqual(["The wreck", "Morning tide", "Untitled scene"]);
    expect(t.host.querySelector('[data-uid="u2"]')?.classList.contains("is-focused")).toBe(true);
  });
});

describe("the panel on the page", () => {
  function mount(board: Board) {
    const session = createMemorySession({ boards: [board], activeBoardId: board.id });
    const controller = new PlannerController({ session, pushUndo: () => {}, newId: () => "new-uid" });
    const render = () =>
      t.root.render(
        <PageContinuityPanel
          id="continuity"
          context={{ board: controller.board() as Board, controller, session, settings: defaultSettings() }}
          onClose={() => {}}
        />,
      );
    act(render);
    return { session, controller, rerender: () => act(render) };
  }

  it("ticks a Continuity list's item in its card, and marks a quick note as checked", () => {
    const note = continuityNote({ text: "Lamp lit?" });
    const page = mount({ ...storyBoard([{}, continuityList([["Tides", false]])]), stickyNotes: [note] });
    click(t.host.querySelectorAll('[title="Mark as checked"]')[0]);
    const list = page.controller.board()?.notes?.[1];
    expect(parseNoteList(String(list))?.i[0]).toMatchObject({ x: "Tides", c: true });
    page.rerender();
    click(t.host.querySelector('[title="Mark as checked"]')!);
    expect(page.controller.board()?.stickyNotes?.[0]).toMatchObject({ id: note.id, done: true });
  });
});
