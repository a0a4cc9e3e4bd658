// The `objects` key as a project file gives it, read into well-formed
// objects: malformed members fall back to their defaults, unknown events to
// none, and pictures are kept only as inline pictures, so a file cannot make
// the page fetch a picture from elsewhere.

import { isPlainObject } from "../../../kit/json";
import { isInlinePicture } from "../../model";
import {
  OBJECT_TIERS,
  isObjectEvent,
  newEntryId,
  newObjectId,
  type ObjectEntry,
  type ObjectStep,
  type ObjectTier,
  type StoryObject,
} from "./objectRecord";

const texts = (v: unknown): string[] => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : []);
const uniqueTexts = (v: unknown): string[] => [...new Set(texts(v))];
const textOr = <T>(v: unknown, fallback: T): string | T => (typeof v === "string" ? v : fallback);
const TIERS: ReadonlySet<string> = new Set(OBJECT_TIERS.map((t) => t.id));

function entries(v: unknown): ObjectEntry[] {
  if (!Array.isArray(v)) return [];
  const out: ObjectEntry[] = [];
  for (const e of v) {
    if (!isPlainObject(e) || typeof e.text !== "string") continue;
    const label = typeof e.label === "string" ? e.label.trim() : "";
    out.push({
      id: typeof e.id === "string" && e.id !== "" ? e.id : newEntryId(),
      category: textOr(e.category, ""),
      text: label !== "" ? `${label}: ${e.text}` : e.text,
      date: textOr(e.date, null),
      cardUids: texts(e.cardUids),
    });
  }
  return out;
}

/** A history kept as one plain text reads as a single "origin" entry. */
function history(v: unknown): ObjectEntry[] {
  if (typeof v !== "string") return entries(v);
  if (v.trim() === "") return [];
  return [{ id: newEntryId(), category: "origin", text: v, date: null, cardUids: [] }];
}

function steps(v: unknown): Record<string, ObjectStep> {
  const out: Record<string, ObjectStep> = {};
  if (!isPlainObject(v)) return out;
  for (const [uid, s] of Object.entries(v)) {
    if (!isPlainObject(s)) continue;
    const holder = typeof s.holder === "string" && s.holder.trim() !== "" ? s.holder : null;
    out[uid] = {
      note: textOr(s.note, ""),
      color: textOr(s.color, null),
      event: isObjectEvent(s.event) ? s.event : null,
      holder,
    };
  }
  return out;
}

function details(v: unknown): Record<string, string> {
  const out: Record<string, string> = {};
  if (isPlainObject(v)) for (const [k, x] of Object.entries(v)) if (typeof x === "string") out[k] = x;
  return out;
}

/** One stored object, or null when it is not an object with a text name. */
export function normaliseObject(v: unknown, now: number = Date.now()): StoryObject | null {
  if (!isPlainObject(v) || typeof v.name !== "string") return null;
  return {
    id: typeof v.id === "string" && v.id !== "" ? v.id : newObjectId(now),
    name: v.name,
    aka: texts(v.aka),
    kind: textOr(v.kind, "other"),
    roles: texts(v.roles),
    tier: typeof v.tier === "string" && TIERS.has(v.tier) ? (v.tier as ObjectTier) : "supporting",
    photo: isInlinePicture(v.photo) ? v.photo : null,
    refPhotos: texts(v.refPhotos).filter(isInlinePicture),
    description: typeof v.description === "string" ? v.description : textOr(v.notes, ""),
    details: details(v.details),
    facts: entries(v.facts),
    history: history(v.history),
    cardUids: uniqueTexts(v.cardUids),
    steps: steps(v.steps),
    plantIds: uniqueTexts(v.plantIds),
    createdAt: typeof v.createdAt === "number" && Number.isFinite(v.createdAt) ? v.createdAt : now,
  };
}

/** The stored list: anything but a list gives none; malformed entries are left out. */
export function normaliseObjects(v: unknown, now: number = Date.now()): StoryObject[] {
  if (!Array.isArray(v)) return [];
  const out: StoryObject[] = [];
  for (const e of v) {
    const o = normaliseObject(e, now);
    if (o) out.push(o);
  }
  return out;
}
