// @vitest-environment jsdom
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Board, StickyNote } from "../../../planner/model";
import { readBeatMarkers } from "../../model";
import { ManuscriptView } from "../../manuscript/view";
import type { TagHost } from "../model";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
let host: HTMLDivElement;

const board: Board = {
  id: "b",
  name: "Novel",
  slotIds: [-1, -1],
  notes: ["<p>The red door</p>", "<p>A grey sky</p>"],
  titles: ["Door", "Sky"],
  slotChapterTags: ["One", "One"],
  chapterOrder: ["One"],
};

beforeEach(() => localStorage.clear());

afterEach(() => {
  act(() => root?.unmount());
  root = null;
  host?.remove();
});

function mount(tagHostOf?: (slot: number, stack: number | null) => TagHost | null) {
  const onNoteChange = vi.fn();
  host = document.createElement("div");
  document.body.appendChild(host);
  root = createRoot(host);
  act(() => root!.render(<ManuscriptView board={board} onNoteChange={onNoteChange} onClose={() => {}} tagHostOf={tagHostOf} />));
  const edit = [...host.querySelectorAll("button")].find((b) => b.textContent?.trim() === "Edit")!;
  act(() => edit.click());
  return { onNoteChange, beat: (key: string) => host.querySelector<HTMLElement>(`[data-beat-key="${key}"]`)! };
}

function select(start: Node, from: number, end: Node, to: number) {
  const range = document.createRange();
  range.setStart(start, from);
  range.setEnd(end, to);
  document.getSelection()!.removeAllRanges();
  document.getSelection()!.addRange(range);
}

const rightClick = (el: Element) => {
  const e = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
  act(() => void el.dispatchEvent(e));
  return e.defaultPrevented;
};
const popover = () => document.querySelector<HTMLElement>(".qm-tag-popover");

describe("tagging in the Manuscript's Edit mode", () => {
  it("tags a phrase of one beat as a task and commits that beat at once", () => {
    const added: StickyNote[] = [];
    const hostOf = vi.fn((slot: number) => ({
      characters: [],
      notes: { card: { slotIdx: slot, stackIdx: -1, boardId: "b" }, list: () => added, add: (n: StickyNote) => void added.push(n) },
    }));
    const { onNoteChange, beat } = mount(hostOf);
    const text = beat("1:-1").querySelector("p")!.firstChild!;
    select(text, 2, text, 6);
    expect(rightClick(beat("1:-1"))).toBe(true);
    expect(hostOf).toHaveBeenCalledWith(1, null);
    const task = [...popover()!.querySelectorAll("button")].find((b) => b.textContent === "Mark as Task")!;
    act(() => task.click());
    expect(added).toMatchObject([{ action: "fix", sourceExcerpt: "grey", slotIndex: 1 }]);
    const [slot, stack, html] = onNoteChange.mock.calls.at(-1)!;
    expect([slot, stack]).toEqual([1, null]);
    expect(readBeatMarkers(html)).toMatchObject([{ type: "note", label: "Task", targetId: added[0].id, excerpt: "grey" }]);
  });

  it("refuses a selection running from one beat into the next", () => {
    const { beat } = mount(() => ({ characters: [], notes: { card: { boardId: "b" }, list: () => [], add: () => {} } }));
    select(beat("0:-1").querySelector("p")!.firstChild!, 4, beat("1:-1").querySelector("p")!.firstChild!, 3);
    rightClick(beat("0:-1"));
    expect(popover()?.querySelector('[role="alert"]')?.textContent).toBe("Select text within one paragraph and one style to tag it.");
  });

  it("leaves the right-click alone without a host", () => {
    const { beat } = mount();
    const text = beat("0:-1").querySelector("p")!.firstChild!;
    select(text, 4, text, 7);
    expect(rightClick(beat("0:-1"))).toBe(false);
    expect(popover()).toBeNull();
  });
});
