// Undo keeps copies of the active board's page state: every per-slot array,
// the chapter, act, structure and marker records, the board's quick notes,
// the arcs and the page's own slot-keyed state. Clear All adds the whole
// project record as text, so its undo brings back every board.

import type { Board } from "../../model/board";
import type { CardKind } from "../../model/cardKinds";
import { cloneJson, isPlainObject } from "../../../kit/json";
import { slotCount, setField } from "../../model/board";
import type { ArcLists, QuickNote } from "../../model/slotMap";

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
  /** The project's story-date zones. */
  storyDateZones: unknown[];
  templateStartSlot: number | null;
}

/** A placed card as undo keeps it. */
export interface CardRef {
  id: CardKind;
  uid: string | null;
}

/** One undo step. Fields absent from a snapshot are left as they are when it is restored. */
export interface UndoSnapshot {
  slots?: (CardRef | null)[];
  stackSlots?: (CardRef[] | null)[];
  notes?: unknown[];
  titles?: unknown[];
  statuses?: unknown[];
  beatDescs?: unknown[];
  colors?: unknown[];
  purposes?: unknown[];
  chars?: unknown[];
  chapterTitles?: unknown[];
  stackTitles?: unknown[];
  stackNotes?: unknown[];
  stackStatuses?: unknown[];
  stackChars?: unknown[];
  stackColors?: unknown[];
  stickyNotes?: QuickNote[];
  slotChapterTags?: unknown[];
  stackChapterTags?: unknown[];
  chapterSlotOrder?: unknown;
  chapterBeatOrder?: unknown;
  chapterOrder?: unknown;
  chapterColorMap?: unknown;
  slotLocations?: unknown[];
  stackLocations?: unknown[];
  storyQuestions?: unknown[];
  plantPayoffs?: unknown[];
  knowledgeItems?: unknown[];
  collapsedChapters?: number[];
  trackHeights?: unknown;
  slotSynopses?: unknown[];
  stackPovChars?: unknown[];
  stackWordCounts?: unknown[];
  stackModes?: unknown[];
  stackPhotos?: unknown[];
  stackChapterExclude?: unknown[];
  stackDateValues?: unknown[];
  stackSynopses?: unknown[];
  stackBeatDescs?: unknown[];
  stackDates?: unknown[];
  slotModes?: unknown[];
  slotCharMotivations?: unknown[];
  slotPovChars?: unknown[];
  slotWordCounts?: unknown[];
  slotPhotos?: unknown[];
  slotDates?: unknown[];
  storyDateZones?: unknown[];
  slotDateValues?: unknown[];
  slotSwt?: unknown[];
  structureMarkers?: unknown;
  structureLabels?: unknown;
  structureArc?: unknown;
  storyMarkers?: unknown;
  actMarkers?: unknown;
  actLabels?: unknown;
  actZones?: unknown;
  actZoneBoundaries?: unknown;
  slotActTags?: unknown[];
  stackActTags?: unknown[];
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

/** Snapshot name → board field, for every board field kept under its own or a second name. */
const BOARD_FIELDS: readonly (readonly [keyof UndoSnapshot, string])[] = [
  ["notes", "notes"], ["titles", "titles"], ["statuses", "statuses"], ["beatDescs", "beatDescs"],
  ["colors", "sceneColors"], ["purposes", "scenePurposes"], ["chars", "sceneChars"], ["chapterTitles", "chapterTitles"],
  ["stackTitles", "stackTitles"], ["stackNotes", "stackNotes"], ["stackStatuses", "stackStatuses"],
  ["stackChars", "stackChars"], ["stackColors", "stackColors"], ["slotChapterTags", "slotChapterTags"],
  ["stackChapterTags", "stackChapterTags"], ["chapterSlotOrder", "chapterSlotOrder"], ["chapterBeatOrder", "chapterBeatOrder"],
  ["chapterOrder", "chapterOrder"], ["chapterColorMap", "chapterColorMap"], ["slotLocations", "slotLocations"],
  ["stackLocations", "stackLocations"], ["trackHeights", "trackHeights"], ["slotSynopses", "slotSynopses"],
  ["stackPovChars", "stackPovChars"], ["stackWordCounts", "stackWordCounts"], ["stackModes", "stackModes"],
  ["stackPhotos", "stackPhotos"], ["stackChapterExclude", "stackChapterExclude"], ["stackDateValues", "stackDateValues"],
  ["stackSynopses", "stackSynopses"], ["stackBeatDescs", "stackBeatDescs"], ["stackDates", "stackDates"],
  ["slotModes", "slotModes"], ["slotCharMotivations", "slotCharMotivations"], ["slotPovChars", "slotPovChars"],
  ["slotWordCounts", "slotWordCounts"], ["slotPhotos", "slotPhotos"], ["slotDates", "slotDates"],
  ["slotDateValues", "slotDateValues"], ["slotSwt", "slotSwt"], ["structureMarkers", "structureMarkers"],
  ["structureLabels", "structureLabels"], ["structureArc", "structureArc"], ["storyMarkers", "storyMarkers"],
  ["actMarkers", "actMarkers"], ["actLabels", "actLabels"], ["actZones", "actZones"],
  ["actZoneBoundaries", "actZoneBoundaries"], ["slotActTags", "slotActTags"], ["stackActTags", "stackActTags"],
  ["guideCurve", "guideCurve"],
];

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

/** A copy of the page state as one undo step. */
export function takeUndoSnapshot(state: UndoPageState): UndoSnapshot {
  const snap: UndoSnapshot = { slots: cardsOf(state.board), stackSlots: stackCardsOf(state.board) };
  const record = snap as Record<string, unknown>;
  for (const [key, field] of BOARD_FIELDS) {
    const v = state.board[field];
    if (v !== undefined) record[key] = cloneJson(v);
  }
  snap.guideCurve = cloneJson(state.board.guideCurve ?? null);
  const absent = BOARD_FIELDS.map(([, field]) => field).filter((field) => state.board[field] === undefined);
  if (absent.length > 0) snap.absentFields = absent;
  snap.stickyNotes = cloneJson(state.stickyNotes);
  snap.storyQuestions = cloneJson(state.arcs.storyQuestions);
  snap.plantPayoffs = cloneJson(state.arcs.plantPayoffs);
  snap.knowledgeItems = cloneJson(state.arcs.knowledgeItems);
  snap.collapsedChapters = [...state.collapsedChapters];
  snap.chapterActMap = { ...state.chapterActMap };
  snap.storyDateZones = cloneJson(state.storyDateZones);
  snap.templateStartSlot = state.templateStartSlot;
  return snap;
}

const int = (v: unknown): number | null => (typeof v === "number" && Number.isInteger(v) ? v : null);
const str = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);

/**
 * Quick notes with their card anchors made consistent: an unpinned note has
 * no stack position, uid or board; a pinned one keeps what it has or takes
 * this board; a note listed on no boards is listed here, except a stem,
 * which stays on every board; stems carry no action.
 */
export function normaliseNoteAnchors(notes: readonly QuickNote[], boardId: string): QuickNote[] {
  return notes.filter(isPlainObject).map((n) => {
    const out: QuickNote = { ...n };
    const slot = int(n.slotIndex);
    if (slot === null) {
      out.slotIndex = null;
      out.stackPos = null;
      out.cardUid = null;
      out.boardId = null;
    } else {
      out.stackPos = int(n.stackPos);
      out.cardUid = str(n.cardUid);
      out.boardId = str(n.boardId) ?? boardId;
    }
    const boards = Array.isArray(n.plannerIds) ? n.plannerIds.filter((b) => typeof b === "string" && b !== "") : [];
    out.plannerIds = boards.length > 0 ? boards : n.stem ? null : [boardId];
    if (n.stem) out.action = null;
    return out;
  });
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
  for (const [key, field] of BOARD_FIELDS) {
    if (record[key] === undefined) continue;
    // No curve then and none now: the record stays without the field.
    if (key === "guideCurve" && record[key] === null && state.board.guideCurve === undefined) continue;
    setField(board, field, cloneJson(record[key]));
  }
  const known = new Set(BOARD_FIELDS.map(([, field]) => field));
  for (const field of snap.absentFields ?? []) if (known.has(field)) delete (board as Record<string, unknown>)[field];
  const arcsKept = !snap.storyQuestions && !snap.plantPayoffs && !snap.knowledgeItems;
  return {
    board,
    stickyNotes: snap.stickyNotes ? normaliseNoteAnchors(cloneJson(snap.stickyNotes), board.id) : state.stickyNotes,
    arcs: arcsKept ? state.arcs : {
      storyQuestions: snap.storyQuestions ? (cloneJson(snap.storyQuestions) as ArcLists["storyQuestions"]) : state.arcs.storyQuestions,
      plantPayoffs: snap.plantPayoffs ? (cloneJson(snap.plantPayoffs) as ArcLists["plantPayoffs"]) : state.arcs.plantPayoffs,
      knowledgeItems: snap.knowledgeItems ? (cloneJson(snap.knowledgeItems) as ArcLists["knowledgeItems"]) : state.arcs.knowledgeItems,
    },
    collapsedChapters: snap.collapsedChapters ? [...snap.collapsedChapters] : state.collapsedChapters,
    chapterActMap: snap.chapterActMap ? { ...snap.chapterActMap } : state.chapterActMap,
    storyDateZones: snap.storyDateZones ? cloneJson(snap.storyDateZones) : state.storyDateZones,
    templateStartSlot: "templateStartSlot" in snap ? (snap.templateStartSlot ?? null) : state.templateStartSlot,
  };
}
