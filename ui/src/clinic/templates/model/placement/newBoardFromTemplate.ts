// "Start a new project thread": a board of its own built from the template,
// appended after the others and made active.

import { newUuid } from "../../../../kit/ids";
import { newBoard, type Board } from "../../../../planner/model";
import type { PlacedTemplate } from "./placedTemplate";
import { writeBeat } from "./slotFromBeat";

/** The board a template starts: one Blank Scene Card per beat, its acts and guide curve, no track titles. */
export function boardFromTemplate(template: PlacedTemplate, newId: () => string = newUuid): Board {
  const n = template.beats.length;
  let board = newBoard(template.name, n, newId);
  for (let i = 0; i < n; i++) board = writeBeat(board, i, template, i, newId());
  const markers = template.actMarkers.filter((m) => m > 0 && m < n);
  return {
    ...board,
    chapterTitles: new Array<null>(n).fill(null),
    actMarkers: markers,
    actLabels: template.actLabels && template.actLabels.length > 0 ? [...template.actLabels] : null,
    guideCurve: template.guideWave.length > 0 ? template.guideWave.slice(0, n) : null,
  };
}

/** What starting a board needs of the page: the session's way to append a board and make it active. */
export interface BoardAppender {
  appendBoard?(board: Board): Promise<boolean> | boolean | void;
}

/** Adds the template's board after the existing ones and makes it active; false when the session cannot add boards. */
export async function newBoardFromTemplate(
  session: BoardAppender,
  template: PlacedTemplate,
  newId: () => string = newUuid,
): Promise<boolean> {
  if (!session.appendBoard) return false;
  return (await session.appendBoard(boardFromTemplate(template, newId))) !== false;
}
