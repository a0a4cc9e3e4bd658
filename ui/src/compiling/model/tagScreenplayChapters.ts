// Before a screenplay compiles, each untagged scene with text becomes a
// chapter of its own, so the Contents tab lists scenes in board order beside
// those the writer grouped already.

import { chapterNames, CHAPTER_HEADER, type Board } from "../../planner/model";
import { beatPlainText } from "../../exchange";

function uniqueName(base: string, taken: ReadonlySet<string>): string {
  if (!taken.has(base)) return base;
  let n = 2;
  while (taken.has(`${base} (${n})`)) n++;
  return `${base} (${n})`;
}

/** The board with a chapter for every untagged, non-research slot card that has text; the same board when there is none. */
export function tagScreenplayChapters(board: Board): Board {
  const n = Array.isArray(board.slotIds) ? board.slotIds.length : 0;
  const tags: (string | null)[] = Array.from({ length: n }, (_, i) => board.slotChapterTags?.[i] ?? null);
  const order = chapterNames(board);
  const taken = new Set(order);
  let changed = false;
  for (let i = 0; i < n; i++) {
    const id = board.slotIds[i];
    if (id === null || id === undefined || id === CHAPTER_HEADER) continue;
    if (typeof tags[i] === "string" && tags[i]!.trim() !== "") continue;
    if (board.slotModes?.[i] === "research") continue;
    if (beatPlainText(board.notes?.[i] ?? "").trim() === "") continue;
    const title = typeof board.titles?.[i] === "string" ? board.titles[i]!.trim() : "";
    const name = uniqueName(title || `Scene ${i + 1}`, taken);
    taken.add(name);
    // Before the first chapter that starts later on the board.
    const firstSlot = (c: string) => tags.findIndex((t) => t === c);
    const at = order.findIndex((c) => firstSlot(c) > i);
    if (at < 0) order.push(name);
    else order.splice(at, 0, name);
    tags[i] = name;
    changed = true;
  }
  return changed ? { ...board, slotChapterTags: tags, chapterOrder: order } : board;
}
