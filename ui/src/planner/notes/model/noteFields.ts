// The editor's changes to one note, as the Notes panel makes them: pinning to
// a card, boards, tags and the task they may turn it into.

import { isStem, uidAtPlace, type Board, type NoteActionId, type StickyNote } from "../../model";

/** A card of the active board a note can be pinned to. */
export interface SceneChoice {
  value: string;
  label: string;
  slot: number;
  stack: number | null;
}

const text = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v.trim() : null);
const pad = (slot: number) => String(slot + 1).padStart(2, "0");

/** Every card of the board, each slot's card followed by its stacked cards. */
export function sceneChoices(board: Board): SceneChoice[] {
  const out: SceneChoice[] = [];
  board.slotIds.forEach((kind, slot) => {
    if (kind === null || kind === undefined) return;
    out.push({ value: `${slot}`, label: `${pad(slot)} ${text(board.titles?.[slot]) ?? "Untitled"}`, slot, stack: null });
    const stack = board.slotStacks?.[slot];
    if (!Array.isArray(stack)) return;
    const titles = (board.stackTitles as unknown[][] | undefined)?.[slot];
    stack.forEach((_, j) => {
      out.push({ value: `${slot}.${j}`, label: `${pad(slot)}.${j + 1} ${text(titles?.[j]) ?? "Untitled"}`, slot, stack: j });
    });
  });
  return out;
}

/** The value of the note's card among the choices: "" when not pinned here, "other" when pinned on another board. */
export function sceneValueOf(note: StickyNote, boardId: string): string {
  if (note.slotIndex === null) return "";
  if (note.boardId !== null && note.boardId !== boardId) return "other";
  return note.stackPos === null ? `${note.slotIndex}` : `${note.slotIndex}.${note.stackPos}`;
}

/** The note pinned to a card of the active board (null: unpinned); a stem listed nowhere gets this board. */
export function pinNote(note: StickyNote, board: Board, choice: Pick<SceneChoice, "slot" | "stack"> | null): StickyNote {
  if (!choice) return { ...note, slotIndex: null, stackPos: null, cardUid: null, boardId: null };
  const out: StickyNote = {
    ...note,
    slotIndex: choice.slot,
    stackPos: choice.stack,
    cardUid: uidAtPlace(board, choice.slot, choice.stack),
    boardId: board.id,
  };
  if (isStem(note) && (note.plannerIds === null || note.plannerIds.length === 0)) out.plannerIds = [board.id];
  return out;
}

/** The note listed on a board or not; with no board left it is listed on every board. */
export function toggleNoteBoard(note: StickyNote, boardId: string, on: boolean): StickyNote {
  const now = note.plannerIds ?? [];
  const next = on ? (now.includes(boardId) ? now : [...now, boardId]) : now.filter((b) => b !== boardId);
  return { ...note, plannerIds: next.length > 0 ? next : null };
}

/** A character added to the note; a note without a category becomes a character note. */
export function addNoteCharacter(note: StickyNote, name: string): StickyNote {
  if (note.chars.includes(name)) return note;
  return { ...note, chars: [...note.chars, name], category: note.category ?? "character" };
}

/** The note with a task kind, or none; true in `becameTask` when a plain note turned into a task. */
export function setNoteAction(note: StickyNote, action: NoteActionId | null): { note: StickyNote; becameTask: boolean } {
  return { note: { ...note, action }, becameTask: note.action === null && action !== null };
}

/** A new note as asked for from outside the panel: pinned to a card of this board, or tagged (with characters, a character note). */
export function askedNote(
  note: StickyNote,
  board: Board,
  ask: {
    place?: { slot: number; stack: number | null };
    chars?: readonly string[];
    locations?: readonly string[];
    arcs?: readonly string[];
  },
): StickyNote {
  let out = note;
  const place = ask.place;
  if (place && place.slot >= 0 && place.slot < board.slotIds.length) {
    out = pinNote(out, board, place);
  }
  const chars = [...(ask.chars ?? [])];
  if (chars.length > 0) out = { ...out, chars, category: out.category ?? "character" };
  if (ask.locations && ask.locations.length > 0) out = { ...out, locations: [...ask.locations] };
  if (ask.arcs && ask.arcs.length > 0) out = { ...out, arcs: [...ask.arcs] };
  return out;
}
