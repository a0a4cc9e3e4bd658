// Putting cards in zones: a slot's zone, optionally with every later scene
// that has none yet, and taking a removed zone off every card.

import { CHAPTER_HEADER, NOTE_LIST, orphanTrack, slotCount, type Board } from "../../../planner/model";

/** The board's zone fields as the timeline writes them. */
export interface ZoneFields {
  slotDates: (string | null)[];
  stackDates: ((string | null)[] | null)[];
}

const zoneOf = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);

/** Slots the timeline leaves off: lists and notes, which are not moments of the story. */
export function timelineSkipSlots(board: Board): Set<number> {
  const out = new Set<number>();
  board.slotIds.forEach((k, s) => {
    if (k === NOTE_LIST) out.add(s);
  });
  return out;
}

/** The slots of the board's Orphan Scenes track. */
export function orphanSlots(board: Board): Set<number> {
  return new Set(orphanTrack(board)?.slots ?? []);
}

/** The board's slot zones, one per slot (null for none). */
export function slotZones(board: Board): (string | null)[] {
  const src = Array.isArray(board.slotDates) ? board.slotDates : [];
  const out: (string | null)[] = [];
  for (let s = 0; s < Math.max(slotCount(board), src.length); s++) out.push(zoneOf(src[s]));
  return out;
}

export interface AssignOptions {
  /** Also every later scene with no zone yet. */
  laterToo: boolean;
  /** The ids of the zones that exist. */
  zoneIds: ReadonlySet<string>;
  skipSlots: ReadonlySet<number>;
  orphans: ReadonlySet<number>;
}

/**
 * The slot zones after putting `slot` in `zone` (null unassigns). With
 * `laterToo`, every later slot holding a scene that is not in an existing
 * zone, not skipped and not an orphan scene gets the same zone.
 */
export function assignSlotZone(board: Board, slot: number, zone: string | null, options: AssignOptions): (string | null)[] {
  const out = slotZones(board);
  if (slot < 0) return out;
  while (out.length <= slot) out.push(null);
  out[slot] = zone;
  if (zone === null || !options.laterToo) return out;
  for (let s = slot + 1; s < slotCount(board); s++) {
    const kind = board.slotIds[s];
    if (kind === null || kind === undefined || kind === CHAPTER_HEADER) continue;
    if (options.skipSlots.has(s) || options.orphans.has(s)) continue;
    const own = out[s];
    if (own !== null && options.zoneIds.has(own)) continue;
    out[s] = zone;
  }
  return out;
}

/** The zone fields with a zone taken off every slot and stack card that was in it. */
export function clearZone(board: Board, zone: string): ZoneFields {
  const slotDates = slotZones(board).map((z) => (z === zone ? null : z));
  const src = Array.isArray(board.stackDates) ? board.stackDates : [];
  const stackDates = slotDates.map((_, s) => {
    const list: unknown = src[s];
    return Array.isArray(list) ? list.map((z) => (zoneOf(z) === zone ? null : zoneOf(z))) : null;
  });
  return { slotDates, stackDates };
}
