// The active board as the page holds it: the record padded to the page
// length, and each placed card as its display summary plus its uid.

import {
  DEFAULT_ACT_ZONES,
  MIN_SHOWN_SLOTS,
  defaultActMarkers,
  hasTrackTitles,
  slotCount,
  type Board,
  type SlotSwt,
  setField,
} from "./board";
import { PER_SLOT_FIELDS, type PerSlotFieldName } from "./perSlotFields";
import { SPECIAL_KINDS, type CardKind } from "./cardKinds";

/** The display record of one card kind. */
export interface TechniqueSummary {
  id: CardKind;
  name: string;
  techniqueNumber: string;
  categoryName: string;
  lensColor: string | null;
  /** The Speed word ("Acceleration", "Static", "Deceleration"). */
  pacingDelta: string | null;
  /** The Demand word ("Low", "Medium", "High"). */
  cognitiveLoad: string | null;
  /** The Tension number, 1 to 5. */
  powerSuspense: number | null;
  definition: string;
}

/** A card on the page: its summary and the uid that stays with it. */
export interface PlacedCard extends TechniqueSummary {
  uid: string;
}

/** The summaries of the special kinds, which are always known. */
export const SPECIAL_SUMMARIES: ReadonlyMap<CardKind, TechniqueSummary> = new Map(
  SPECIAL_KINDS.map((k) => [
    k.id,
    {
      id: k.id,
      name: k.name,
      techniqueNumber: "–",
      categoryName: k.categoryName,
      lensColor: k.lensColor,
      pacingDelta: null,
      cognitiveLoad: null,
      powerSuspense: null,
      definition: "",
    },
  ]),
);

/** A placed card; a scene's own speed, demand and tension replace the card's where present. */
export function placeCard(summary: TechniqueSummary, uid: string, swt?: SlotSwt | null): PlacedCard {
  const card: PlacedCard = { ...summary, uid };
  if (swt) {
    if (typeof swt.s === "string") card.pacingDelta = swt.s;
    if (typeof swt.w === "string") card.cognitiveLoad = swt.w;
    if (typeof swt.t === "number") card.powerSuspense = swt.t;
  }
  return card;
}

/** Stack modes with every excluded stacked card that has no mode marked "research" (older boards). */
export function migrateStackModes(stackModes: readonly unknown[], stackChapterExclude: readonly unknown[]): unknown[] {
  const excludedAt = (i: number): boolean[] | null => {
    const ex = stackChapterExclude[i];
    return Array.isArray(ex) && ex.some((x) => x === true) ? (ex as boolean[]) : null;
  };
  if (!stackChapterExclude.some((_, i) => excludedAt(i) !== null)) return [...stackModes];
  return stackModes.map((modes, i) => {
    const ex = excludedAt(i);
    if (ex === null) return modes;
    const out: unknown[] = Array.isArray(modes) ? [...modes] : [];
    for (let j = 0; j < ex.length; j++) if (ex[j] === true && (out[j] === null || out[j] === undefined)) out[j] = "research";
    while (out.length < ex.length) out.push(null);
    for (let j = 0; j < out.length; j++) if (out[j] === undefined) out[j] = null;
    return out;
  });
}

const CUT_TO_LENGTH: ReadonlySet<PerSlotFieldName> = new Set([
  "slotPhotos",
  "slotDates",
  "slotDateValues",
  "stackDateValues",
  "stackSynopses",
  "stackBeatDescs",
  "stackDates",
]);

/** How many slots the page holds for a board: its slot count with track titles, else at least 12. */
export function pageLength(board: Board): number {
  const n = slotCount(board);
  return hasTrackTitles(board) ? n : Math.max(MIN_SHOWN_SLOTS, n);
}

function pad(arr: unknown, m: number, empty: unknown, cut: boolean): unknown[] {
  const src = Array.isArray(arr) ? arr : [];
  if (src.length >= m) return cut ? src.slice(0, m) : [...src];
  const out = [...src];
  while (out.length < m) out.push(empty);
  return out;
}

/**
 * The board as the page reads it (every load, switch and whole-board undo):
 * every per-slot array and the track titles padded to the page length, empty
 * stacks as null, modes made "writing" or "research", missing act markers and
 * act names filled in.
 */
export function readBoardIntoPage(board: Board): Board {
  const m = pageLength(board);
  const out: Board = { ...board };
  for (const f of PER_SLOT_FIELDS) setField(out, f.name, pad(board[f.name], m, f.empty, CUT_TO_LENGTH.has(f.name)));
  out.chapterTitles = pad(board.chapterTitles, m, null, false) as (string | null)[];
  const stacks = out.slotStacks as unknown[];
  for (let i = 0; i < m; i++) {
    if (Array.isArray(stacks[i]) && (stacks[i] as unknown[]).length === 0) {
      for (const f of PER_SLOT_FIELDS) if (f.scope === "stack") (out[f.name] as unknown[])[i] = null;
    }
  }
  out.slotModes = (out.slotModes as unknown[]).map((x) => (x === "research" ? "research" : "writing"));
  out.stackModes = migrateStackModes(out.stackModes as unknown[], out.stackChapterExclude as unknown[]) as Board["stackModes"];
  if (!Array.isArray(board.actMarkers)) out.actMarkers = defaultActMarkers(m);
  if (!Array.isArray(board.actZones) || board.actZones.length === 0) out.actZones = [...DEFAULT_ACT_ZONES];
  return out;
}
