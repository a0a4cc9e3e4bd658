// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { BeatWriter } from "../../view/BeatWriter";
import { readBeatMarkers, type BeatWriterRequest } from "../../model";
import type { StickyNote } from "../../../planner/model";
import { TagPopover } from "./TagPopover";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
let host: HTMLDivElement;

beforeEach(() => {
  (document as unknown as { execCommand: () => boolean }).execCommand = () => true;
  vi.useFakeTimers();
});

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  host?.remove();
  vi.useRealTimers();
});

function render(node: React.ReactNode) {
  host = document.createElement("div");
  document.body.appendChild(host);
  root = createRoot(host);
  act(() => root!.render(node));
}

function open(note: string, more: Partial<BeatWriterRequest> = {}, onOpenNote?: () => void) {
  const notes: string[] = [];
  const request: BeatWriterRequest = { note, onNoteChange: (h) => notes.push(h), slotIdx: 1, stackIdx: -1, cardUid: "uid-1", ...more };
  render(<BeatWriter request={request} onClose={() => {}} onOpenNote={onOpenNote} />);
  return { editor: document.querySelector<HTMLDivElement>(".bw-editor")!, notes };
}

function textNodes(editor: HTMLElement): Text[] {
  const walker = document.createTreeWalker(editor, NodeFilter.SHOW_TEXT);
  const out: Text[] = [];
  for (let n = walker.nextNode(); n; n = walker.nextNode()) out.push(n as Text);
  return out;
}

/** Selects `phrase` inside one text node of the editor. */
function selectPhrase(editor: HTMLElement, phrase: string) {
  const node = textNodes(editor).find((t) => t.data.includes(phrase))!;
  selectAcross(node, node.data.indexOf(phrase), node, node.data.indexOf(phrase) + phrase.length);
}

function selectAcross(start: Node, from: number, end: Node, to: number) {
  const range = document.createRange();
  range.setStart(start, from);
  range.setEnd(end, to);
  const sel = document.getSelection()!;
  sel.removeAllRanges();
  sel.addRange(range);
}

const rightClick = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true })));
const popover = () => document.querySelector<HTMLElement>(".qm-tag-popover");
const click = (label: string) => {
  const b = [...popover()!.querySelectorAll("button")].find((x) => x.textContent?.trim() === label);
  if (!b) throw new Error(`no button ${label}`);
  act(() => b.click());
};
function choose(label: string, value: string) {
  const field = [...popover()!.querySelectorAll("label")].find((l) => l.textContent?.startsWith(label))!.querySelector("select")!;
  act(() => {
    field.value = value;
    field.dispatchEvent(new Event("change", { bubbles: true }));
  });
}

describe("the tag popover in the Beat Writer", () => {
  it("makes a note of the phrase, marks it, and the marker reaches the card on Ctrl+S", () => {
    const changes: StickyNote[][] = [];
    const openNote = vi.fn();
    const { editor, notes } = open(
      "<p>The door was open.</p>",
      { boardId: "board-1", stickyNotes: [], onStickyNotesChange: (n) => changes.push(n) },
      openNote,
    );
    selectPhrase(editor, "door");
    rightClick(editor);
    expect(popover()?.textContent).toContain("Tag selected text as…");
    click("Note on this");
    expect(popover()).toBeNull();
    expect(changes).toHaveLength(1);
    const [note] = changes[0];
    expect(note).toMatchObject({
      kind: "excerpt",
      sourceExcerpt: "door",
      slotIndex: 1,
      cardUid: "uid-1",
      boardId: "board-1",
      action: null,
    });
    expect(openNote).toHaveBeenCalledWith(note.id, "notes");
    act(() => void editor.dispatchEvent(new KeyboardEvent("keydown", { key: "s", ctrlKey: true, bubbles: true, cancelable: true })));
    const markers = readBeatMarkers(notes.at(-1));
    expect(markers).toMatchObject([{ type: "note", targetId: note.id, label: "Note", excerpt: "door" }]);
  });

  it("refuses a phrase running into the next paragraph before making anything", () => {
    const onStickyNotesChange = vi.fn();
    const { editor } = open("<p>First line.</p><p>Second line.</p>", { boardId: "b", stickyNotes: [], onStickyNotesChange });
    const [first, second] = textNodes(editor);
    selectAcross(first, 6, second, 6);
    rightClick(editor);
    expect(popover()?.querySelector('[role="alert"]')?.textContent).toBe("Select text within one paragraph and one style to tag it.");
    expect(popover()?.textContent).not.toContain("Note on this");
    expect(onStickyNotesChange).not.toHaveBeenCalled();
  });

  it("gives two motivations of one character one marker target, and removing one marker keeps the other", () => {
    const onMotivationsChange = vi.fn();
    const { editor } = open("<p>She wanted out. She feared the water.</p>", {
      allChars: ["Mara Quill", "Tom"],
      slotMotivations: {},
      onMotivationsChange,
    });
    for (const [phrase, type] of [
      ["wanted out", "what"],
      ["feared the water", "fear"],
    ]) {
      selectPhrase(editor, phrase);
      rightClick(editor);
      click("Motivations");
      // No character is chosen at first, so Save waits for one.
      expect(popover()!.querySelector<HTMLButtonElement>('button[type="submit"]')!.disabled).toBe(true);
      choose("Character", "Mara Quill");
      choose("Type", type);
      click("Save");
    }
    expect(onMotivationsChange.mock.calls.at(-1)![0]["Mara Quill"].map((m: { type: string; text: string }) => [m.type, m.text])).toEqual([
      ["what", "wanted out"],
      ["fear", "feared the water"],
    ]);
    const markers = readBeatMarkers(editor.innerHTML);
    expect(markers.map((m) => m.targetId)).toEqual(["char-mara-quill", "char-mara-quill"]);
    expect(markers.map((m) => m.label)).toEqual(["Mara Quill: Wants", "Mara Quill: Fears"]);
    const first = editor.querySelector("span.beat-marker")!;
    rightClick(first);
    expect(popover()?.textContent).toContain("Marked text");
    click("Remove tag");
    expect(readBeatMarkers(editor.innerHTML).map((m) => m.label)).toEqual(["Mara Quill: Fears"]);
  });

  it("saves a fact to the first character by default with this slot as its scene", () => {
    const onCharFactsChange = vi.fn();
    const { editor } = open("<p>He never learned to swim.</p>", { allChars: ["Tom", "Mara"], charFacts: { Tom: [] }, onCharFactsChange });
    selectPhrase(editor, "never learned to swim");
    rightClick(editor);
    click("Facts");
    choose("Category", "skills");
    click("Save");
    // The change is laid over the record as it stands when the planner applies it.
    const saved = onCharFactsChange.mock.calls[0][0]({ Tom: [], Mara: [] });
    expect(saved.Mara).toEqual([]);
    expect(saved.Tom).toMatchObject([{ category: "skills", text: "never learned to swim", sceneRefs: [1] }]);
    expect(readBeatMarkers(editor.innerHTML)).toMatchObject([{ type: "fact", targetId: saved.Tom[0].id, label: "Tom: Skills" }]);
  });

  it("shows only the groups whose callbacks the card has", () => {
    const { editor } = open("<p>Nothing to tie.</p>", { boardId: "b", stickyNotes: [], onStickyNotesChange: () => {} });
    selectPhrase(editor, "Nothing");
    rightClick(editor);
    const groups = [...popover()!.querySelectorAll('[role="group"]')].map((g) => g.getAttribute("aria-label"));
    expect(groups).toEqual(["Notes"]);
    // Escape hands the prose back with the phrase still selected.
    act(
      () =>
        void popover()!
          .querySelector("button")!
          .dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true })),
    );
    expect(popover()).toBeNull();
    expect(document.activeElement).toBe(editor);
    expect(document.getSelection()!.toString()).toBe("Nothing");
  });
});

describe("a new story question from the popover", () => {
  it("does nothing for a text of spaces and keeps the form open; a real text is created and tagged", () => {
    const create = vi.fn(() => ({ id: "sq-1", label: "Who rang?", color: "#f59e0b", subtype: "central" }));
    const tag = vi.fn((make: () => unknown) => (make(), "done" as const));
    const onClose = vi.fn();
    render(
      <TagPopover
        menu={{ kind: "tag", phrase: "the bell", x: 10, y: 10 }}
        host={{ characters: [], storyQuestions: { items: [], create } }}
        tag={tag}
        untag={() => {}}
        onClose={onClose}
      />,
    );
    click("Story Questions 0");
    expect(popover()!.textContent).toContain("None defined yet");
    click("+ New Story Question…");
    const field = popover()!.querySelector<HTMLInputElement>('input[type="text"]')!;
    const typeInto = (value: string) =>
      act(() => {
        Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(field, value);
        field.dispatchEvent(new Event("input", { bubbles: true }));
      });
    typeInto("   ");
    click("Create & Tag");
    expect(create).not.toHaveBeenCalled();
    expect(tag).not.toHaveBeenCalled();
    expect(popover()!.textContent).toContain("New Story Question");
    typeInto("  Who rang? ");
    click("Create & Tag");
    expect(create).toHaveBeenCalledWith("Who rang?", "central");
    expect(onClose).toHaveBeenCalled();
  });
});
