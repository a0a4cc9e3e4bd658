// Placing a card parked in the Card Dock on the active board: as a move (the
// card leaves its own board, its uid with it) or as a copy (fresh uids, prose
// without beat ids, so it starts versions of its own). The source board and
// the active board must differ.

import { cloneJson } from "../../../kit/json";
import { stripBeatIdMarker } from "../../../writer/model";
import {
  PER_SLOT_FIELDS,
  cardChapter,
  SLOT_SCOPE_FIELDS,
  chapterColor,
  chapterNames,
  clearSlot,
  dropChapterTag,
  followCards,
  noteAnchoredOn,
  payloadChapters,
  payloadUids,
  readStackEntry,
  removeStackCard,
  slotToStackEntries,
  stackEntryAsSlot,
  stackLength,
  takeSlot,
  withSlotValues,
  withStackEntries,
  withoutActs,
  type Board,
  type CardPayload,
  type PerSlotFieldName,
  type QuickNote,
  type StackEntry,
} from "../../model";
import { insertSlotTakingTitle } from "../../model/editing/slotOps";
import type { PageScope } from "../../model/editing/pageScope";
import type { TransitPlace } from "../../dnd";

/** Where the parked card sits on its own board. */
export interface TransitSource {
  board: Board;
  slot: number;
  stack: number | null;
}

/** How the writer chose to place it. */
export interface PlaceChoice {
  how: "move" | "copy";
  /** Join the active board's chapter of the same name; otherwise the card arrives without that chapter. */
  join: boolean;
}

/** What a placement did. */
export interface PlacedTransit {
  scope: PageScope;
  /** The source board after a move (the card taken off it), or null for a copy. */
  source: Board | null;
  /** Where the card landed on the active board. */
  landed: { slot: number; stack: number | null };
  /** The placed card's uid: its own after a move, the copy's new one after a copy. */
  uid: string;
}

function tag(v: unknown): string | null {
  return typeof v === "string" && v !== "" ? v : null;
}

/** A stacked card as a slot payload without a stack, with its chapter and that chapter's colour. */
function stackedPayload(board: Board, slot: number, j: number): CardPayload {
  const fields = {} as Record<PerSlotFieldName, unknown>;
  for (const f of PER_SLOT_FIELDS) fields[f.name] = f.empty;
  Object.assign(
    fields,
    stackEntryAsSlot(
      readStackEntry(board, slot, j),
      SLOT_SCOPE_FIELDS.map((f) => f.name),
    ),
  );
  const chapter = cardChapter(board, slot, j);
  fields.slotChapterTags = chapter;
  const chapterColors = chapter === null ? {} : { [chapter]: chapterColor(board, chapter) };
  return { fields, chapterColors };
}

/** The payload of the parked card as it is on its board. */
export function transitPayload(src: TransitSource): CardPayload | null {
  const { board, slot, stack } = src;
  if (slot < 0 || slot >= board.slotIds.length) return null;
  if (stack === null) {
    if (board.slotIds[slot] === null || board.slotIds[slot] === undefined) return null;
    const payload = takeSlot(board, slot);
    const own = tag(payload.fields.slotChapterTags);
    if (own !== null && !(own in payload.chapterColors)) payload.chapterColors[own] = chapterColor(board, own);
    return payload;
  }
  if (stack < 0 || stack >= stackLength(board, slot)) return null;
  return stackedPayload(board, slot, stack);
}

/** The payload of a copy: a new uid for the card and each stacked card, prose without the hidden beat ids. */
export function copyPayload(payload: CardPayload, newUid: () => string): CardPayload {
  const fields = cloneJson(payload.fields);
  if (tag(fields.slotUids) !== null) fields.slotUids = newUid();
  if (Array.isArray(fields.stackUids)) fields.stackUids = fields.stackUids.map(() => newUid());
  if (typeof fields.notes === "string") fields.notes = stripBeatIdMarker(fields.notes);
  if (Array.isArray(fields.stackNotes))
    fields.stackNotes = fields.stackNotes.map((n) => (typeof n === "string" ? stripBeatIdMarker(n) : n));
  return { fields, chapterColors: { ...payload.chapterColors } };
}

/** The chapter of the payload the active board already has (a join question), or null. */
export function chapterClash(payload: CardPayload, active: Board): string | null {
  const own = tag(payload.fields.slotChapterTags);
  return own !== null && chapterNames(active).includes(own) ? own : null;
}

function withChapters(board: Board, payload: CardPayload): Board {
  const order = [...(board.chapterOrder ?? [])];
  for (const c of payloadChapters(payload)) if (!order.includes(c)) order.push(c);
  const colors = { ...(board.chapterColorMap ?? {}) };
  let newColor = false;
  for (const [c, hex] of Object.entries(payload.chapterColors)) {
    if (!(c in colors)) {
      colors[c] = hex;
      newColor = true;
    }
  }
  return {
    ...board,
    ...(order.length > 0 || board.chapterOrder ? { chapterOrder: order } : {}),
    ...(newColor ? { chapterColorMap: colors } : {}),
  };
}

function slotValuesOf(payload: CardPayload): Partial<Record<PerSlotFieldName, unknown>> {
  const out: Partial<Record<PerSlotFieldName, unknown>> = {};
  for (const f of PER_SLOT_FIELDS) out[f.name] = payload.fields[f.name];
  return out;
}

function asStackEntries(payload: CardPayload): StackEntry[] {
  const lists = slotToStackEntries(payload);
  const n = (lists.slotStacks ?? []).length;
  const out: StackEntry[] = [];
  for (let j = 0; j < n; j++) {
    const e: StackEntry = {};
    for (const [name, list] of Object.entries(lists) as [PerSlotFieldName, unknown[]][]) e[name] = list[j] ?? null;
    out.push(e);
  }
  return out;
}

/** The active scope with the payload written at the place: into a stack, a new slot at a gap, or over an empty cell. */
function writeAt(
  scope: PageScope,
  payload: CardPayload,
  place: TransitPlace,
): { scope: PageScope; landed: { slot: number; stack: number | null } } {
  const board = scope.board;
  if (place.target === "stack") {
    const at = Math.min(stackLength(board, place.slot), Math.max(0, place.position));
    const next = withStackEntries(withChapters(board, payload), place.slot, at, asStackEntries(payload));
    return { scope: { ...scope, ...followCards({ ...scope, board: next }, board) }, landed: { slot: place.slot, stack: at } };
  }
  if (place.target === "gap") {
    const inserted = insertSlotTakingTitle(scope, place.gap);
    const at = Math.min(board.slotIds.length, Math.max(0, Math.trunc(place.gap)));
    const next = withSlotValues(withChapters(inserted.board, payload), at, slotValuesOf(payload));
    return { scope: { ...inserted, board: next }, landed: { slot: at, stack: null } };
  }
  const next = withSlotValues(withChapters(board, payload), place.slot, slotValuesOf(payload));
  return { scope: { ...scope, board: next }, landed: { slot: place.slot, stack: null } };
}

function pinnedTo(note: QuickNote, src: TransitSource): boolean {
  if (!noteAnchoredOn(note as { boardId?: string | null }, src.board.id) || note.slotIndex !== src.slot) return false;
  const pos = typeof note.stackPos === "number" ? note.stackPos : null;
  return src.stack === null || pos === src.stack;
}

/** The source's notes of the moved card go to the active board at the card's new place; later stacked cards' notes shift down. */
function moveNotes(
  scope: PageScope,
  source: Board,
  src: TransitSource,
  landed: { slot: number; stack: number | null },
): { scope: PageScope; source: Board } {
  const notes = Array.isArray(source.stickyNotes) ? (source.stickyNotes as QuickNote[]) : [];
  const moving = notes.filter((n) => pinnedTo(n, src));
  if (moving.length === 0) return { scope, source };
  const staying = notes
    .filter((n) => !pinnedTo(n, src))
    .map((n) =>
      src.stack !== null && n.slotIndex === src.slot && typeof n.stackPos === "number" && n.stackPos > src.stack
        ? { ...n, stackPos: n.stackPos - 1 }
        : n,
    );
  const arrived = moving.map((n) => {
    const own = typeof n.stackPos === "number" && src.stack === null ? n.stackPos : null;
    const stackPos = landed.stack === null ? own : landed.stack + (own === null ? 0 : own + 1);
    return { ...n, slotIndex: landed.slot, stackPos, boardId: scope.board.id, plannerIds: [scope.board.id] };
  });
  return { scope: { ...scope, stickyNotes: [...(scope.stickyNotes ?? []), ...arrived] }, source: { ...source, stickyNotes: staying } };
}

/** The placement of the parked card, or null when there is nothing to place (same board, card gone). */
export function placeTransit(
  scope: PageScope,
  src: TransitSource,
  place: TransitPlace,
  choice: PlaceChoice,
  newUid: () => string,
): PlacedTransit | null {
  if (src.board.id === scope.board.id) return null;
  let payload = transitPayload(src);
  if (!payload) return null;
  payload = withoutActs(payload);
  const clash = chapterClash(payload, scope.board);
  if (clash !== null && !choice.join) payload = dropChapterTag(payload, clash);
  if (choice.how === "copy") payload = copyPayload(payload, newUid);
  const uid = payloadUids(payload)[0] ?? "";
  const written = writeAt(scope, payload, place);
  if (choice.how === "copy") return { scope: written.scope, source: null, landed: written.landed, uid };
  const emptied = src.stack === null ? clearSlot(src.board, src.slot) : removeStackCard(src.board, src.slot, src.stack);
  const moved = moveNotes(written.scope, emptied, src, written.landed);
  return { scope: moved.scope, source: moved.source, landed: written.landed, uid };
}
