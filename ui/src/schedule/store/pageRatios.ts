// How many words a page of each script holds, measured on the script's own
// pagination, so a book counted in pages can be planned in words.

import {
  buildBoardOrder,
  buildChapters,
  compileSourceOf,
  LINES_PER_PAGE,
  noteToParas,
  paginateScript,
  paraText,
  storyChapters,
  type ScriptLine,
} from "../../exchange";
import type { Board } from "../../planner/model";
import { bookKey } from "../model";
import { boardCards } from "./projectFeed";

/** Below this many pages a script's words per page are too uncertain to plan by. */
const MIN_PAGES = 5;

function scriptLines(board: Board): ScriptLine[] {
  const source = compileSourceOf(board);
  // Scenes follow the chapters once the board has them, else the board's own order, as the script's pages do.
  const chapters = source.allChapterNamesOrdered.length > 0 ? buildChapters(source) : [buildBoardOrder(source)];
  return storyChapters(chapters).flatMap((c) => c.beats.flatMap((b) => noteToParas(b.html).map((p) => ({ el: p.el, text: paraText(p) }))));
}

/**
 * Words per page of each screenplay or play board of the project, keyed by book:
 * its writing cards' words over its pages, the last page counted by its lines.
 * A board with no words, or under five pages, is left out, keeping any ratio stored.
 */
export function scriptPageRatios(projectId: string, boards: readonly Board[]): Record<string, number> {
  const out: Record<string, number> = {};
  for (const board of boards) {
    const style = board.writingStyle;
    if (style !== "script" && style !== "play") continue;
    const words = boardCards(board).reduce((sum, c) => sum + c.written, 0);
    if (words <= 0) continue;
    const pages = paginateScript(scriptLines(board), style);
    if (pages.length === 0) continue;
    const count = pages.length - 1 + pages[pages.length - 1].lines.length / LINES_PER_PAGE;
    if (count >= MIN_PAGES) out[bookKey(projectId, board.id)] = words / count;
  }
  return out;
}
