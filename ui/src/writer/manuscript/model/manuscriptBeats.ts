// The beats the Manuscript shows: every chapter of the board in chapter
// order, each chapter's cards in reading order, and what each beat needs to
// be drawn, counted and written back.

import { chapterIndexOf, chapterNames, chapterSequence, isSceneCard, type Board } from "../../../planner/model";

/** One beat of the Manuscript. */
export interface ManuscriptBeat {
  /** "b-" + chapter + "-" + slot, and "-s" + stack for a stacked card. */
  id: string;
  chapterName: string;
  slotIdx: number;
  stackIdx: number | null;
  title: string;
  /** The note when the beat was read. */
  initialHtml: string;
  povChar: string | null;
  /** The slot card's synopsis; stacked cards have none here. */
  synopsis: string | null;
}

/** A chapter of the Manuscript and its beats in reading order. */
export interface ManuscriptChapter {
  name: string;
  beats: ManuscriptBeat[];
}

/** A test on a place: whether it passes the board's filter. */
export type PlaceTest = (slot: number, stack: number | null) => boolean;

function at(list: unknown, i: number): unknown {
  return Array.isArray(list) ? list[i] : undefined;
}

function text(v: unknown): string | null {
  return typeof v === "string" && v !== "" ? v : null;
}

/** The note at a place ("" when none). */
export function noteAt(board: Board, slot: number, stack: number | null): string {
  const v = stack === null ? at(board.notes, slot) : at(at(board.stackNotes, slot), stack);
  return typeof v === "string" ? v : "";
}

/** The board with the note at a place replaced (stack arrays grown where needed). */
export function withNoteAt(board: Board, slot: number, stack: number | null, html: string): Board {
  if (stack === null) {
    const notes = [...(board.notes ?? [])];
    while (notes.length <= slot) notes.push(null);
    notes[slot] = html;
    return { ...board, notes };
  }
  const all = Array.isArray(board.stackNotes) ? [...(board.stackNotes as unknown[])] : [];
  while (all.length <= slot) all.push(null);
  const list = Array.isArray(all[slot]) ? [...(all[slot] as unknown[])] : [];
  while (list.length <= stack) list.push(null);
  list[stack] = html;
  all[slot] = list;
  return { ...board, stackNotes: all };
}

/** The beat key of a place: slot and stack joined by a colon, the stack -1 for a slot's own card. */
export function beatKeyOf(slot: number, stack: number | null): string {
  return `${slot}:${stack ?? -1}`;
}

/** The place of a beat key, or null when it is not one. */
export function placeOfBeatKey(key: string): { slot: number; stack: number | null } | null {
  const m = /^(\d+):(-1|\d+)$/.exec(key);
  if (!m) return null;
  const stack = Number(m[2]);
  return { slot: Number(m[1]), stack: stack < 0 ? null : stack };
}

/** The title a beat shows: its card title, else "Scene N" for a slot card, "Beat N" for a stacked one. */
export function beatTitle(board: Board, slot: number, stack: number | null): string {
  const own = stack === null ? text(at(board.titles, slot)) : text(at(at(board.stackTitles, slot), stack));
  if (own !== null && own.trim() !== "") return own;
  return stack === null ? `Scene ${slot + 1}` : `Beat ${stack + 1}`;
}

/** The Manuscript's chapters with their beats; with a filter, only beats that pass it, and chapters left empty keep their place. */
export function manuscriptChapters(board: Board, passes?: PlaceTest | null): ManuscriptChapter[] {
  const index = chapterIndexOf(board);
  const out: ManuscriptChapter[] = [];
  for (const name of chapterNames(board)) {
    const beats: ManuscriptBeat[] = [];
    for (const p of chapterSequence(index, name)) {
      if (passes && !passes(p.slot, p.stack)) continue;
      const stacked = p.stack !== null;
      beats.push({
        id: `b-${name}-${p.slot}${stacked ? `-s${p.stack}` : ""}`,
        chapterName: name,
        slotIdx: p.slot,
        stackIdx: p.stack,
        title: beatTitle(board, p.slot, p.stack),
        initialHtml: noteAt(board, p.slot, p.stack),
        povChar: text(stacked ? at(at(board.stackPovChars, p.slot), p.stack!) : at(board.slotPovChars, p.slot)),
        synopsis: stacked ? null : text(at(board.slotSynopses, p.slot)),
      });
    }
    out.push({ name, beats });
  }
  return out;
}

/** Whether a place is in research mode. */
export function isResearchAt(board: Board, slot: number, stack: number | null): boolean {
  const v = stack === null ? at(board.slotModes, slot) : at(at(board.stackModes, slot), stack);
  return v === "research";
}

/**
 * The chapter labels of the beats by beat id ("Ch <chapter>.<scene>"): within each
 * chapter the scene cards that are not research are counted along its order.
 */
export function chapterLabels(board: Board): Map<string, string> {
  const out = new Map<string, string>();
  const index = chapterIndexOf(board);
  let number = 0;
  for (const chapter of chapterNames(board)) {
    number++;
    let count = 0;
    for (const p of chapterSequence(index, chapter)) {
      const kind = p.stack === null ? at(board.slotIds, p.slot) : at(at(board.slotStacks, p.slot), p.stack);
      if (!isSceneCard(kind as number | null) || isResearchAt(board, p.slot, p.stack)) continue;
      count++;
      const id = `b-${chapter}-${p.slot}${p.stack !== null ? `-s${p.stack}` : ""}`;
      out.set(id, `Ch ${number}.${count}`);
    }
  }
  return out;
}

/** The words of editor content: every tag and every entity read as a space, then white-space-separated pieces. */
export function beatWords(html: string): number {
  const flat = html
    .replace(/<[^>]*>/g, " ")
    .replace(/&(?:#\d+|#x[0-9a-f]+|\w+);/gi, " ")
    .trim();
  return flat === "" ? 0 : flat.split(/\s+/).length;
}
