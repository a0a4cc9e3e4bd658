// Restoring a revision puts its titles, prose, stages, colours, characters,
// locations and chapters back onto the live board by card uid. Cards added
// since are kept, cards that have moved into a stack or to another board are
// not duplicated, and every slot reference follows the slots through one
// slot map.

import { slotCount, setField, type Board, type StoryMarker } from "../../model/board";
import { cloneJson } from "../../../kit/json";
import { PER_SLOT_FIELDS, type PerSlotFieldName } from "../../model/perSlotFields";
import { remapSlotRefs, slotMapFromOrder, type SlotScope } from "../../model/slotMap";
import { trackTitlesOf } from "../../model/permuteSlotsKeepingTracks";
import type { RevisionSnapshot } from "./revisions";

// The nine fields a revision holds, with the revision's own names.
const PRESERVED: readonly (readonly [PerSlotFieldName, keyof RevisionSnapshot])[] = [
  ["slotIds", "slotIds"],
  ["slotUids", "slotUids"],
  ["titles", "titles"],
  ["notes", "notes"],
  ["statuses", "statuses"],
  ["sceneColors", "slotColors"],
  ["sceneChars", "slotChars"],
  ["slotLocations", "slotLocations"],
  ["slotChapterTags", "slotChapterTags"],
];
const PRESERVED_NAMES = new Set<PerSlotFieldName>(PRESERVED.map(([f]) => f));

const uidOf = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);
const hasCard = (v: unknown) => v !== null && v !== undefined;

function stackedUids(board: Board): Set<string> {
  const out = new Set<string>();
  for (const list of board.stackUids ?? []) if (Array.isArray(list)) for (const u of list) if (uidOf(u)) out.add(u as string);
  return out;
}

function trackRangeOf(titles: readonly (string | null)[], slot: number): { start: number; end: number } {
  let start = slot;
  while (start > 0 && titles[start] === null) start--;
  if (titles[start] === null) start = 0;
  let end = slot + 1;
  while (end < titles.length && titles[end] === null) end++;
  return { start, end };
}

/** Which current slot feeds each restored slot, and which restored slots hold cards kept from now. */
function slotMapping(board: Board, snap: RevisionSnapshot): { from: (number | null)[]; kept: boolean[] } {
  const nS = snap.slotIds.length;
  const nB = slotCount(board);
  const bUids = board.slotUids ?? [];
  const hasUids = snap.slotUids.some((u) => uidOf(u) !== null);
  const from: (number | null)[] = new Array(nS).fill(null);
  const kept: boolean[] = new Array(nS).fill(false);
  if (!hasUids) {
    for (let r = 0; r < nS; r++) from[r] = r < nB ? r : null;
    return { from, kept };
  }
  const current = new Map<string, number>();
  bUids.forEach((u, i) => {
    const id = uidOf(u);
    if (id !== null && !current.has(id) && hasCard(board.slotIds[i])) current.set(id, i);
  });
  const inSnap = new Set<string>();
  snap.slotUids.forEach((u, r) => {
    const id = uidOf(u);
    if (id === null || inSnap.has(id)) return;
    inSnap.add(id);
    from[r] = current.get(id) ?? null;
  });
  const titles = trackTitlesOf(board);
  const claimed = new Set<number>();
  const free = (r: number) => r < nS && !hasCard(snap.slotIds[r]) && !claimed.has(r);
  const after: number[] = [];
  for (let b = 0; b < nB; b++) {
    const id = uidOf(bUids[b]);
    if (id === null || inSnap.has(id) || !hasCard(board.slotIds[b])) continue;
    let at: number | null = free(b) ? b : null;
    if (at === null) {
      const { start, end } = trackRangeOf(titles, b);
      for (let r = start; r < Math.min(end, nS); r++) {
        if (free(r)) {
          at = r;
          break;
        }
      }
    }
    if (at === null) after.push(b);
    else {
      claimed.add(at);
      from[at] = b;
      kept[at] = true;
    }
  }
  for (const b of after) {
    from.push(b);
    kept.push(true);
  }
  return { from, kept };
}

/** What restoring needs besides the board and the revision. */
export interface RestoreContext {
  /** Card uids that sit on other boards of the project. */
  otherBoardUids: ReadonlySet<string>;
}

/**
 * The scope with the revision restored onto its board. Track titles stay in
 * place (padded with empty slots so that no track title is lost), and the act
 * markers, chapter order and guide curve come from the revision.
 */
export function restoreRevision(scope: SlotScope, snap: RevisionSnapshot, ctx: RestoreContext): SlotScope {
  const B = scope.board;
  const nB = slotCount(B);
  const { from, kept } = slotMapping(B, snap);
  const titles = trackTitlesOf(B);
  const lastTitle = titles.reduce((last, t, i) => (t !== null ? i : last), -1);
  while (from.length <= lastTitle) {
    from.push(null);
    kept.push(false);
  }
  const n = from.length;
  const elsewhere = stackedUids(B);
  const seen = new Set<string>();
  // Restored cards of the revision: each uid once, and never one that now sits in a stack or on another board.
  const restored: boolean[] = from.map((_, r) => {
    if (kept[r] || r >= snap.slotIds.length || !hasCard(snap.slotIds[r])) return false;
    const id = uidOf(snap.slotUids[r]);
    if (id === null) return true;
    if (seen.has(id) || elsewhere.has(id) || ctx.otherBoardUids.has(id)) return false;
    seen.add(id);
    return true;
  });
  const board: Board = { ...B };
  for (const f of PER_SLOT_FIELDS) {
    const current = Array.isArray(B[f.name]) ? (B[f.name] as unknown[]) : [];
    const values: unknown[] = from.map((b) =>
      b === null || b >= current.length || current[b] === undefined ? f.empty : cloneJson(current[b]),
    );
    if (PRESERVED_NAMES.has(f.name)) {
      const key = PRESERVED.find(([name]) => name === f.name)![1];
      const own = snap[key] as unknown[];
      for (let r = 0; r < n; r++) {
        if (kept[r]) continue;
        values[r] = restored[r] && r < own.length && own[r] !== undefined ? cloneJson(own[r]) : f.empty;
      }
    }
    setField(board, f.name, values);
  }
  const nextTitles = [...titles];
  while (nextTitles.length < n) nextTitles.push(null);
  nextTitles.length = n;
  board.chapterTitles = nextTitles;
  board.actMarkers = cloneJson(snap.actMarkers) as number[];
  board.chapterOrder = cloneJson(snap.chapterOrder) as string[];
  board.guideCurve = snap.guideCurve === null ? null : (cloneJson(snap.guideCurve) as number[]);
  const map = slotMapFromOrder(from, nB);
  const moved = remapSlotRefs({ ...scope, board }, map, { structureMarkers: "keep" });
  const out: Board = { ...moved.board, chapterTitles: nextTitles };
  // Track titles stayed in place, so what is keyed by a track stays too.
  if (B.trackHeights) out.trackHeights = { ...B.trackHeights };
  else delete out.trackHeights;
  if (out.chapterSlotOrder) out.chapterSlotOrder = Object.fromEntries(Object.entries(out.chapterSlotOrder).filter(([, l]) => l.length > 0));
  if (out.chapterBeatOrder) out.chapterBeatOrder = Object.fromEntries(Object.entries(out.chapterBeatOrder).filter(([, l]) => l.length > 0));
  if (Array.isArray(B.storyMarkers)) {
    out.storyMarkers = B.storyMarkers.map((m, i) => {
      const next = { ...(out.storyMarkers?.[i] ?? m) } as StoryMarker;
      if (map.to(m.position) === null) {
        delete next.stackPos;
        delete next.stackIdx;
      }
      return next;
    });
  }
  const result: SlotScope = { ...moved, board: out };
  if (scope.collapsedTracks) result.collapsedTracks = [...scope.collapsedTracks];
  return result;
}
