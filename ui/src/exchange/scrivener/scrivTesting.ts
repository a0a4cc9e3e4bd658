// A small project for the package tests: one board with a stacked scene, an
// excluded stacked card, a character whose name holds "&", and a place.

import { newBoard, type Board } from "../../planner/model";
import type { ScrivProject } from "./projectBinder";

/** Counting ids, so the tests can name items. */
export function countingUuids(): () => string {
  let n = 0;
  return () => `ID-${++n}`;
}

export function scrivBoard(n: number, fields: Partial<Board> = {}): Board {
  const b = newBoard("Storm Coast", n, () => "board-1");
  return { ...b, chapterTitles: new Array(n).fill(null), actMarkers: [], ...fields };
}

export function scrivProject(boards: Board[], values: Record<string, unknown> = {}): ScrivProject {
  return { boards, values };
}
