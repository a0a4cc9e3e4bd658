// Rules the planner page applies for the panels it hosts: dated entries of
// characters and places that move their scenes' dates, and the scans that
// look for character and object names on the cards.

import type { Board } from "../../model/board";
import { isSceneCard } from "../../model/cardKinds";
import { noteHtmlToText } from "../../../writer/model";
import { wholeWordPattern } from "../../../kit/wordPattern";

/** An entry of a character's profile, facts or backstory, or of a location, as far as dates go. */
export interface DatedEntry {
  id?: unknown;
  date?: unknown;
  sceneRefs?: unknown;
}

/**
 * The board's scene dates after an engine changed its entries: every entry
 * that existed before (same id), whose date changed and which lists scene
 * references, sets each referenced slot of the board to its new date, or
 * clears it. Null when nothing changes.
 */
export function sceneDatesAfterEntries(
  before: readonly DatedEntry[],
  after: readonly DatedEntry[],
  slotDateValues: readonly (string | null)[],
  slotCount: number,
): (string | null)[] | null {
  const old = new Map<unknown, DatedEntry>();
  for (const e of before) if (e && e.id !== undefined && e.id !== null) old.set(e.id, e);
  const out = Array.from({ length: slotCount }, (_, i) => slotDateValues[i] ?? null);
  let changed = false;
  for (const e of after) {
    if (!e || e.id === undefined || e.id === null) continue;
    const prev = old.get(e.id);
    if (!prev || prev.date === e.date || !Array.isArray(e.sceneRefs)) continue;
    const date = typeof e.date === "string" && e.date !== "" ? e.date : null;
    for (const ref of e.sceneRefs) {
      if (typeof ref !== "number" || !Number.isInteger(ref) || ref < 0 || ref >= slotCount) continue;
      if (out[ref] !== date) {
        out[ref] = date;
        changed = true;
      }
    }
  }
  return changed ? out : null;
}

/** A card found by a scan. */
export interface ScanCard {
  slot: number;
  /** null for a slot's own card. */
  stack: number | null;
  title: string;
}

/** One name's matches: the cards that mention it and do not list it yet. */
export interface MentionResult {
  name: string;
  cards: ScanCard[];
}

/** A name's first word, the word the scans find it by. */
export function firstWordOf(name: string): string {
  return name.trim().split(/\s+/)[0] ?? "";
}

/** The whole-word, case-sensitive test of any of the words, each as written or in capitals; null when no word is left. */
export function wordsPattern(words: readonly string[]): RegExp | null {
  return wholeWordPattern(words.map((w) => w.trim()).flatMap((w) => [w, w.toUpperCase()]));
}

/** The whole-word, case-sensitive test of a name's first word, as written or in capitals; null for a name without words. */
export function firstWordPattern(name: string): RegExp | null {
  return wordsPattern([firstWordOf(name)]);
}

function at(list: unknown, i: number): unknown {
  return Array.isArray(list) ? list[i] : undefined;
}

function str(v: unknown): string {
  return typeof v === "string" ? v : "";
}

/** Every placed card of a board with its searchable text (title, synopsis and prose as plain text). */
export function scanCards(board: Board, sceneOnly: boolean): (ScanCard & { text: string; uid: string | null; chars: readonly string[] })[] {
  const out: (ScanCard & { text: string; uid: string | null; chars: readonly string[] })[] = [];
  const n = board.slotIds.length;
  for (let s = 0; s < n; s++) {
    const kind = board.slotIds[s];
    if (kind !== null && kind !== undefined && (!sceneOnly || isSceneCard(kind))) {
      const title = str(at(board.titles, s));
      const chars = at(board.sceneChars, s);
      out.push({
        slot: s,
        stack: null,
        title,
        uid: str(at(board.slotUids, s)) || null,
        chars: Array.isArray(chars) ? (chars as string[]) : [],
        text: [title, str(at(board.slotSynopses, s)), noteHtmlToText(str(at(board.notes, s)))].join("\n"),
      });
    }
    const stack = at(board.slotStacks, s);
    if (!Array.isArray(stack)) continue;
    for (let j = 0; j < stack.length; j++) {
      const k = stack[j];
      if (k === null || k === undefined || (sceneOnly && !isSceneCard(k as number))) continue;
      const title = str(at(at(board.stackTitles, s), j));
      const chars = at(at(board.stackChars, s), j);
      out.push({
        slot: s,
        stack: j,
        title,
        uid: str(at(at(board.stackUids, s), j)) || null,
        chars: Array.isArray(chars) ? (chars as string[]) : [],
        text: [title, str(at(at(board.stackSynopses, s), j)), noteHtmlToText(str(at(at(board.stackNotes, s), j)))].join("\n"),
      });
    }
  }
  return out;
}

/**
 * The character mention scan: for each character, the cards that name one of
 * its words (its first word unless told) and do not list it; most matches first.
 */
export function characterMentions(
  board: Board,
  characters: readonly string[],
  wordsOf: (name: string) => readonly string[] = (name) => [firstWordOf(name)],
): MentionResult[] {
  const cards = scanCards(board, false);
  const out: MentionResult[] = [];
  for (const name of characters) {
    const re = wordsPattern(wordsOf(name));
    if (!re) continue;
    const hits = cards.filter((c) => !c.chars.includes(name) && re.test(c.text)).map(({ slot, stack, title }) => ({ slot, stack, title }));
    if (hits.length > 0) out.push({ name, cards: hits });
  }
  return out
    .map((r, i) => ({ r, i }))
    .sort((a, b) => b.r.cards.length - a.r.cards.length || a.i - b.i)
    .map(({ r }) => r);
}

/** A story object as the object scan reads it. */
export interface ScannedObject {
  id: string;
  name: string;
  cardUids: readonly string[];
}

/** The object mention scan: scene cards with a card id that name an object and are not linked to it; by matches, then by name. */
export function objectMentions(board: Board, objects: readonly ScannedObject[]): (MentionResult & { id: string; uids: string[] })[] {
  const cards = scanCards(board, true).filter((c) => c.uid !== null);
  const out: (MentionResult & { id: string; uids: string[] })[] = [];
  for (const o of objects) {
    if (o.name.trim() === "") continue;
    const re = firstWordPattern(o.name);
    if (!re) continue;
    const hits = cards.filter((c) => !o.cardUids.includes(c.uid!) && re.test(c.text));
    if (hits.length > 0)
      out.push({
        id: o.id,
        name: o.name,
        cards: hits.map(({ slot, stack, title }) => ({ slot, stack, title })),
        uids: hits.map((c) => c.uid!),
      });
  }
  return out.sort((a, b) => b.cards.length - a.cards.length || (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
}

const listAt = (lists: unknown[], i: number): unknown[] => (Array.isArray(lists[i]) ? [...(lists[i] as unknown[])] : []);

/** The list with every gap up to `length` filled by an empty list. */
function filled(lists: unknown[], length: number): unknown[] {
  const out = [...lists];
  for (let i = 0; i < length; i++) if (out[i] === undefined) out[i] = [];
  return out;
}

/** The board with a character added to the scene characters of each chosen card (once, after the names already there). */
export function withMentionedCharacter(board: Board, name: string, cards: readonly ScanCard[]): Board {
  const sceneChars: unknown[] = Array.isArray(board.sceneChars) ? [...(board.sceneChars as unknown[])] : [];
  const stackChars: unknown[] = Array.isArray(board.stackChars) ? [...(board.stackChars as unknown[])] : [];
  for (const c of cards) {
    if (c.stack === null) {
      const list = listAt(sceneChars, c.slot);
      if (!list.includes(name)) list.push(name);
      sceneChars[c.slot] = list;
    } else {
      // A stack's lists grow with empty ones up to the card's place, so no gap is left for the file.
      const per = filled(listAt(stackChars, c.slot), c.stack);
      const list = listAt(per, c.stack);
      if (!list.includes(name)) list.push(name);
      per[c.stack] = list;
      stackChars[c.slot] = per;
    }
  }
  return { ...board, sceneChars: sceneChars as Board["sceneChars"], stackChars: stackChars as Board["stackChars"] };
}
