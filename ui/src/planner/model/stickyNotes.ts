// Quick notes: short notes, tasks and stems that float beside the board. Each
// is stored on one board's `stickyNotes` but belongs to the project; it may be
// pinned to a card (slot, stack position, uid and the card's board) and
// listed on some boards or all of them.

import { isPlainObject } from "../../kit/json";
import type { Board } from "./board";
import type { SlotMap } from "./slotMap";
import { noteAnchoredOn } from "./notePlacement";

/** A note's category. */
export type NoteCategoryId = "central" | "subplot" | "character" | "theme" | "structure";
/** What a task asks for. */
export type NoteActionId = "fix" | "rewrite" | "name" | "research" | "continuity" | "cut";
/** The form of a stem. */
export type StemFormId = "line" | "dialogue" | "action" | "description" | "idea";
/** Which list of the Notes panel a note falls in. */
export type NoteArea = "notes" | "actions" | "stems";

/** One quick note as a board stores it. */
export interface StickyNote {
  id: string;
  text: string;
  color: string;
  category: NoteCategoryId | null;
  chars: string[];
  locations: string[] | null;
  /** Arc references "<kind>:<id>", kinds "sq", "pp", "kn", "ob". */
  arcs: string[] | null;
  done: boolean;
  createdAt: number;
  slotIndex: number | null;
  stackPos: number | null;
  cardUid: string | null;
  /** The board of the card it is pinned to; null when not pinned. */
  boardId: string | null;
  /** Boards the note is listed on; null or empty = every board. */
  plannerIds: string[] | null;
  action: NoteActionId | null;
  stem: StemFormId | null;
  stemColor?: string | null;
  stemFont?: string | null;
  bloom?: boolean;
  important?: boolean;
  kind?: "gap" | "excerpt";
  gapId?: string;
  gapLabel?: string;
  [key: string]: unknown;
}

export const NOTE_CATEGORIES: readonly { id: NoteCategoryId; label: string; color: string }[] = [
  { id: "central", label: "Central", color: "#d97706" },
  { id: "subplot", label: "Subplot", color: "#7c3aed" },
  { id: "character", label: "Character", color: "#2563eb" },
  { id: "theme", label: "Theme", color: "#0d9488" },
  { id: "structure", label: "Structure", color: "#475569" },
];

export const NOTE_ACTIONS: readonly { id: NoteActionId; label: string; color: string; hint: string }[] = [
  { id: "fix", label: "Task", color: "#9d6638", hint: "Something needs doing here" },
  { id: "rewrite", label: "Rewrite", color: "#1d3866", hint: "This section needs redoing" },
  { id: "name", label: "Name", color: "#ec4899", hint: "A placeholder needs a name" },
  { id: "research", label: "Research", color: "#9b0f06", hint: "Need a fact before this can be finished" },
  { id: "continuity", label: "Continuity", color: "#1ec1cb", hint: "Check this against something else" },
  { id: "cut", label: "Cut?", color: "#dd5e3f", hint: "Candidate for deletion" },
];

/** How tasks are drawn, on the light and the dark theme. */
export const ACTION_ACCENT = {
  light: { bar: "#dc2626", background: "#fef2f2", text: "#7f1d1d" },
  dark: { bar: "#f87171", background: "#4c1d1d", text: "#ffffff" },
} as const;

export const STEM_FORMS: readonly { id: StemFormId; label: string; hint: string }[] = [
  { id: "line", label: "Line", hint: "Untyped. Just a line worth keeping." },
  { id: "dialogue", label: "Dialogue", hint: "Something a character says." },
  { id: "action", label: "Action", hint: "Something a character does. A gesture, a piece of behaviour." },
  { id: "description", label: "Description", hint: "The world. A place, an object, a texture." },
  { id: "idea", label: "Idea", hint: "Not prose yet. A concept, a what-if." },
];

const CATEGORY_IDS = new Set<string>(NOTE_CATEGORIES.map((c) => c.id));
const ACTION_IDS = new Set<string>(NOTE_ACTIONS.map((a) => a.id));
const STEM_IDS = new Set<string>(STEM_FORMS.map((s) => s.id));

const int = (v: unknown): number | null => (typeof v === "number" && Number.isInteger(v) && v >= 0 ? v : null);
const str = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);
const names = (v: unknown): string[] => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string" && x !== "") : []);

/** True when a stored note is a stem (older files wrote `true` for a line). */
export function isStem(note: { stem?: unknown }): boolean {
  return note.stem !== null && note.stem !== undefined && note.stem !== false && note.stem !== "";
}

/** The panel list a note belongs to: stems, else tasks, else notes. */
export function noteArea(note: { stem?: unknown; action?: unknown }): NoteArea {
  if (isStem(note)) return "stems";
  return note.action !== null && note.action !== undefined && note.action !== "" ? "actions" : "notes";
}

/** A fresh note id: "pn-", the time in milliseconds, "-", four random base-36 characters. */
export function newNoteId(now: number = Date.now(), random: () => number = Math.random): string {
  let tail = "";
  while (tail.length < 4) tail += Math.floor(random() * 36).toString(36);
  return `pn-${now}-${tail}`;
}

/** Where a new note is pinned: a slot (and stack position), or nowhere. */
export interface NotePlace {
  slot: number | null;
  stack: number | null;
}

/** An empty note, pinned to the card at `place` of `boardId` and listed on that board. */
export function makeBeatNote(
  place: NotePlace,
  cardUid: string | null,
  boardId: string,
  now: number = Date.now(),
  random: () => number = Math.random,
): StickyNote {
  const slot = int(place.slot);
  return {
    id: newNoteId(now, random),
    text: "",
    color: "yellow",
    category: null,
    chars: [],
    locations: null,
    arcs: null,
    done: false,
    createdAt: now,
    slotIndex: slot,
    stackPos: slot === null ? null : int(place.stack),
    cardUid: slot === null ? null : str(cardUid),
    boardId: slot === null ? null : boardId,
    plannerIds: [boardId],
    action: null,
    stem: null,
  };
}

/**
 * One stored note with its placement consistent for the board it is stored
 * on: an unpinned note has no stack position, uid or board; a pinned one
 * keeps what it has or takes this board; a note listed on no boards is listed
 * here, except a stem, which stays on every board; a stem carries no action.
 * Every other field is kept as it is.
 */
export function normaliseNote(raw: Record<string, unknown>, boardId: string): StickyNote {
  const out: Record<string, unknown> = { ...raw };
  const slot = int(raw.slotIndex);
  out.slotIndex = slot;
  out.stackPos = slot === null ? null : int(raw.stackPos);
  out.cardUid = slot === null ? null : str(raw.cardUid);
  out.boardId = slot === null ? null : (str(raw.boardId) ?? boardId);
  const stem = isStem(raw);
  const listed = names(raw.plannerIds);
  out.plannerIds = listed.length > 0 ? listed : stem ? null : [boardId];
  if (stem) out.action = null;
  return out as StickyNote;
}

/**
 * A stored note read for showing and editing: every field this version uses
 * of the type it expects (older or odd values become the empty value; an
 * older stem flag without a form is a line), the placement as `normaliseNote`
 * makes it. Fields it does not know are kept.
 */
export function readNote(raw: Record<string, unknown>, boardId: string): StickyNote {
  const out: Record<string, unknown> = { ...normaliseNote(raw, boardId) };
  out.id = str(raw.id) ?? "";
  out.text = typeof raw.text === "string" ? raw.text : "";
  out.color = str(raw.color) ?? "yellow";
  out.category = typeof raw.category === "string" && CATEGORY_IDS.has(raw.category) ? raw.category : null;
  out.chars = names(raw.chars);
  out.locations = Array.isArray(raw.locations) ? names(raw.locations) : null;
  out.arcs = Array.isArray(raw.arcs) ? names(raw.arcs) : null;
  out.done = raw.done === true;
  out.createdAt = typeof raw.createdAt === "number" && Number.isFinite(raw.createdAt) ? raw.createdAt : 0;
  const stem = isStem(raw);
  out.stem = stem ? (typeof raw.stem === "string" && STEM_IDS.has(raw.stem) ? raw.stem : "line") : null;
  out.action = !stem && typeof raw.action === "string" && ACTION_IDS.has(raw.action) ? raw.action : null;
  return out as StickyNote;
}

/** The notes a board stores, each made whole for that board; entries that are not records are dropped. */
export function normaliseBoardNotes(board: Pick<Board, "id" | "stickyNotes">): StickyNote[] {
  const list = Array.isArray(board.stickyNotes) ? board.stickyNotes : [];
  return list.filter(isPlainObject).map((n) => normaliseNote(n, board.id));
}

/** The notes a board stores, each read whole (every field present) for showing and editing. */
export function readBoardNotes(board: Pick<Board, "id" | "stickyNotes">): StickyNote[] {
  const list = Array.isArray(board.stickyNotes) ? board.stickyNotes : [];
  return list.filter(isPlainObject).map((n) => readNote(n, board.id));
}

/** A note of the project with the board whose list stores it. */
export interface ProjectNote {
  note: StickyNote;
  /** The board whose `stickyNotes` holds the note. */
  storedOn: string;
}

/**
 * Every board's notes in board order, each read as `readNote` reads it. A note whose id was already
 * seen is dropped when its text is the same (the same note written twice),
 * else kept under "<id>-b<count so far>" so no note is lost. A note without
 * an id is named after its creation time.
 */
export function mergeProjectNotes(boards: readonly Pick<Board, "id" | "stickyNotes">[]): ProjectNote[] {
  const out: ProjectNote[] = [];
  const seen = new Map<string, string[]>();
  const ids = new Set<string>();
  for (const board of boards) {
    for (const stored of readBoardNotes(board)) {
      const note = stored.id === "" ? { ...stored, id: `pn-${stored.createdAt}` } : stored;
      const texts = seen.get(note.id);
      if (!texts) {
        seen.set(note.id, [note.text]);
        ids.add(note.id);
        out.push({ note, storedOn: board.id });
        continue;
      }
      if (texts.includes(note.text)) continue;
      texts.push(note.text);
      let k = texts.length - 1;
      let id = `${note.id}-b${k}`;
      while (ids.has(id)) id = `${note.id}-b${++k}`;
      ids.add(id);
      out.push({ note: { ...note, id }, storedOn: board.id });
    }
  }
  return out;
}

/** What happens to a note whose slot is removed. */
export type ReindexMode = "unlink" | "delete";

/**
 * Notes whose pins follow the slot map: a pinned note takes its slot's new
 * index; when its slot is gone it is unpinned, or dropped in "delete" mode.
 * With `boardId`, only notes pinned on that board move (the others point at
 * another board's slots).
 */
export function reindexNotes<N extends Record<string, unknown>>(
  notes: readonly N[],
  map: SlotMap,
  mode: ReindexMode,
  boardId?: string,
): N[] {
  const out: N[] = [];
  for (const note of notes) {
    const slot = note.slotIndex;
    if (typeof slot !== "number" || (boardId !== undefined && !noteAnchoredOn(note as { boardId?: string | null }, boardId))) {
      out.push(note);
      continue;
    }
    const next = map.to(slot);
    if (next === slot) out.push(note);
    else if (next !== null) out.push({ ...note, slotIndex: next });
    else if (mode === "unlink") out.push({ ...note, slotIndex: null, stackPos: null, cardUid: null });
  }
  return out;
}
