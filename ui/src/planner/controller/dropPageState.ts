// The page state after a drop. A drop computes its next board and the
// records that follow it (chapter orders, markers, notes, collapsed tracks)
// from the slot map; what is left is the page's own pointers into the board:
// laid-out stacks and the current slot follow their cards by uid, so a
// laid-out stack stays laid out wherever its card went.

import type { SlotScope } from "../model/slotMap";
import type { DropSelection } from "../dnd";
import type { PageScope, TrackKey } from "../model/editing/pageScope";

function uidAt(scope: SlotScope, slot: number | null): string | null {
  if (slot === null || slot < 0) return null;
  const uid = scope.board.slotUids?.[slot];
  return typeof uid === "string" && uid !== "" ? uid : null;
}

function slotOfUid(scope: SlotScope, uid: string | null): number | null {
  if (uid === null) return null;
  const at = (scope.board.slotUids ?? []).indexOf(uid);
  return at >= 0 ? at : null;
}

/** The key of the track holding a slot (the slot of its title, -1 for the untitled first track), or null on a board without titled tracks. */
export function trackKeyAt(scope: SlotScope, slot: number): TrackKey | null {
  const titles = scope.board.chapterTitles ?? [];
  if (!titles.some((t) => typeof t === "string")) return null;
  for (let i = Math.min(slot, titles.length - 1); i >= 0; i--) if (typeof titles[i] === "string") return i;
  return -1;
}

/**
 * The page scope of `next` (a drop's outcome computed from `before`): laid-out
 * stacks and the current slot follow their cards by uid, the dropped card
 * becomes current and its track active.
 */
export function pageStateAfterDrop(before: PageScope, next: SlotScope, select: DropSelection | null): PageScope {
  const expanded: number[] = [];
  for (const s of before.expandedSlots) {
    const to = slotOfUid(next, uidAt(before, s));
    if (to !== null && !expanded.includes(to)) expanded.push(to);
  }
  const current = select ? select.slot : slotOfUid(next, uidAt(before, before.currentSlot));
  const activeTrack = current !== null ? trackKeyAt(next, current) : null;
  return {
    ...before,
    ...next,
    expandedSlots: expanded,
    currentSlot: current,
    activeTrack: activeTrack ?? before.activeTrack,
  };
}
