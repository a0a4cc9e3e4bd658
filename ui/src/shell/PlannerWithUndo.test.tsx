// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { PlannerWithUndo } from "./PlannerWithUndo";
import { createMemorySession } from "../planner/controller/memorySession";
import { layout, testBoard } from "../planner/view/testBoards";
import type { Board } from "../planner/model";
import { testRoot } from "../kit/testing/testRoot";

const t = testRoot(() => localStorage.clear());

function button(text: string): HTMLButtonElement {
  const b = [...document.querySelectorAll("button")].find(
    (x) => x.textContent?.trim() === text || x.querySelector(".qm-choice-label")?.textContent === text,
  );
  if (!b) throw new Error(`no button ${text} in ${[...document.querySelectorAll("button")].map((x) => x.textContent).join(" / ")}`);
  return b;
}

function click(el: Element) {
  act(() => {
    el.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
    (el as HTMLElement).click();
  });
}

/** A track added through the Tracks popover's New Track. */
function addTrack() {
  click(t.host.querySelector(".qm-tb-tracks")!);
  click(document.querySelector(".qm-tp-new")!);
}

function ctrlZ(target: EventTarget = document.body) {
  act(() => {
    target.dispatchEvent(new KeyboardEvent("keydown", { key: "z", ctrlKey: true, bubbles: true, cancelable: true }));
  });
}

function mount(boards: Board[]) {
  const session = createMemorySession({ boards, namespace: "ns1" });
  act(() => t.root.render(<PlannerWithUndo session={session} />));
  const active = () => session.getState().boards.find((b) => b.id === session.getState().activeBoardId)!;
  return { session, active };
}

describe("the planner page's undo", () => {
  it("undoes structural edits one at a time with Ctrl+Z, and the menu's Undo right after a key press does not undo twice", () => {
    const { active } = mount([testBoard([{ track: "Part One", card: "Arrival" }, { card: null }])]);
    const start = layout(active());
    addTrack();
    const one = layout(active());
    addTrack();
    expect(layout(active())).not.toBe(one);

    ctrlZ();
    act(() => {
      window.dispatchEvent(new CustomEvent("host-edit-undo"));
    });
    expect(layout(active())).toBe(one);
    ctrlZ();
    expect(layout(active())).toBe(start);
  });

  it("leaves Ctrl+Z in a card's text field to the field", () => {
    const { active } = mount([testBoard([{ track: "Part One", card: "Arrival" }, { card: null }])]);
    const start = layout(active());
    addTrack();
    const after = layout(active());
    const field = t.host.querySelector("textarea, input");
    expect(field).not.toBeNull();
    ctrlZ(field!);
    expect(layout(active())).toBe(after);
    ctrlZ();
    expect(layout(active())).toBe(start);
  });

  it("empties the undo stack when another board becomes active", () => {
    const a = testBoard([{ track: "A", card: "One" }, { card: null }], { id: "a" });
    const b = testBoard([{ track: "B", card: "Two" }, { card: null }], { id: "b" });
    const { session, active } = mount([a, b]);
    addTrack();
    act(() => session.switchBoard("b"));
    act(() => session.switchBoard("a"));
    const now = layout(active());
    ctrlZ();
    expect(layout(active())).toBe(now);
  });
});

describe("chapter names from a card's picker", () => {
  function pick(slot: number, name: string) {
    const chip = t.host.querySelector(`[data-slot="${slot}"] .qm-card-chapter .qm-chip-add, [data-slot="${slot}"] .qm-chapter-chip`);
    if (!chip) throw new Error(`no chapter chip on slot ${slot}`);
    click(chip);
    const row = [...document.querySelectorAll(".qm-chapter-menu .qm-menu-row")].find((r) => r.textContent?.includes(name));
    if (!row) throw new Error(`no chapter row ${name}`);
    click(row);
  }
  const rows = () => [
    { track: "Part One", card: "Arrival", chapter: "The Pass" },
    { card: "Storm", chapter: "The Pass" },
    { card: "Camp" },
    { card: null },
  ];

  it("a name another card uses opens the question; moving files the card into the chapter's stack, and Cancel in the ordering step puts the board back", () => {
    const { active } = mount([testBoard(rows())]);
    const before = JSON.stringify(active());
    pick(2, "The Pass");
    expect(document.querySelector(".qm-conflict .qm-modal-title")?.textContent).toBe("Chapter name already in use");
    click(button("Move card to chapter stack"));
    expect(document.body.textContent).toContain("Place it in the “The Pass” stack");
    expect(active().slotStacks?.[0]?.length).toBe(1);
    expect(layout(active())).toBe("|Part One| Arrival Storm _");
    click([...document.querySelectorAll("button")].find((x) => x.textContent?.trim() === "Cancel")!);
    expect(JSON.stringify(active())).toBe(before);
  });

  it("renaming gives the card its own cleaned chapter name, and one Ctrl+Z takes it back", () => {
    const { active } = mount([testBoard(rows())]);
    pick(2, "The Pass");
    click(button("Rename this card"));
    const field = document.querySelector(".qm-conflict input") as HTMLInputElement;
    act(() => {
      const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
      set.call(field, '<b>Camp</b> & "Fire"');
      field.dispatchEvent(new Event("input", { bubbles: true }));
    });
    click(button("Confirm"));
    expect(active().slotChapterTags?.[2]).toBe("Camp  Fire");
    expect(document.querySelector(".qm-conflict")).toBeNull();
    ctrlZ();
    expect(active().slotChapterTags?.[2] ?? null).toBeNull();
  });
});

describe("the revision history on the page", () => {
  afterEach(() => {
    vi.useRealTimers();
  });

  async function settle() {
    // The history loads from storage first; then the board has to stay unchanged for 1.5 s.
    await act(async () => {});
    act(() => {
      vi.advanceTimersByTime(1600);
    });
  }

  it("records settled versions, restores an earlier one with its cards, and one Ctrl+Z gives back the board as it was, field for field", async () => {
    vi.useFakeTimers();
    const { active } = mount([
      testBoard([
        { track: "Part One", card: "Arrival", note: "<p>Snow.</p>" },
        { card: "Storm", chapter: "The Pass" },
        { card: "Camp" },
        { card: null },
      ]),
    ]);
    await settle();
    click(t.host.querySelector('[data-slot="1"] [aria-label="Delete from track"]')!);
    if (document.querySelector(".qm-modal-title")) click(button("Delete the card"));
    expect(layout(active())).not.toContain("Storm");
    await settle();

    click(t.host.querySelector('[aria-label="Revision History"]')!);
    const labels = [...document.querySelectorAll(".qm-history-label")].map((l) => l.textContent);
    expect(labels).toHaveLength(2);
    expect(labels[1]).toBe("Initial snapshot");
    expect([...document.querySelectorAll(".qm-history-age")].map((a) => a.textContent)).toEqual(["Just now", "Just now"]);

    const beforeRestore = JSON.parse(JSON.stringify(active()));
    click([...document.querySelectorAll(".qm-history-restore")][1]);
    expect(document.querySelector(".qm-history")).toBeNull();
    expect(layout(active())).toContain("Storm");
    expect(active().slotChapterTags).toContain("The Pass");

    ctrlZ();
    const back = JSON.parse(JSON.stringify(active()));
    expect(back).toEqual(beforeRestore);
  });

  it("opens from the menu's history item and closes on Escape", () => {
    mount([testBoard([{ track: "Part One", card: "Arrival" }, { card: null }])]);
    act(() => {
      window.dispatchEvent(new CustomEvent("host-history"));
    });
    expect(document.querySelector(".qm-history-title")?.textContent).toBe("Revision History");
    act(() => {
      document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }));
    });
    expect(document.querySelector(".qm-history")).toBeNull();
  });
});
