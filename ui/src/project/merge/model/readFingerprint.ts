// A fingerprint read back from a copy's file: every member checked, so the
// comparison can trust its types; what is missing or malformed reads as
// empty, which at worst shows a row that a whole fingerprint would drop.

import { isPlainObject } from "../../../kit/json";
import type { BoardPrint, Fingerprint, Tier } from "./fingerprint";
import { put } from "./hashes";

type Rec = Record<string, unknown>;

const LISTS = [
  "charKeys",
  "extraCharKeys",
  "locationKeys",
  "extraLocationKeys",
  "sqIds",
  "ppIds",
  "noteIds",
  "cmmGroupIds",
  "cmmLinkIds",
  "cmmFocusItemIds",
  "knowledgeItemIds",
  "arcSnapshotIds",
  "customTemplateIds",
  "beatSnapshotKeys",
  "cardUids",
  "objectIds",
  "plannerIds",
] as const;
const ID_LISTS = ["charEntryIds", "charFactIds", "charBackstoryIds", "locationEntryIds"] as const;
const HASHES = [
  "charNoteHashes",
  "charBioHashes",
  "locationNoteHashes",
  "sqHashes",
  "sqContentHashes",
  "ppHashes",
  "ppContentHashes",
  "noteHashes",
  "noteTextHashes",
  "noteContentHashes",
  "knowledgeItemHashes",
  "knowledgeItemContentHashes",
  "sdtManualHashes",
  "arcGroupHashes",
  "objectHashes",
] as const;
const FLAGS = ["charPhotoPresent", "locationPhotoPresent"] as const;
const COUNTS = ["charRefCounts", "locationRefCounts"] as const;
const TEXTS = ["charRelTreeHash", "storyDateZonesHash", "storyDaysHash", "locationMapHash", "chapterActMapHash"] as const;
const TIERS = new Set<string>(["extras", "secondary", "main", "protagonist"]);

function texts(v: unknown): string[] {
  return Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : [];
}

function mapOf<T>(v: unknown, read: (x: unknown) => T | undefined): Record<string, T> {
  const out: Rec = {};
  if (!isPlainObject(v)) return out as Record<string, T>;
  for (const k of Object.keys(v)) {
    const x = read(v[k]);
    if (x !== undefined) put(out, k, x);
  }
  return out as Record<string, T>;
}

const text = (x: unknown) => (typeof x === "string" ? x : undefined);
const textOr = (x: unknown, fallback: string) => (typeof x === "string" ? x : fallback);

function boardPrintOf(v: unknown): BoardPrint | undefined {
  if (!isPlainObject(v) || typeof v.id !== "string") return undefined;
  const hashes = texts(v.slotHashes);
  return {
    id: v.id,
    name: textOr(v.name, ""),
    slotCount: hashes.length,
    slotHashes: hashes,
    slotHashByUid: mapOf(v.slotHashByUid, text),
    actMarkersJson: textOr(v.actMarkersJson, ""),
    actLabelsJson: textOr(v.actLabelsJson, ""),
    structureMarkersJson: textOr(v.structureMarkersJson, ""),
    structureLabelsJson: textOr(v.structureLabelsJson, ""),
    plannerNotesHash: textOr(v.plannerNotesHash, ""),
    writingStyle: text(v.writingStyle) ?? null,
    chapterStructureHash: textOr(v.chapterStructureHash, ""),
    stickyNoteIds: texts(v.stickyNoteIds),
    targetWordCount: typeof v.targetWordCount === "number" ? v.targetWordCount : null,
    actZonesHash: textOr(v.actZonesHash, ""),
    storyMarkersHash: textOr(v.storyMarkersHash, ""),
    settingsHash: textOr(v.settingsHash, ""),
    coverKey: text(v.coverKey) ?? null,
  };
}

/** The fingerprint a copy was sent with, its members checked; null unless it is an object. */
export function readFingerprint(value: unknown): Fingerprint | null {
  if (!isPlainObject(value)) return null;
  const out: Rec = {};
  for (const k of LISTS) out[k] = texts(value[k]);
  for (const k of ID_LISTS) out[k] = mapOf(value[k], (x) => (Array.isArray(x) ? texts(x) : undefined));
  for (const k of HASHES) out[k] = mapOf(value[k], text);
  for (const k of FLAGS) out[k] = mapOf(value[k], (x) => (typeof x === "boolean" ? x : undefined));
  for (const k of COUNTS) out[k] = mapOf(value[k], (x) => (typeof x === "number" && Number.isFinite(x) ? x : undefined));
  for (const k of TEXTS) out[k] = textOr(value[k], "");
  out.charColorValues = mapOf(value.charColorValues, (x) => x);
  out.charTierValues = mapOf(value.charTierValues, (x) => (typeof x === "string" && TIERS.has(x) ? (x as Tier) : undefined));
  out.planners = mapOf(value.planners, boardPrintOf);
  return out as unknown as Fingerprint;
}
