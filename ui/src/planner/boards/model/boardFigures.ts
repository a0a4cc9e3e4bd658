// The figures of one board that the popover and Project Info show: its
// chapters, scenes and words, counted as the recent files' summary counts them.

import { projectSummary } from "../../../project/session";
import { isSceneCard, type Board } from "../../model";

/** A board's chapters, scenes (or cards, for a backstage board) and words. */
export interface BoardFigures {
  chapters: number;
  scenes: number;
  cards: number;
  words: number;
}

const isSceneKind = (kind: unknown): boolean => typeof kind === "number" && isSceneCard(kind);

/** The distinct chapter tags on a board's scene cards, slot and stacked. */
function chapterTags(board: Board): Set<string> {
  const tags = new Set<string>();
  const add = (tag: unknown) => {
    if (typeof tag === "string" && tag.trim() !== "") tags.add(tag);
  };
  board.slotIds.forEach((kind, i) => {
    if (isSceneKind(kind)) add(board.slotChapterTags?.[i]);
    const stack = board.slotStacks?.[i];
    if (!Array.isArray(stack)) return;
    stack.forEach((k, j) => {
      if (isSceneKind(k)) add(board.stackChapterTags?.[i]?.[j]);
    });
  });
  return tags;
}

/** The figures of `board`; chapters are its distinct chapter tags, else the summary's chapter headers. */
export function boardFigures(board: Board): BoardFigures {
  const summary = projectSummary({ planners: [board] });
  const tags = chapterTags(board).size;
  const cards = board.slotIds.filter((k) => typeof k === "number").length;
  return {
    chapters: tags > 0 ? tags : (summary?.chapters ?? 0),
    scenes: summary?.scenes ?? 0,
    cards,
    // A book counts the words of its writing, not of its research.
    words: summary?.books[0]?.words ?? summary?.words ?? 0,
  };
}
