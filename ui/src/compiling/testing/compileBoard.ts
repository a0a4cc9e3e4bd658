// A small board for the compile dialog's tests: two chapters, a research
// beat, an empty beat, a beat with an open gap and a stacked beat.

import { newBoard, type Board } from "../../planner/model";

export const OPEN_GAP = '<span class="bw-gap" data-gap-id="g1" data-gap-label="the name">[…]</span>';

/** The board; `patch` changes any of its fields. */
export function compileBoard(patch: Partial<Board> = {}): Board {
  const board = newBoard("Harbour Lights", 5, () => "board-1");
  return {
    ...board,
    slotIds: [-1, -1, -1, -1, -1],
    titles: ["Arrival", "Old maps", "Blank", "The quay", "Departure"],
    notes: [
      "<p>The ferry came in late.</p>",
      "<p>Charts and tide tables.</p>",
      "",
      `<p>She asked for ${OPEN_GAP} at the desk.</p>`,
      "<p>They left at dawn.</p>",
    ],
    slotModes: [null, "research", null, null, null],
    slotChapterTags: ["One", "One", "One", "Two", "Two"],
    chapterOrder: ["One", "Two"],
    slotStacks: [[], [], [], [], [-1]],
    stackTitles: [[], [], [], [], ["Gulls"]],
    stackNotes: [[], [], [], [], ["<p>Gulls followed the wake.</p>"]],
    ...patch,
  };
}
