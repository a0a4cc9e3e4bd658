// The project keys the characters own, held together, and how an opened
// project's values are read into them: wrong shapes fall back to their
// defaults, malformed entries are dropped, nothing is reported.

import { isPlainObject } from "../../kit/json";
import { MAX_CHAR_REFS } from "./characterKinds";
import { migrateCharColors } from "./characterColour";
import { normaliseCharOrder, type CharOrder } from "./castOrder";
import type { CharProfiles } from "./slotMotivations";

/** Every record the characters keep for the open project, by project key. */
export interface CharacterRecords {
  charProfiles: CharProfiles;
  charFacts: CharProfiles;
  charBackstory: CharProfiles;
  charBios: Record<string, unknown>;
  charNotes: Record<string, unknown>;
  charColors: Record<string, string>;
  charPhotos: Record<string, string>;
  charRefPhotos: Record<string, string[]>;
  extraChars: string[];
  charOrder: CharOrder;
  charPillOrder: string[];
  /** Kept as they came; their own screens give them shape. */
  cmmState: Record<string, unknown>;
  charRelTree: Record<string, unknown>;
}

export type CharacterKey = keyof CharacterRecords;

export const CHARACTER_KEYS: readonly CharacterKey[] = [
  "charProfiles",
  "charFacts",
  "charBackstory",
  "charBios",
  "charNotes",
  "charColors",
  "charPhotos",
  "charRefPhotos",
  "extraChars",
  "charOrder",
  "charPillOrder",
  "cmmState",
  "charRelTree",
];

export function emptyCharacterRecords(): CharacterRecords {
  return {
    charProfiles: {},
    charFacts: {},
    charBackstory: {},
    charBios: {},
    charNotes: {},
    charColors: {},
    charPhotos: {},
    charRefPhotos: {},
    extraChars: [],
    charOrder: normaliseCharOrder(undefined),
    charPillOrder: [],
    cmmState: { groups: [], links: [] },
    charRelTree: { relationships: [], charTitles: {}, nodePositions: {}, clusters: [] },
  };
}

const texts = (v: unknown): string[] => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : []);
const objectOr = (v: unknown): Record<string, unknown> => (isPlainObject(v) ? { ...v } : {});

/** Entry lists per name: only lists, and only their object entries. */
function entryLists(v: unknown): CharProfiles {
  const out: CharProfiles = {};
  if (!isPlainObject(v)) return out;
  for (const [name, list] of Object.entries(v)) {
    if (Array.isArray(list)) out[name] = list.filter(isPlainObject);
  }
  return out;
}

function textMap(v: unknown): Record<string, string> {
  const out: Record<string, string> = {};
  if (isPlainObject(v)) for (const [k, x] of Object.entries(v)) if (typeof x === "string") out[k] = x;
  return out;
}

/** Reference photos per name: the non-empty texts, at most the limit; names left with none dropped. */
export function normaliseRefPhotoLists(v: unknown): Record<string, string[]> {
  const out: Record<string, string[]> = {};
  if (!isPlainObject(v)) return out;
  for (const [name, list] of Object.entries(v)) {
    const photos = texts(list)
      .filter((p) => p !== "")
      .slice(0, MAX_CHAR_REFS);
    if (photos.length > 0) out[name] = photos;
  }
  return out;
}

function withDefaults(v: unknown, defaults: Record<string, unknown>): Record<string, unknown> {
  const out = objectOr(v);
  for (const [k, d] of Object.entries(defaults)) if (out[k] === undefined) out[k] = d;
  return out;
}

/** The character records of an opened project (or of browser storage) in the shape the page holds them. */
export function normaliseCharacterRecords(values: Partial<Record<CharacterKey, unknown>>): CharacterRecords {
  const bios: Record<string, unknown> = {};
  for (const [name, bio] of Object.entries(objectOr(values.charBios))) if (isPlainObject(bio) || typeof bio === "string") bios[name] = bio;
  return {
    charProfiles: entryLists(values.charProfiles),
    charFacts: entryLists(values.charFacts),
    charBackstory: entryLists(values.charBackstory),
    charBios: bios,
    charNotes: textMap(values.charNotes),
    charColors: migrateCharColors(values.charColors),
    charPhotos: Object.fromEntries(Object.entries(textMap(values.charPhotos)).filter(([, p]) => p !== "")),
    charRefPhotos: normaliseRefPhotoLists(values.charRefPhotos),
    extraChars: [...new Set(texts(values.extraChars).filter((n) => n !== ""))],
    charOrder: normaliseCharOrder(values.charOrder),
    charPillOrder: texts(values.charPillOrder),
    cmmState: withDefaults(values.cmmState, { groups: [], links: [] }),
    charRelTree: withDefaults(values.charRelTree, { relationships: [], charTitles: {}, nodePositions: {}, clusters: [] }),
  };
}
