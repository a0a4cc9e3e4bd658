// What an opened record hands back to each owner of its keys: the file's
// value where it has the right shape, the owner's default where not. Owners
// that exist normalise further; what no owner takes yet is kept exactly as
// handed back here, so a save writes it again.

import { type Board } from "../../../planner/model";
import { isPlainObject } from "../../../kit/json";
import { CONTRIBUTED_KEY_DEFAULTS, type ContributedKey, type WritingFont } from "../../record";

const OBJECT_KEYS: readonly ContributedKey[] = [
  "charProfiles",
  "charNotes",
  "locationProfiles",
  "charColors",
  "cmmState",
  "charRelTree",
  "charPhotos",
  "beatVersions",
  "storyDays",
  "sdtManual",
  "locationMap",
  "charBios",
  "charFacts",
  "charBackstory",
  "charOrder",
  "lineSheet",
];
const LIST_KEYS: readonly ContributedKey[] = [
  "storyQuestions",
  "plantPayoffs",
  "objects",
  "customTemplates",
  "storyDateZones",
  "arcGroups",
  "knowledgeItems",
  "extraChars",
  "extraLocations",
  "transit",
  "trackOrder",
  "exportSnapshots",
  "savedViews",
];

/** The names of a list that are texts; anything else gives an empty list. */
export function textList(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((v): v is string => typeof v === "string") : [];
}

/** Reference photos per name: only non-empty texts, and names left with none dropped. */
export function normaliseRefPhotos(value: unknown): Record<string, string[]> {
  const out: Record<string, string[]> = {};
  if (!isPlainObject(value)) return out;
  for (const [name, list] of Object.entries(value)) {
    const photos = textList(list).filter((p) => p !== "");
    if (photos.length > 0) out[name] = photos;
  }
  return out;
}

/**
 * Saved views kept on the boards themselves, lifted into the project's list
 * when the file's own list is empty; each gets its board's id and name when
 * it has none, and the first board default becomes the project default
 * when the file names none.
 */
export function liftBoardViews(
  fileViews: unknown,
  fileDefault: unknown,
  boards: readonly Board[],
): { savedViews: unknown[]; defaultViewId: string | null } {
  const views = Array.isArray(fileViews) ? fileViews : [];
  let defaultViewId = typeof fileDefault === "string" ? fileDefault : null;
  if (views.length > 0) return { savedViews: views, defaultViewId };
  const lifted: unknown[] = [];
  for (const board of boards) {
    const own = board.savedViews;
    if (Array.isArray(own)) {
      for (const v of own) {
        if (!isPlainObject(v)) continue;
        lifted.push({ ...v, boardId: v.boardId ?? board.id, boardName: v.boardName ?? board.name });
      }
    }
    if (defaultViewId === null && typeof board.defaultViewId === "string") defaultViewId = board.defaultViewId;
  }
  return { savedViews: lifted, defaultViewId };
}

/** The writing settings a project's own font falls back to, and the fonts it may name. */
export interface WritingFontDefaults {
  fonts: readonly string[];
  bodyFont: string;
  bodySize: number;
  h1Font: string;
  h1Size: number;
  h2Font: string;
  h2Size: number;
  lineHeight: number;
}

function clampOr(value: unknown, lo: number, hi: number, fallback: number): number {
  return typeof value === "number" && Number.isFinite(value) ? Math.min(hi, Math.max(lo, value)) : fallback;
}

/** The project's writing font: each member from the file when valid, else from the writing settings; null unless an object. */
export function normaliseWritingFont(value: unknown, d: WritingFontDefaults): WritingFont | null {
  if (!isPlainObject(value)) return null;
  const font = (v: unknown, fallback: string) => (typeof v === "string" && d.fonts.includes(v) ? v : fallback);
  return {
    bodyFont: font(value.bodyFont, d.bodyFont),
    bodySize: clampOr(value.bodySize, 12, 20, d.bodySize),
    h1Font: font(value.h1Font, d.h1Font),
    h1Size: clampOr(value.h1Size, 16, 36, d.h1Size),
    h2Font: font(value.h2Font, d.h2Font),
    h2Size: clampOr(value.h2Size, 14, 28, d.h2Size),
    lineHeight: clampOr(value.lineHeight, 1.3, 2.2, d.lineHeight),
  };
}

/**
 * Every contributed key of an opened record with the value its owner is
 * handed: `localised` holds the arc lists and scene-reference maps already
 * in page form; a value of the wrong shape gives the key's default.
 */
export function handBackValues(
  record: Readonly<Record<string, unknown>>,
  localised: Readonly<Record<string, unknown>>,
  boards: readonly Board[],
): Record<ContributedKey, unknown> {
  const source = (key: ContributedKey) => (key in localised ? localised[key] : record[key]);
  const out = {} as Record<ContributedKey, unknown>;
  for (const key of Object.keys(CONTRIBUTED_KEY_DEFAULTS) as ContributedKey[]) out[key] = CONTRIBUTED_KEY_DEFAULTS[key]();
  for (const key of OBJECT_KEYS) {
    const v = source(key);
    if (isPlainObject(v)) out[key] = v;
  }
  for (const key of LIST_KEYS) {
    const v = source(key);
    if (Array.isArray(v)) out[key] = v;
  }
  out.charPillOrder = textList(record.charPillOrder);
  out.charRefPhotos = normaliseRefPhotos(record.charRefPhotos);
  out.writingRecord = isPlainObject(record.writingRecord) ? record.writingRecord : null;
  out.trackWritingRecord = Boolean(record.trackWritingRecord);
  if (record.stemPresets !== undefined) out.stemPresets = record.stemPresets;
  out.stemStudio = isPlainObject(record.stemStudio) ? record.stemStudio : undefined;
  const views = liftBoardViews(record.savedViews, record.defaultViewId, boards);
  out.savedViews = views.savedViews;
  out.defaultViewId = views.defaultViewId;
  return out;
}
