// @vitest-environment jsdom
import { act } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { makeBeatNote, type StickyNote } from "../../../planner/model";
import { BeatWriter } from "../../view/BeatWriter";
import type { BeatWriterRequest } from "../../model/beatWriterRequest";
import { useBeatNotes, type BeatNotesSource, type BeatNotesState } from "./useBeatNotes";

const t = testRoot(() => {
  (document as unknown as { execCommand: () => boolean }).execCommand = () => true;
  vi.useFakeTimers();
});
afterEach(() => vi.useRealTimers());

const GAP = `<span class="bw-gap" data-gap-id="gap-1" contenteditable="false" data-gap-label="NAME">[…]</span>\u200B`;
const note = (id: string, patch: Partial<StickyNote>): StickyNote => ({
  ...makeBeatNote({ slot: 0, stack: null }, "uid-0", "b1"),
  id,
  ...patch,
});

/** A Beat Writer with the notes panel open over a card holding a gap, its note, a task and a done note. */
function open(asks: Partial<BeatWriterRequest> = { openNotes: true }) {
  let board: StickyNote[] = [
    note("pn-gap", { kind: "gap", gapId: "gap-1", gapLabel: "NAME", action: "name" }),
    note("pn-plain", { text: "Mara hesitates here" }),
    note("pn-old", { text: "Cut the weather", done: true }),
  ];
  const prose: string[] = [];
  const closed = vi.fn();
  const flushes: (() => void)[] = [];
  const request: BeatWriterRequest = {
    note: `<p>The master was ${GAP} at the inn.</p>`,
    onNoteChange: (html) => prose.push(html),
    slotIdx: 0,
    stackIdx: -1,
    cardUid: "uid-0",
    boardId: "b1",
    stickyNotes: board,
    readStickyNotes: () => board,
    onStickyNotesChange: (next) => (board = next),
    ...asks,
  };
  act(() => t.root.render(<BeatWriter request={request} onClose={closed} addFlushHook={(f) => (flushes.push(f), () => {})} />));
  const q = (css: string) => t.host.querySelector<HTMLElement>(css);
  const click = (el: Element | null) => act(() => (el as HTMLElement).click());
  const button = (text: string) => [...t.host.querySelectorAll("button")].find((b) => b.textContent === text) ?? null;
  return { q, click, button, closed, board: () => board, prose, save: () => flushes.forEach((f) => f()) };
}

/** The tab shown and the note open in the panel, or null when the panel is closed. */
function panelState(w: ReturnType<typeof open>) {
  if (!w.q(".bn-panel")) return null;
  return { tab: w.q(".bn-tab.bn-is-on")?.textContent?.replace(/\d+$/, ""), editing: w.q(".bn-editor")?.dataset.noteId ?? null };
}

describe("what opens the panel", () => {
  it.each([
    ["nothing asked", {}, null],
    ["openNotes", { openNotes: true }, { tab: "Notes", editing: null }],
    ["focusNoteId of a done note", { focusNoteId: "pn-old" }, { tab: "Notes", editing: "pn-old" }],
    ["focusNoteId of a gap's task", { focusNoteId: "pn-gap" }, { tab: "Tasks", editing: "pn-gap" }],
  ] as const)("%s", (_name, asks, expected) => {
    expect(panelState(open(asks))).toEqual(expected);
  });

  it("newNote opens a new note of the beat, on the board at once", () => {
    const w = open({ newNote: true });
    const fresh = w.board().at(-1)!;
    expect(w.board()).toHaveLength(4);
    expect(fresh).toMatchObject({ text: "", slotIndex: 0, stackPos: null, cardUid: "uid-0", boardId: "b1" });
    expect(panelState(w)).toEqual({ tab: "Notes", editing: fresh.id });
  });

  it("the notes chord toggles the panel", () => {
    const w = open({});
    const chord = () =>
      act(
        () =>
          void w
            .q(".bw-editor")!
            .dispatchEvent(new KeyboardEvent("keydown", { key: "N", code: "KeyN", altKey: true, shiftKey: true, bubbles: true })),
      );
    chord();
    expect(panelState(w)).toEqual({ tab: "Notes", editing: null });
    chord();
    expect(panelState(w)).toBeNull();
  });
});

describe("the beat notes panel in the Beat Writer", () => {
  it("deleting a gap's note takes the gap out of the prose", () => {
    const w = open();
    w.click(w.button("Tasks"));
    w.click(w.q('.bn-card[data-note-id="pn-gap"]'));
    w.click(w.q('[aria-label="Delete note"]'));
    expect(w.q(".bn-confirm")?.textContent).toContain("Delete note and marker?");
    w.click(w.button("Delete"));
    expect(w.board().map((n) => n.id)).toEqual(["pn-plain", "pn-old"]);
    expect(w.q(".bw-editor .bw-gap")).toBeNull();
    w.save();
    expect(w.prose.at(-1)).toContain("<p>The master was at the inn.</p>");
  });

  it("Escape closes the open note with its text kept, then the panel, and never the Beat Writer", () => {
    const w = open();
    w.click(w.q('.bn-card[data-note-id="pn-plain"]'));
    const text = w.q(".bn-editor textarea") as HTMLTextAreaElement;
    act(() => {
      const set = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")!.set!;
      set.call(text, "Mara hesitates, then goes in");
      text.dispatchEvent(new Event("input", { bubbles: true }));
    });
    act(() => void text.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true })));
    expect(w.q(".bn-editor")).toBeNull();
    expect(w.board().find((n) => n.id === "pn-plain")?.text).toBe("Mara hesitates, then goes in");
    act(() => void w.q(".bn-add")!.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true })));
    expect(w.q(".bn-panel")).toBeNull();
    expect(w.closed).not.toHaveBeenCalled();
  });

  it("lists done notes after their divider; Hide done folds them away and takes their markers' stroke", () => {
    const w = open();
    const strokeless = () =>
      [...t.host.querySelectorAll("style")].some((st) => /pn-old[^{]*\{ background-image: none; \}/.test(st.textContent ?? ""));
    expect(w.q(".bn-divider")?.textContent).toBe("1 done");
    expect(w.q('.bn-card[data-note-id="pn-old"]')).not.toBeNull();
    expect(strokeless()).toBe(false);
    w.click(w.button("Hide done"));
    expect(w.q('.bn-card[data-note-id="pn-old"]')).toBeNull();
    expect(w.button("Show 1 done")).not.toBeNull();
    expect(strokeless()).toBe(true);
  });

  it("a card dragged onto another takes its place, and the board's other notes stay where they were", () => {
    const w = open();
    act(() => void w.q(".bn-add")!.click());
    const fresh = w.board().at(-1)!.id;
    w.click(w.button("Create"));
    const rowOf = (id: string) => w.q(`.bn-card[data-note-id="${id}"]`)!.parentElement!;
    const fire = (el: Element, type: string) => act(() => void el.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true })));
    fire(rowOf(fresh), "dragstart");
    fire(rowOf("pn-plain"), "dragover");
    fire(rowOf("pn-plain"), "drop");
    expect(w.board().map((n) => n.id)).toEqual(["pn-gap", fresh, "pn-plain", "pn-old"]);
  });

  it.each([
    ["widens to the drag, up to 450 px", 1000, 700, false, "450px"],
    ["narrows to the drag, down to 220 px", 1000, 1200, false, "220px"],
    ["stays at 340 px or more while a note is open", 1000, 1200, true, "340px"],
  ])("the panel %s", (_name, from, to, editing, width) => {
    const w = open();
    if (editing) w.click(w.q('.bn-card[data-note-id="pn-plain"]'));
    const handle = w.q(".bn-resize")!;
    act(() => void handle.dispatchEvent(new MouseEvent("pointerdown", { bubbles: true, clientX: from })));
    act(() => void handle.dispatchEvent(new MouseEvent("pointermove", { bubbles: true, clientX: to })));
    act(() => void handle.dispatchEvent(new MouseEvent("pointerup", { bubbles: true, clientX: to })));
    expect(w.q(".bn-panel")!.style.width).toBe(width);
  });
});

describe("onOpenNote", () => {
  it("opens a note the tag popover has just written to the board, on the tab asked for", () => {
    let board: StickyNote[] = [];
    let state: BeatNotesState | null = null;
    let shown = false;
    const source: BeatNotesSource = {
      boardId: "b1",
      slotIdx: 0,
      stackIdx: -1,
      cardUid: "uid-0",
      stickyNotes: board,
      readStickyNotes: () => board,
      onStickyNotesChange: (next) => (board = next),
    };
    function Host() {
      state = useBeatNotes({ editor: { current: null }, request: source, open: shown, setOpen: (on) => (shown = on), edited: () => {} });
      return null;
    }
    act(() => t.root.render(<Host />));
    board = [note("pn-tagged", { kind: "excerpt", sourceExcerpt: "the bell", action: "fix" })];
    act(() => state!.onOpenNote("pn-tagged", "tasks"));
    expect(shown).toBe(true);
    expect({ tab: state!.tab, editing: state!.editing, listed: state!.notes.map((n) => n.id) }).toEqual({
      tab: "actions",
      editing: "pn-tagged",
      listed: ["pn-tagged"],
    });
  });
});

describe("the tag popover and the panel together", () => {
  it("a note tagged from the prose joins the board's list beside a task the panel just added, and opens in the panel", () => {
    const w = open({ openNotes: true });
    act(() => void [...t.host.querySelectorAll<HTMLElement>(".bn-tab")].find((b) => b.textContent?.startsWith("Tasks"))!.click());
    act(() => void w.q(".bn-add")!.click());
    const task = w.board().at(-1)!.id;
    const text = [...w.q(".bw-editor")!.querySelectorAll("p")][0].firstChild as Text;
    const range = document.createRange();
    range.setStart(text, text.data.indexOf("master"));
    range.setEnd(text, text.data.indexOf("master") + "master".length);
    document.getSelection()!.removeAllRanges();
    document.getSelection()!.addRange(range);
    act(() => void w.q(".bw-editor")!.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true })));
    const noteButton = [...document.querySelectorAll<HTMLElement>(".qm-tag-popover button")].find(
      (b) => b.textContent?.trim() === "Note on this",
    );
    act(() => void noteButton!.click());
    const tagged = w.board().at(-1)!;
    expect(tagged).toMatchObject({ kind: "excerpt", sourceExcerpt: "master" });
    expect(w.board().map((n) => n.id)).toEqual(["pn-gap", "pn-plain", "pn-old", task, tagged.id]);
    expect(panelState(w)).toEqual({ tab: "Notes", editing: tagged.id });
  });
});

describe("the note's Schedule row", () => {
  it("asks the schedule for a day, makes a plain note a task on its word, and shows the day once planned", () => {
    let planned: string | null = null;
    const listeners = new Set<() => void>();
    const pickDay = vi.fn();
    const w = open({
      focusNoteId: "pn-plain",
      noteSchedule: {
        plannedDay: () => planned,
        pickDay,
        subscribe: (fn) => (listeners.add(fn), () => void listeners.delete(fn)),
        snapshot: () => planned,
      },
    });
    w.click(w.button("Add as Scheduled Task"));
    expect(pickDay).toHaveBeenCalledTimes(1);
    const [asked, makeTask] = pickDay.mock.calls[0] as [StickyNote, () => void];
    expect(asked.id).toBe("pn-plain");
    act(() => makeTask());
    expect(w.board().find((n) => n.id === "pn-plain")?.action).toBe("fix");
    planned = "8 Jan";
    act(() => listeners.forEach((fn) => fn()));
    expect(w.q(".bn-editor")!.textContent).toContain("Planned 8 Jan");
    expect(w.button("Move")).not.toBeNull();
  });
});
