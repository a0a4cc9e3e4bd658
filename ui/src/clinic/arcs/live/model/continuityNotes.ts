// "Add checks": a Continuity note on each checked card still on the board,
// unless the card already has an open Continuity note saying the same.

import { makeBeatNote, type Board, type StickyNote } from "../../../../planner/model";
import type { NoticeCheck } from "./continuityNotice";

const at = (list: unknown, i: number): unknown => (Array.isArray(list) ? list[i] : undefined);

/** Where a card uid stands on the board now, or null once it left. */
function placeOf(board: Board, uid: string): { slot: number; stack: number | null } | null {
  for (let slot = 0; slot < board.slotIds.length; slot++) {
    if (at(board.slotUids, slot) === uid && board.slotIds[slot] !== null) return { slot, stack: null };
    const stack = at(board.stackUids, slot);
    if (Array.isArray(stack)) {
      const j = stack.indexOf(uid);
      if (j >= 0) return { slot, stack: j };
    }
  }
  return null;
}

/** The notes to add for the checks; none for a card that left the board or already carries the same open task. */
export function continuityNotes(
  board: Board,
  checks: readonly NoticeCheck[],
  now = Date.now(),
  random: () => number = Math.random,
): StickyNote[] {
  const open = (Array.isArray(board.stickyNotes) ? board.stickyNotes : []).filter((n) => !n.done && n.action === "continuity");
  const out: StickyNote[] = [];
  for (const check of checks) {
    const place = placeOf(board, check.uid);
    if (!place) continue;
    const text = check.texts.join(" ");
    if (open.some((n) => n.cardUid === check.uid && n.text === text)) continue;
    out.push({ ...makeBeatNote(place, check.uid, board.id, now, random), action: "continuity", text });
  }
  return out;
}
