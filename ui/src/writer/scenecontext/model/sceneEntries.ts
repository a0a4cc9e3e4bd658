// The motivations, facts and backstory of the characters in one scene. A
// motivation belongs to the scene itself (its map of entries per character);
// a fact or a piece of backstory belongs to the character and points at the
// scenes it shows in by slot, so it can only be added to a scene that has a
// slot on the board.

import { BACKSTORY_CATEGORIES, FACT_CATEGORIES, MOTIVATION_TYPES } from "../../../characters/model";
import { newPrefixedId } from "../../../kit/ids";
import type { MotivationEntry } from "../../model/beatWriterRequest";

export type EntryKind = "motivation" | "fact" | "backstory";

/** One entry as the characters keep it; only the fields read here are named. */
export type CharEntry = Readonly<Record<string, unknown>>;
/** Character name → their fact (or backstory) entries. */
export type CharEntries = Readonly<Record<string, readonly CharEntry[]>>;
/**
 * A change of the characters' facts (or backstory), applied by the planner to
 * the record as it stands, so two editors adding entries never undo each other.
 */
export type CharEntriesEdit = (current: CharEntries) => Record<string, CharEntry[]>;
/** Character name → the scene's motivations. */
export type MotivationMap = Readonly<Record<string, readonly MotivationEntry[]>>;

/** A type of motivation or a category of fact or backstory. */
export interface EntryChoice {
  code: string;
  label: string;
  color: string;
}

/** The kinds in the switch's order with their labels. */
export const ENTRY_KINDS: readonly { kind: EntryKind; label: string }[] = [
  { kind: "motivation", label: "Motivation" },
  { kind: "fact", label: "Facts" },
  { kind: "backstory", label: "Backstory" },
];

const CHOICES: Readonly<Record<EntryKind, readonly EntryChoice[]>> = {
  motivation: MOTIVATION_TYPES.map((t) => ({ code: t.type, label: t.label, color: t.color })),
  fact: FACT_CATEGORIES.map((c) => ({ code: c.id, label: c.label, color: c.color })),
  backstory: BACKSTORY_CATEGORIES.map((c) => ({ code: c.id, label: c.label, color: c.color })),
};

/** The types (motivations) or categories (facts, backstory) a kind offers. */
export function entryChoices(kind: EntryKind): readonly EntryChoice[] {
  return CHOICES[kind];
}

/** The choice an entry's code names; an unknown code reads as the kind's first. */
export function entryChoice(kind: EntryKind, code: unknown): EntryChoice {
  return CHOICES[kind].find((c) => c.code === code) ?? CHOICES[kind][0];
}

/** An entry of the scene as the panel lists it. */
export interface SceneEntry {
  kind: EntryKind;
  char: string;
  id: string;
  choice: EntryChoice;
  text: string;
}

/** A new entry's id: the time in milliseconds, "-", random base-36 characters. */
export function newEntryId(now: number = Date.now()): string {
  return newPrefixedId("", now);
}

/** True when a slot index can be a scene reference. */
export function isSlot(slot: number | null | undefined): slot is number {
  return typeof slot === "number" && Number.isInteger(slot) && slot >= 0;
}

const refersTo = (entry: CharEntry, slot: number): boolean => Array.isArray(entry.sceneRefs) && entry.sceneRefs.includes(slot);
const text = (v: unknown): string => (typeof v === "string" ? v : "");

/** What the scene holds for its characters: its motivations, then the facts and backstory that point at its slot. */
export function sceneEntriesOf(input: {
  chars: readonly string[];
  slot: number | null | undefined;
  motivations: MotivationMap | null | undefined;
  facts: CharEntries | null | undefined;
  backstory: CharEntries | null | undefined;
}): SceneEntry[] {
  const out: SceneEntry[] = [];
  for (const char of input.chars) {
    for (const m of input.motivations?.[char] ?? []) {
      out.push({ kind: "motivation", char, id: m.id, choice: entryChoice("motivation", m.type), text: m.text });
    }
    if (!isSlot(input.slot)) continue;
    for (const [kind, record] of [
      ["fact", input.facts],
      ["backstory", input.backstory],
    ] as const) {
      for (const e of record?.[char] ?? []) {
        if (typeof e.id !== "string" || !refersTo(e, input.slot)) continue;
        out.push({ kind, char, id: e.id, choice: entryChoice(kind, e.category ?? e.cat), text: text(e.text) });
      }
    }
  }
  return out;
}

/** The scene's motivations with one more for a character. */
export function withMotivation(
  map: MotivationMap | null | undefined,
  char: string,
  entry: MotivationEntry,
): Record<string, MotivationEntry[]> {
  const out: Record<string, MotivationEntry[]> = {};
  for (const [name, list] of Object.entries(map ?? {})) out[name] = [...list];
  out[char] = [...(out[char] ?? []), entry];
  return out;
}

/** The scene's motivations without one entry; a character left with none leaves the map. */
export function withoutMotivation(map: MotivationMap | null | undefined, char: string, id: string): Record<string, MotivationEntry[]> {
  const out: Record<string, MotivationEntry[]> = {};
  for (const [name, list] of Object.entries(map ?? {})) {
    const kept = name === char ? list.filter((e) => e.id !== id) : [...list];
    if (kept.length > 0) out[name] = kept;
  }
  return out;
}

/** A character's facts (or backstory) with a new entry pointing at the slot; null when the scene has no slot to point at. */
export function withSceneEntry(
  record: CharEntries | null | undefined,
  char: string,
  entry: { id: string; category: string; text: string },
  slot: number | null | undefined,
): Record<string, CharEntry[]> | null {
  if (!isSlot(slot)) return null;
  const out: Record<string, CharEntry[]> = { ...(record as Record<string, CharEntry[]> | null | undefined) };
  out[char] = [...(out[char] ?? []), { ...entry, sceneRefs: [slot] }];
  return out;
}

/**
 * A character's facts (or backstory) with one entry no longer pointing at the
 * slot; the entry itself stays with the character. The lists kept beside
 * `sceneRefs` (stack positions, card uids) lose the same places.
 */
export function withoutSceneRef(
  record: CharEntries | null | undefined,
  char: string,
  id: string,
  slot: number,
): Record<string, CharEntry[]> {
  const out: Record<string, CharEntry[]> = { ...(record as Record<string, CharEntry[]> | null | undefined) };
  out[char] = (out[char] ?? []).map((e) => {
    if (e.id !== id || !Array.isArray(e.sceneRefs)) return e;
    const refs = e.sceneRefs as unknown[];
    const keep = refs.flatMap((r, i) => (r === slot ? [] : [i]));
    const next: Record<string, unknown> = { ...e, sceneRefs: keep.map((i) => refs[i]) };
    for (const beside of ["sceneRefStacks", "sceneRefUids"] as const) {
      const list = e[beside];
      if (Array.isArray(list)) next[beside] = keep.map((i) => (list as unknown[])[i] ?? null);
    }
    return next;
  });
  return out;
}
