// The writer's own continuity to-do items: the items of Continuity lists on
// Note/List cards of the board and the quick notes marked Continuity.

import { NOTE_LIST, noteAnchoredOn, noteVisibleOn, type Board, type StickyNote } from "../../../../planner/model";
import { parseNoteList, toggleItem, writeNoteList } from "../../../../planner/specialcards/model";
import type { LabelOf } from "./checkedCards";

export interface ToCheckItem {
  key: string;
  text: string;
  done: boolean;
  where: string;
  slot: number | null;
  stack: number | null;
  /** The quick note's id, for a note item. */
  noteId?: string;
}

/** A toggle as the change it makes: a Note/List card's new note text, or a quick note's new `done`. */
export type ToCheckChange =
  { kind: "list"; slot: number; stack: number | null; note: string } | { kind: "note"; id: string; done: boolean };

const CONTINUITY_LIST = "cont";

const inStack = (lists: unknown, slot: number, j: number): unknown => {
  const list: unknown = Array.isArray(lists) ? lists[slot] : undefined;
  return Array.isArray(list) ? list[j] : undefined;
};

function listNoteAt(board: Board, slot: number, stack: number | null): string | null {
  const kind = stack === null ? board.slotIds[slot] : inStack(board.slotStacks, slot, stack);
  if (kind !== NOTE_LIST) return null;
  const note = stack === null ? board.notes?.[slot] : inStack(board.stackNotes, slot, stack);
  return typeof note === "string" ? note : null;
}

/** The to-check items: Continuity list items with text or a tick, slot and stacked cards, then the board's Continuity notes. */
export function toCheckItems(board: Board, notes: readonly StickyNote[], labelOf: LabelOf): ToCheckItem[] {
  const out: ToCheckItem[] = [];
  const places: [number, number | null][] = [];
  board.slotIds.forEach((_, s) => {
    places.push([s, null]);
    (board.slotStacks?.[s] ?? []).forEach((_k, j) => places.push([s, j]));
  });
  for (const [slot, stack] of places) {
    const note = listNoteAt(board, slot, stack);
    const list = note === null ? null : parseNoteList(note);
    if (!list || list.t !== CONTINUITY_LIST) continue;
    list.i.forEach((item, k) => {
      if (item.x.trim() === "" && !item.c) return;
      out.push({ key: `list:${slot}:${stack ?? "p"}:${k}`, text: item.x.trim(), done: item.c, where: labelOf(slot, stack), slot, stack });
    });
  }
  for (const n of notes) {
    if (n.action !== "continuity" || !noteVisibleOn(n, board.id)) continue;
    const pinned = typeof n.slotIndex === "number" && noteAnchoredOn(n, board.id);
    const slot = pinned ? (n.slotIndex as number) : null;
    const stack = pinned && typeof n.stackPos === "number" ? n.stackPos : null;
    out.push({
      key: `note:${n.id}`,
      text: n.text.trim(),
      done: n.done === true,
      where: slot === null ? "Board" : labelOf(slot, stack),
      slot,
      stack,
      noteId: n.id,
    });
  }
  return out;
}

/** What toggling an item changes, or null when the key names nothing that is there. */
export function toggleToCheck(board: Board, notes: readonly StickyNote[], key: string): ToCheckChange | null {
  const note = /^note:(.+)$/.exec(key);
  if (note) {
    const found = notes.find((n) => n.id === note[1]);
    return found ? { kind: "note", id: found.id, done: found.done !== true } : null;
  }
  const m = /^list:(\d+):(p|\d+):(\d+)$/.exec(key);
  if (!m) return null;
  const slot = Number(m[1]);
  const stack = m[2] === "p" ? null : Number(m[2]);
  const text = listNoteAt(board, slot, stack);
  const list = text === null ? null : parseNoteList(text);
  const at = Number(m[3]);
  if (!list || list.t !== CONTINUITY_LIST || at >= list.i.length) return null;
  return { kind: "list", slot, stack, note: writeNoteList(toggleItem(list, at)) };
}
