// What a tag makes and where its marker points: the entry added to a
// character or the board's notes, and the marker target for it. Pure, so the
// popover of every editor makes the same records.

import { newEntryId } from "../../../characters/model";
import { makeBeatNote, type StickyNote } from "../../../planner/model";
import { NEW_STEM_LOOK } from "../../../settings";
import type { MarkerTarget } from "./markerDom";
import { BW_MOTIV_CATS, CP_BS_CATS, CP_FACT_CATS, tagKindOf } from "./vocabularies";

/** Longest excerpt a note keeps of the tagged phrase, in characters. */
export const EXCERPT_MAX = 240;

/** The phrase as a note's excerpt: at most 240 characters, then "…". */
export function sourceExcerptOf(phrase: string): string {
  const chars = [...phrase];
  return chars.length > EXCERPT_MAX ? `${chars.slice(0, EXCERPT_MAX).join("")}…` : phrase;
}

/** The marker target id of a character's motivations: every motivation of one character shares it. */
export function motivationTargetId(name: string): string {
  return `char-${name.toLowerCase().replace(/\s+/g, "-")}`;
}

/** One motivation of a character in a scene. */
export interface MotivationItem {
  id: string;
  type: string;
  text: string;
}

/** The scene's motivations with one more for `name`, and the marker target for it. */
export function addMotivation(
  map: Readonly<Record<string, readonly MotivationItem[]>>,
  name: string,
  type: string,
  phrase: string,
  id: string = newEntryId(),
): { map: Record<string, MotivationItem[]>; target: MarkerTarget } {
  const kind = tagKindOf(BW_MOTIV_CATS, type);
  const entry: MotivationItem = { id, type: kind.type, text: phrase };
  return {
    map: { ...map, [name]: [...(map[name] ?? []), entry] } as Record<string, MotivationItem[]>,
    target: { id: motivationTargetId(name), label: `${name}: ${kind.label}`, color: kind.color, subtype: "character" },
  };
}

/** A fact or backstory entry of a character. */
export interface CharacterEntry {
  id: string;
  category: string;
  text: string;
  sceneRefs: number[];
  [key: string]: unknown;
}

export type EntryKind = "fact" | "backstory";

/** The character's entries with one more fact or backstory entry for the phrase, and the marker target for it. */
export function addCharacterEntry(
  entries: Readonly<Record<string, readonly unknown[]>>,
  kind: EntryKind,
  name: string,
  category: string,
  phrase: string,
  slot: number | null | undefined,
  id: string = newEntryId(),
): { entries: Record<string, unknown[]>; target: MarkerTarget } {
  const cat = tagKindOf(kind === "fact" ? CP_FACT_CATS : CP_BS_CATS, category);
  const entry: CharacterEntry = { id, category: cat.type, text: phrase, sceneRefs: typeof slot === "number" && slot >= 0 ? [slot] : [] };
  return {
    entries: { ...entries, [name]: [...(entries[name] ?? []), entry] } as Record<string, unknown[]>,
    target: { id, label: `${name}: ${cat.label}`, color: cat.color },
  };
}

/** The beat notes a phrase can become. */
export type NoteTagKind = "note" | "task" | "research" | "stem";

/** The notes panel's tabs a new note opens in. */
export type NoteTab = "notes" | "tasks" | "stems";

/** The card a new beat note is pinned to. */
export interface NoteCard {
  slotIdx?: number;
  /** -1 (or absent) for the slot's own card. */
  stackIdx?: number;
  cardUid?: string | null;
  boardId: string;
}

const NOTE_LOOK: Record<NoteTagKind, { label: string; color: string; tab: NoteTab }> = {
  note: { label: "Note", color: "#ca8a04", tab: "notes" },
  task: { label: "Task", color: "#ca8a04", tab: "tasks" },
  research: { label: "Research", color: "#ca8a04", tab: "tasks" },
  stem: { label: "Stem", color: "#3b82f6", tab: "stems" },
};

/** The beat note a phrase becomes, the marker's type and target, and the tab that shows the note. */
export function beatNoteFor(
  kind: NoteTagKind,
  phrase: string,
  card: NoteCard,
  now: number = Date.now(),
): { note: StickyNote; markerType: "note" | "stem"; target: MarkerTarget; tab: NoteTab } {
  const slot = typeof card.slotIdx === "number" && card.slotIdx >= 0 ? card.slotIdx : null;
  const stack = typeof card.stackIdx === "number" && card.stackIdx >= 0 ? card.stackIdx : null;
  const base = makeBeatNote({ slot, stack }, card.cardUid ?? null, card.boardId, now);
  const look = NOTE_LOOK[kind];
  const note: StickyNote =
    kind === "stem"
      ? { ...base, text: phrase, stem: "line", ...NEW_STEM_LOOK, kind: "excerpt" }
      : {
          ...base,
          action: kind === "task" ? "fix" : kind === "research" ? "research" : null,
          kind: "excerpt",
          sourceExcerpt: sourceExcerptOf(phrase),
        };
  return {
    note,
    markerType: kind === "stem" ? "stem" : "note",
    target: { id: note.id, label: look.label, color: look.color },
    tab: look.tab,
  };
}

type EntryMap = Readonly<Record<string, readonly unknown[]>>;

/**
 * The entries `next` adds to `before`, appended to `current`: what a tag
 * made, laid over the record as it stands now, so entries added elsewhere
 * meanwhile (the Scene Context panel) are kept.
 */
export function withAddedEntries(current: EntryMap, before: EntryMap, next: EntryMap): Record<string, unknown[]> {
  const out: Record<string, unknown[]> = Object.fromEntries(Object.entries(current).map(([k, v]) => [k, [...v]]));
  for (const [name, entries] of Object.entries(next)) {
    const had = new Set(before[name] ?? []);
    const added = entries.filter((e) => !had.has(e));
    if (added.length > 0) out[name] = [...(out[name] ?? []), ...added];
  }
  return out;
}
