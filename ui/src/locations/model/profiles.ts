// The location notebooks (`locationProfiles`) and the locations added without
// a scene (`extraLocations`), read back into shape.

import { isPlainObject } from "../../kit/json";
import { nameMap, setEntry, type NameMap } from "./nameMaps";
import { isPictureUrl } from "./pictures";

export type EntryField = "purpose" | "imposes" | "allows" | "rules" | "power" | "history" | "atmosphere" | "outsiders";

export const ENTRY_FIELDS: readonly {
  readonly id: EntryField;
  readonly label: string;
  readonly colour: string;
  readonly question: string;
}[] = [
  { id: "purpose", label: "Purpose", colour: "#3b82f6", question: "Why does this place exist in the story?" },
  { id: "imposes", label: "Imposes", colour: "#ef4444", question: "What does this place impose on characters?" },
  { id: "allows", label: "Allows", colour: "#22c55e", question: "What does this place allow?" },
  { id: "rules", label: "Rules", colour: "#f59e0b", question: "What can and can't happen here?" },
  { id: "power", label: "Power", colour: "#ec4899", question: "Who has power in this space?" },
  { id: "history", label: "History", colour: "#64748b", question: "What is the history of this space?" },
  { id: "atmosphere", label: "Atmosphere", colour: "#0ea5e9", question: "What does this place feel like?" },
  { id: "outsiders", label: "Outsiders", colour: "#f97316", question: "Who doesn't belong here, and why?" },
];

/** The most reference photos a location keeps. */
export const MAX_LOCATION_REFS = 24;

export interface LocationEntry {
  id: string;
  field: EntryField;
  text: string;
  date?: string;
  sceneRefs: number[];
  sceneRefStacks: (number | null)[];
  sceneRefUids: (string | null)[];
  sceneRefBoardIds: (string | null)[];
}

export interface LocationProfile {
  notes: string;
  photo: string | null;
  entries: LocationEntry[];
  gallery?: string[];
}

export function newLocationProfile(): LocationProfile {
  return { notes: "", photo: null, entries: [] };
}

const list = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);
const isSlot = (v: unknown): v is number => typeof v === "number" && Number.isInteger(v) && v >= 0;

function normaliseEntry(e: unknown): LocationEntry | null {
  if (!isPlainObject(e) || typeof e.id !== "string" || !ENTRY_FIELDS.some((f) => f.id === e.field)) return null;
  const refs = list(e.sceneRefs).filter(isSlot);
  const stacks = list(e.sceneRefStacks);
  const uids = list(e.sceneRefUids);
  const boards = list(e.sceneRefBoardIds);
  // The per-ref lists run beside `sceneRefs`: an entry that does not line up reads as unknown.
  const aligned = refs.length === list(e.sceneRefs).length;
  const entry: LocationEntry = {
    id: e.id,
    field: e.field as EntryField,
    text: typeof e.text === "string" ? e.text : "",
    sceneRefs: refs,
    sceneRefStacks: refs.map((_, i) => (aligned && isSlot(stacks[i]) ? (stacks[i] as number) : null)),
    sceneRefUids: refs.map((_, i) => (aligned && typeof uids[i] === "string" ? (uids[i] as string) : null)),
    sceneRefBoardIds: refs.map((_, i) => (aligned && typeof boards[i] === "string" ? (boards[i] as string) : null)),
  };
  if (typeof e.date === "string") entry.date = e.date;
  return entry;
}

function normaliseProfile(p: Record<string, unknown>): LocationProfile {
  const profile: LocationProfile = {
    notes: typeof p.notes === "string" ? p.notes : "",
    photo: isPictureUrl(p.photo) ? p.photo : null,
    entries: list(p.entries)
      .map(normaliseEntry)
      .filter((e): e is LocationEntry => e !== null),
  };
  if (Array.isArray(p.gallery)) profile.gallery = p.gallery.filter(isPictureUrl).slice(0, MAX_LOCATION_REFS);
  return profile;
}

export function normaliseLocationProfiles(value: unknown): NameMap<LocationProfile> {
  const out = nameMap<LocationProfile>();
  if (!isPlainObject(value)) return out;
  for (const key of Object.keys(value)) {
    const p = value[key];
    if (isPlainObject(p)) setEntry(out, key, normaliseProfile(p));
  }
  return out;
}

/** The extra list: names trimmed, blanks and repeats left out, in their order. */
export function normaliseExtraLocations(value: unknown): string[] {
  const out: string[] = [];
  for (const v of list(value)) {
    if (typeof v !== "string") continue;
    const name = v.trim();
    if (name !== "" && !out.includes(name)) out.push(name);
  }
  return out;
}
