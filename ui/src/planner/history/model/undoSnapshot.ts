// What undo keeps of the active board's page state: every per-slot array,
// the chapter, act, structure and marker records, the board's quick notes,
// the arcs and the page's own slot-keyed state, as field copies (a snapshot)
// or taken from the unchanged state of before the step. Clear All adds the
// whole project record as text, so its undo brings back every board.

import type { Board } from "../../model/board";
import type { CardKind } from "../../model/cardKinds";
import { cloneJson } from "../../../kit/json";
import { slotCount, setField } from "../../model/board";
import { PER_SLOT_FIELDS, type PerSlotUndoKey } from "../../model/perSlotFields";
import type { ArcLists } from "../../model/arcSlotRefs";
import type { QuickNote } from "../../model/quickNoteSlotRefs";
import { normaliseBoardNotes } from "../../model/stickyNotes";

/** The page state that undo copies and restores. */
export interface UndoPageState {
  /** The active board's live record. */
  board: Board;
  /** The quick notes shown on the active board. */
  stickyNotes: QuickNote[];
  arcs: ArcLists;
  /** The page's collapsed tracks, by track key. */
  collapsedChapters: number[];
  /** The project's chapter-to-act map. */
  chapterActMap: Record<string, string>;
  templateStartSlot: number | null;
}

/** A placed card as undo keeps it. */
export interface CardRef {
  id: CardKind;
  uid: string | null;
}

/** The per-slot fields of a step under their undo keys (the cards and stacks go as `slots` and `stackSlots`). */
type PerSlotUndoFields = { [K in Exclude<PerSlotUndoKey, "slots" | "stackSlots">]?: unknown[] };

/** One undo step. Fields absent from a snapshot are left as they are when it is restored. */
export interface UndoSnapshot extends PerSlotUndoFields {
  slots?: (CardRef | null)[];
  stackSlots?: (CardRef[] | null)[];
  chapterTitles?: unknown[];
  stickyNotes?: QuickNote[];
  chapterSlotOrder?: unknown;
  chapterBeatOrder?: unknown;
  chapterOrder?: unknown;
  chapterColorMap?: unknown;
  storyQuestions?: unknown[];
  plantPayoffs?: unknown[];
  knowledgeItems?: unknown[];
  collapsedChapters?: number[];
  trackHeights?: unknown;
  structureMarkers?: unknown;
  structureLabels?: unknown;
  structureArc?: unknown;
  storyMarkers?: unknown;
  actMarkers?: unknown;
  actLabels?: unknown;
  actZones?: unknown;
  actZoneBoundaries?: unknown;
  chapterActMap?: Record<string, string>;
  templateStartSlot?: number | null;
  /** The guide curve: a restored revision replaces it, so undoing the restore must bring it back. */
  guideCurve?: unknown;
  /** The whole project record as JSON text (Clear All). */
  project?: string;
  /**
   * Board fields the board did not have when the step was taken. An edit in
   * between may add them (a restored revision writes a chapter order and a
   * guide curve), so the undo takes them away again.
   */
  absentFields?: string[];
}

// The board-level fields a step keeps, each under its own name.
const BOARD_LEVEL_FIELDS = [
  "chapterTitles",
  "chapterSlotOrder",
  "chapterBeatOrder",
  "chapterOrder",
  "chapterColorMap",
  "trackHeights",
  "structureMarkers",
  "structureLabels",
  "structureArc",
  "storyMarkers",
  "actMarkers",
  "actLabels",
  "actZones",
  "actZoneBoundaries",
  "guideCurve",
] as const satisfies readonly (keyof UndoSnapshot)[];

/**
 * Snapshot name → board field, for every board field a step keeps apart from
 * the cards and stacks: the per-slot fields under their undo keys, then the
 * board-level ones.
 */
export const UNDO_BOARD_FIELDS: readonly (readonly [keyof UndoSnapshot, string])[] = Object.freeze([
  ...PER_SLOT_FIELDS.filter((f) => f.undo !== "slots" && f.undo !== "stackSlots").map((f) => [f.undo, f.name] as const),
  ...BOARD_LEVEL_FIELDS.map((f) => [f, f] as const),
]);

function cardsOf(board: Board): (CardRef | null)[] {
  const uids = board.slotUids ?? [];
  return (board.slotIds ?? []).map((id, i) => (id === null || id === undefined ? null : { id, uid: uids[i] ?? null }));
}

function stackCardsOf(board: Board): (CardRef[] | null)[] {
  const n = slotCount(board);
  const kinds = board.slotStacks ?? [];
  const uids = board.stackUids ?? [];
  const out: (CardRef[] | null)[] = [];
  for (let i = 0; i < n; i++) {
    const k = kinds[i];
    out.push(Array.isArray(k) ? k.map((id, j) => ({ id, uid: uids[i]?.[j] ?? null })) : null);
  }
  return out;
}

function snapshotOf(state: UndoPageState, copy: <T>(value: T) => T): UndoSnapshot {
  const snap: UndoSnapshot = { slots: cardsOf(state.board), stackSlots: stackCardsOf(state.board) };
  const record = snap as Record<string, unknown>;
  for (const [key, field] of UNDO_BOARD_FIELDS) {
    const v = state.board[field];
    if (v !== undefined) record[key] = copy(v);
  }
  snap.guideCurve = copy(state.board.guideCurve ?? null);
  const absent = UNDO_BOARD_FIELDS.map(([, field]) => field).filter((field) => state.board[field] === undefined);
  if (absent.length > 0) snap.absentFields = absent;
  snap.stickyNotes = copy(state.stickyNotes);
  snap.storyQuestions = copy(state.arcs.storyQuestions);
  snap.plantPayoffs = copy(state.arcs.plantPayoffs);
  snap.knowledgeItems = copy(state.arcs.knowledgeItems);
  snap.collapsedChapters = [...state.collapsedChapters];
  snap.chapterActMap = { ...state.chapterActMap };
  snap.templateStartSlot = state.templateStartSlot;
  return snap;
}

/** A copy of the page state as one undo step. */
export function takeUndoSnapshot(state: UndoPageState): UndoSnapshot {
  return snapshotOf(state, cloneJson);
}

/**
 * `current` with everything a step keeps taken from `previous`, the page state
 * before the step, which must not have changed since (as boards never do):
 * what `applyUndoSnapshot` does with a snapshot taken of it then.
 */
export function restoreUndoPageState(current: UndoPageState, previous: UndoPageState): UndoPageState {
  return applyUndoSnapshot(
    current,
    snapshotOf(previous, (v) => v),
  );
}

/** Quick notes with their card anchors made consistent for the board they are stored on. */
export function normaliseNoteAnchors(notes: readonly QuickNote[], boardId: string): QuickNote[] {
  return normaliseBoardNotes({ id: boardId, stickyNotes: notes as QuickNote[] });
}

/** The page state with every field the snapshot holds set back; fields it lacks stay as they are. */
export function applyUndoSnapshot(state: UndoPageState, snap: UndoSnapshot): UndoPageState {
  const board: Board = { ...state.board };
  if (snap.slots) {
    board.slotIds = snap.slots.map((c) => (c ? c.id : null));
    board.slotUids = snap.slots.map((c) => (c ? c.uid : null));
  }
  if (snap.stackSlots) {
    board.slotStacks = snap.stackSlots.map((list) => (list ? list.map((c) => c.id) : null));
    board.stackUids = snap.stackSlots.map((list) => (list ? list.map((c) => c.uid) : null));
  }
  const record = snap as Record<string, unknown>;
  for (const [key, field] of UNDO_BOARD_FIELDS) {
    if (record[key] === undefined) continue;
    // No curve then and none now: the record stays without the field.
    if (key === "guideCurve" && record[key] === null && state.board.guideCurve === undefined) continue;
    setField(board, field, cloneJson(record[key]));
  }
  const known = new Set(UNDO_BOARD_FIELDS.map(([, field]) => field));
  for (const field of snap.absentFields ?? []) if (known.has(field)) delete (board as Record<string, unknown>)[field];
  const arcsKept = !snap.storyQuestions && !snap.plantPayoffs && !snap.knowledgeItems;
  return {
    board,
    stickyNotes: snap.stickyNotes ? normaliseNoteAnchors(cloneJson(snap.stickyNotes), board.id) : state.stickyNotes,
    arcs: arcsKept
      ? state.arcs
      : {
          storyQuestions: snap.storyQuestions ? (cloneJson(snap.storyQuestions) as ArcLists["storyQuestions"]) : state.arcs.storyQuestions,
          plantPayoffs: snap.plantPayoffs ? (cloneJson(snap.plantPayoffs) as ArcLists["plantPayoffs"]) : state.arcs.plantPayoffs,
          knowledgeItems: snap.knowledgeItems ? (cloneJson(snap.knowledgeItems) as ArcLists["knowledgeItems"]) : state.arcs.knowledgeItems,
        },
    collapsedChapters: snap.collapsedChapters ? [...snap.collapsedChapters] : state.collapsedChapters,
    chapterActMap: snap.chapterActMap ? { ...snap.chapterActMap } : state.chapterActMap,
    templateStartSlot: "templateStartSlot" in snap ? (snap.templateStartSlot ?? null) : state.templateStartSlot,
  };
}
