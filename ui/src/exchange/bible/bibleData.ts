// What the Story Bible is written from: a record the planner builds from the
// active board and the project. Held values are read as they are, leaving out
// entries of the wrong shape, so an odd project still gives a bible.

import { isPlainObject } from "../../kit/json";

/** A card of the scene outline, on a slot or stacked under one. */
export interface BibleCard {
  title: string;
  note: string;
  synopsis: string;
  /** The status label ("draft", "wip", "done", "draft ✓"), or null without status. */
  status: string | null;
  chars: readonly string[];
  pov: string | null;
  location: string | null;
  /** The story date and its zone as one text ("Day 3 · Winter"), or null. */
  when: string | null;
}

/** One slot of the active board. */
export interface BibleSlot extends BibleCard {
  /** The board's scene number label. */
  number: string;
  words: number;
  chapter: string | null;
  stacks: readonly BibleCard[];
}

export interface BibleEntry {
  category: string;
  text: string;
  date?: string | null;
}

/** A story object, flattened. */
export interface BibleObject {
  name: string;
  typeLabel: string;
  tierLabel: string;
  aka: readonly string[];
  roles: readonly string[];
  description: string;
  details: readonly { label: string; value: string }[];
  facts: readonly BibleEntry[];
  history: readonly BibleEntry[];
  scenes: readonly { scene: string; title: string; event: string; holder: string; note: string }[];
}

export interface BibleData {
  storyName: string;
  generatedAt: string;
  slots: readonly BibleSlot[];
  actMarkers: readonly number[];
  actLabels: readonly string[] | null;
  chapterOrder: readonly string[];
  chapterTitles: Readonly<Record<string, string>>;
  plannerNotes: string;
  storyQuestions: readonly unknown[];
  plantPayoffs: readonly unknown[];
  knowledgeItems: readonly unknown[];
  allChars: readonly string[];
  charProfiles: unknown;
  charBios: unknown;
  charFacts: unknown;
  charBackstory: unknown;
  charNotes: unknown;
  allLocations: readonly string[];
  /** The held `locationProfiles` value. */
  locationProfiles: unknown;
  /** The held `objects` value. */
  objects: unknown;
  cmmState: unknown;
  stickyNotes: readonly unknown[];
}

/** A text member, or "". */
export function textOf(v: unknown): string {
  return typeof v === "string" ? v : typeof v === "number" && Number.isFinite(v) ? String(v) : "";
}

/** The texts of a list, others left out. */
export function textsOf(v: unknown): string[] {
  return Array.isArray(v) ? v.filter((x): x is string => typeof x === "string" && x.trim() !== "") : [];
}

/** The records of a list, others left out. */
export function recordsOf(v: unknown): Record<string, unknown>[] {
  return Array.isArray(v) ? v.filter(isPlainObject) : [];
}

/** A member of a map keyed by name, or undefined (own members only). */
export function byName(map: unknown, name: string): unknown {
  return isPlainObject(map) && Object.prototype.hasOwnProperty.call(map, name) ? map[name] : undefined;
}

function entries(v: unknown): BibleEntry[] {
  return recordsOf(v)
    .map((e) => ({ category: textOf(e.category), text: textOf(e.text), date: textOf(e.date) || null }))
    .filter((e) => e.text.trim() !== "");
}

/** The held `objects` value as story objects: a list (or a map) of records; anything else is left out. */
export function readObjects(value: unknown): BibleObject[] {
  const list = Array.isArray(value) ? value : isPlainObject(value) ? Object.values(value) : [];
  return list.filter(isPlainObject).map((o) => ({
    name: textOf(o.name).trim() || "Untitled object",
    typeLabel: textOf(o.typeLabel) || textOf(o.type),
    tierLabel: textOf(o.tierLabel) || textOf(o.tier),
    aka: textsOf(o.aka),
    roles: textsOf(o.roles),
    description: textOf(o.description),
    details: recordsOf(o.details)
      .map((d) => ({ label: textOf(d.label), value: textOf(d.value) }))
      .filter((d) => d.value.trim() !== ""),
    facts: entries(o.facts),
    history: entries(o.history),
    scenes: recordsOf(o.scenes).map((s) => ({
      scene: textOf(s.scene),
      title: textOf(s.title),
      event: textOf(s.event),
      holder: textOf(s.holder),
      note: textOf(s.note),
    })),
  }));
}
