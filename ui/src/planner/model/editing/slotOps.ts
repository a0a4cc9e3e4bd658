// Editing single slots of the active board: inserting, clearing, removing,
// duplicating and placing cards. Each takes a page scope and returns the next
// one; slot references move through `permuteScope`.

import { newUuid } from "../../../kit/ids";
import { ORPHAN_SCENES, hasTrackTitles, slotCount, setField, type Board } from "../board";
import { BLANK_SCENE_CARD, type CardKind } from "../cardKinds";
import { clearSlot } from "../boardOperations";
import { chapterIndexOf, chaptersAtSlot, chaptersEmptiedBy } from "../chapterIndex";
import { duplicateSlot as duplicateSlotScope } from "../permuteSlots";
import { insertPermutation, removePermutation } from "../slotMap";
import { noteAnchoredOn } from "../notePlacement";
import { noteHasText } from "../../../writer/model";
import { arrayOf, hasCard, orphanTrack, permuteScope, trackByKey, trackOfSlot, type PageScope, type TrackKey } from "./pageScope";

/** Whether a new slot holds a Blank Scene Card or nothing. */
export type NewSlot = "blank" | "empty";

function setEntry(board: Board, field: string, slot: number, value: unknown, empty: unknown = null): Board {
  const arr = arrayOf(board, field, empty);
  arr[slot] = value;
  const out: Board = { ...board };
  setField(out, field, arr);
  return out;
}

/** The board with a new card of a kind (and a new uid) at an empty slot. */
export function withCardAt(board: Board, slot: number, kind: CardKind = BLANK_SCENE_CARD, uid: string = newUuid()): Board {
  let out = setEntry(board, "slotIds", slot, kind);
  out = setEntry(out, "slotUids", slot, uid);
  return setEntry(out, "slotModes", slot, "writing", "writing");
}

/** One empty slot (or a Blank Scene Card) inserted at `position`; every slot reference shifts. No undo push. */
export function insertEmptySlot(scope: PageScope, position: number, fill: NewSlot = "empty", newId: () => string = newUuid): PageScope {
  const n = slotCount(scope.board);
  const at = Math.min(n, Math.max(0, Math.trunc(position)));
  const moved = permuteScope(scope, insertPermutation(n, at), { actMarkers: "keep" });
  return fill === "blank" ? { ...moved, board: withCardAt(moved.board, at, BLANK_SCENE_CARD, newId()) } : moved;
}

function moveTrackKey(scope: PageScope, from: number, to: number): PageScope {
  const heights = scope.board.trackHeights;
  let board = scope.board;
  if (heights && String(from) in heights) {
    const next = { ...heights, [String(to)]: heights[String(from)] };
    delete next[String(from)];
    board = { ...board, trackHeights: next };
  }
  const collapsed = (scope.collapsedTracks ?? []).map((k) => (k === from ? to : k));
  const activeTrack = scope.activeTrack === from ? to : scope.activeTrack;
  return { ...scope, board, collapsedTracks: collapsed, activeTrack };
}

/** As `insertEmptySlot`, but when the slot after the new one starts a track, its title moves onto the new slot. */
export function insertSlotTakingTitle(
  scope: PageScope,
  position: number,
  fill: NewSlot = "empty",
  newId: () => string = newUuid,
): PageScope {
  const inserted = insertEmptySlot(scope, position, fill, newId);
  const at = Math.min(slotCount(scope.board), Math.max(0, Math.trunc(position)));
  const titles = arrayOf(inserted.board, "chapterTitles") as (string | null)[];
  const next = titles[at + 1];
  if (typeof next !== "string") return inserted;
  titles[at] = next;
  titles[at + 1] = null;
  return moveTrackKey({ ...inserted, board: { ...inserted.board, chapterTitles: titles } }, at + 1, at);
}

/** A slot (or a Blank Scene Card) appended to a track, else to the board; the track becomes active unless asked not to. */
export function addSlotToTrack(
  scope: PageScope,
  key: TrackKey | null,
  fill: NewSlot = "empty",
  keepActive = false,
  newId: () => string = newUuid,
): PageScope {
  const track = trackByKey(scope.board, key);
  const n = slotCount(scope.board);
  const at = track ? track.slots[track.slots.length - 1] + 1 : n;
  const out = insertEmptySlot(scope, at, fill, newId);
  if (keepActive || !track) return out;
  const after = trackOfSlot(out.board, at);
  return { ...out, activeTrack: after ? after.heightKey : out.activeTrack };
}

/**
 * A card of `kind` (a Blank Scene Card unless told) at the end of a track's
 * cards: into the first empty slot after its last card, else a new slot at its end.
 */
export function addCardToTrack(
  scope: PageScope,
  key: TrackKey | null,
  newId: () => string = newUuid,
  kind: CardKind = BLANK_SCENE_CARD,
): PageScope {
  const track = trackByKey(scope.board, key);
  let lastCard = -1;
  track?.slots.forEach((s, i) => {
    if (hasCard(scope.board, s)) lastCard = i;
  });
  const free = track?.slots.slice(lastCard + 1).find((s) => !hasCard(scope.board, s));
  if (track && free !== undefined) {
    return { ...scope, board: withCardAt(scope.board, free, kind, newId()), activeTrack: track.heightKey, currentSlot: free };
  }
  if (kind === BLANK_SCENE_CARD) return addSlotToTrack(scope, key, "blank", false, newId);
  const at = track ? track.slots[track.slots.length - 1] + 1 : slotCount(scope.board);
  const out = addSlotToTrack(scope, key, "empty", false, newId);
  return { ...out, board: withCardAt(out.board, at, kind, newId()) };
}

/** Menu "add-beat-before": a Blank Scene Card before the current card, else after the active track's title, else at the end. */
export function addBeatBefore(scope: PageScope, newId: () => string = newUuid): PageScope {
  const s = scope.currentSlot;
  if (s !== null && s >= 0 && s < slotCount(scope.board)) {
    // Taking the title keeps the new beat in the current card's track when that card opens it.
    const out = insertSlotTakingTitle(scope, s, "blank", newId);
    return { ...out, currentSlot: s };
  }
  const track = trackByKey(scope.board, scope.activeTrack);
  if (track) {
    const at = track.slots[0] + 1;
    return { ...insertEmptySlot(scope, at, "blank", newId), currentSlot: at };
  }
  const n = slotCount(scope.board);
  return { ...insertEmptySlot(scope, n, "blank", newId), currentSlot: n };
}

/** Menu "add-beat-after": a Blank Scene Card after the current card, else at the end of the active track, else of the board. */
export function addBeatAfter(scope: PageScope, newId: () => string = newUuid): PageScope {
  const s = scope.currentSlot;
  if (s !== null && s >= 0 && s < slotCount(scope.board)) {
    return { ...insertEmptySlot(scope, s + 1, "blank", newId), currentSlot: s + 1 };
  }
  const track = trackByKey(scope.board, scope.activeTrack);
  const at = track ? track.slots[track.slots.length - 1] + 1 : slotCount(scope.board);
  return { ...addSlotToTrack(scope, track ? track.heightKey : null, "blank", true, newId), currentSlot: at };
}

/** Adds a slot after the last slot of Orphan Scenes, creating the track (at slot 0 on a titled board, else at the end). */
export function addOrphanSlot(
  scope: PageScope,
  fill: NewSlot = "empty",
  newId: () => string = newUuid,
): { scope: PageScope; slot: number } {
  const orphan = orphanTrack(scope.board);
  if (orphan) {
    const at = orphan.slots[orphan.slots.length - 1] + 1;
    return { scope: insertEmptySlot(scope, at, fill, newId), slot: at };
  }
  const at = hasTrackTitles(scope.board) ? 0 : slotCount(scope.board);
  const inserted = insertEmptySlot(scope, at, fill, newId);
  const titles = arrayOf(inserted.board, "chapterTitles") as (string | null)[];
  titles[at] = ORPHAN_SCENES;
  return { scope: { ...inserted, board: { ...inserted.board, chapterTitles: titles } }, slot: at };
}

/** Whether a quick note is pinned to a slot of the active board. */
export function noteIsAt(note: Record<string, unknown>, boardId: string, slot: number): boolean {
  return noteAnchoredOn(note as { boardId?: string | null }, boardId) && note.slotIndex === slot;
}

function unlinkNote(note: Record<string, unknown>): Record<string, unknown> {
  return { ...note, slotIndex: null, stackPos: null, cardUid: null };
}

/** What happens to the quick notes pinned to a slot whose card goes. */
export type PinnedNotes = "keep" | "delete";

/** A slot emptied in place: every field but the track title, the chapters only it carried, its pinned notes unlinked or deleted. */
export function clearSlotContent(scope: PageScope, slot: number, notes: PinnedNotes = "keep"): PageScope {
  const board = scope.board;
  if (slot < 0 || slot >= slotCount(board)) return scope;
  const index = chapterIndexOf(board);
  const had = chaptersAtSlot(index, slot, null);
  let next = clearSlot(board, slot);
  next = setEntry(next, "slotModes", slot, "writing", "writing");
  const emptied = chaptersEmptiedBy(chapterIndexOf(next), had);
  if (emptied.length > 0 && next.chapterOrder) next = { ...next, chapterOrder: next.chapterOrder.filter((c) => !emptied.includes(c)) };
  let collapsed = (scope.collapsedTracks ?? []).filter((k) => k !== slot);
  const orphan = orphanTrack(board);
  if (orphan && orphan.slots.includes(slot) && hasCard(board, slot)) {
    const cards = orphan.slots.filter((s) => hasCard(board, s)).length;
    if (cards <= 1 && !collapsed.includes(orphan.heightKey)) collapsed = [...collapsed, orphan.heightKey];
  }
  const sticky = (scope.stickyNotes ?? []).flatMap((n) => {
    if (!noteIsAt(n, board.id, slot)) return [n];
    return notes === "keep" ? [unlinkNote(n)] : [];
  });
  return {
    ...scope,
    board: next,
    stickyNotes: sticky,
    collapsedTracks: collapsed,
    expandedSlots: scope.expandedSlots.filter((s) => s !== slot),
  };
}

/**
 * A slot position deleted. The only slot of Orphan Scenes only collapses that
 * track; the only slot of any other track stays. When the slot starts a track,
 * its title moves to the next slot.
 */
export function removeSlot(scope: PageScope, slot: number): PageScope {
  const board = scope.board;
  const n = slotCount(board);
  if (slot < 0 || slot >= n) return scope;
  const track = trackOfSlot(board, slot);
  if (track && track.slots.length === 1) {
    if (track.title === ORPHAN_SCENES) {
      const collapsed = scope.collapsedTracks ?? [];
      return collapsed.includes(track.heightKey) ? scope : { ...scope, collapsedTracks: [...collapsed, track.heightKey] };
    }
    return scope;
  }
  let working = scope;
  const titles = arrayOf(board, "chapterTitles") as (string | null)[];
  if (typeof titles[slot] === "string" && slot + 1 < n && typeof titles[slot + 1] !== "string") {
    titles[slot + 1] = titles[slot];
    titles[slot] = null;
    working = moveTrackKey({ ...scope, board: { ...board, chapterTitles: titles } }, slot, slot + 1);
  }
  return permuteScope(working, removePermutation(n, slot), { actMarkers: "keep" });
}

/** A card deleted from its track: its slot emptied, then removed (one undo step for both). */
export function deleteCard(scope: PageScope, slot: number, notes: PinnedNotes = "keep"): PageScope {
  return removeSlot(clearSlotContent(scope, slot, notes), slot);
}

/** A copy of a slot inserted after it (new uids, " (copy)", prose without beat id); act markers after it move on. */
export function duplicateSlotOnPage(scope: PageScope, slot: number, newId: () => string = newUuid): PageScope {
  if (!hasCard(scope.board, slot)) return scope;
  const n = slotCount(scope.board);
  // The model's copy moves the board references; the page's own state follows the same insertion.
  const moved = permuteScope(scope, insertPermutation(n, slot + 1), { actMarkers: "carry" });
  const copied = duplicateSlotScope(scope, slot, newId);
  return { ...moved, ...copied, activeTrack: moved.activeTrack, currentSlot: slot + 1, expandedSlots: moved.expandedSlots } as PageScope;
}

/** What deleting a card must ask first. */
export type DeleteQuestion =
  { kind: "pinned"; notes: number; stems: number } | { kind: "writing"; title: string | null } | { kind: "none" };

function textOf(v: unknown): boolean {
  return typeof v === "string" && v.trim() !== "";
}

/** Whether deleting the card at a slot asks about pinned notes, asks because it holds writing, or deletes at once. */
export function deleteQuestion(scope: PageScope, slot: number): DeleteQuestion {
  const board = scope.board;
  const pinned = (scope.stickyNotes ?? []).filter((n) => noteIsAt(n, board.id, slot));
  if (pinned.length > 0) {
    const stems = pinned.filter((n) => n.stem !== null && n.stem !== undefined && n.stem !== false).length;
    return { kind: "pinned", notes: pinned.length - stems, stems };
  }
  const title = board.titles?.[slot];
  const stackTitles = (board.stackTitles as unknown[] | undefined)?.[slot];
  const stackNotes = (board.stackNotes as unknown[] | undefined)?.[slot];
  const writing =
    textOf(title) ||
    textOf((board.slotSynopses as unknown[] | undefined)?.[slot]) ||
    noteHasText(board.notes?.[slot] ?? null) ||
    (Array.isArray(stackTitles) && stackTitles.some(textOf)) ||
    (Array.isArray(stackNotes) && stackNotes.some((x) => typeof x === "string" && noteHasText(x)));
  if (writing) return { kind: "writing", title: textOf(title) ? (title as string) : null };
  return { kind: "none" };
}

/** The first of `slots` without a card, or -1. */
function firstEmpty(board: Board, slots: readonly number[]): number {
  for (const s of slots) if (!hasCard(board, s)) return s;
  return -1;
}

/** A card put into the first empty slot of the board, else into a new slot at its end; answers the slot. */
export function placeCardInFirstEmpty(scope: PageScope, kind: CardKind, newId: () => string = newUuid): { scope: PageScope; slot: number } {
  const n = slotCount(scope.board);
  const all = Array.from({ length: n }, (_, i) => i);
  const s = firstEmpty(scope.board, all);
  if (s >= 0) return { scope: { ...scope, board: withCardAt(scope.board, s, kind, newId()) }, slot: s };
  const out = insertEmptySlot(scope, n, "empty", newId);
  return { scope: { ...out, board: withCardAt(out.board, n, kind, newId()) }, slot: n };
}

/** A card put into the first empty slot of the active track that is not its title slot, else as `placeCardInFirstEmpty`. */
export function placeCardInActiveTrack(
  scope: PageScope,
  kind: CardKind,
  newId: () => string = newUuid,
): { scope: PageScope; slot: number } {
  const track = trackByKey(scope.board, scope.activeTrack);
  if (track) {
    const s = firstEmpty(scope.board, track.key === null ? track.slots : track.slots.slice(1));
    if (s >= 0) return { scope: { ...scope, board: withCardAt(scope.board, s, kind, newId()) }, slot: s };
  }
  return placeCardInFirstEmpty(scope, kind, newId);
}

/** What a new scene in Orphan Scenes is made from. */
export interface OrphanSceneInput {
  name: string;
  premise: string;
  chars?: readonly string[];
  linkType?: string;
  noteTag?: string | null;
  color?: string | null;
  date?: string | null;
}

const LINK_COLORS: Readonly<Record<string, string>> = {
  clash: "#ef4444",
  complement: "#22c55e",
  mirror: "#8b5cf6",
  trigger: "#f59e0b",
};

/** A new Blank Scene Card in Orphan Scenes, built from a name and a premise; answers its slot. */
export function addOrphanScene(
  scope: PageScope,
  input: OrphanSceneInput,
  newId: () => string = newUuid,
): { scope: PageScope; slot: number } {
  let working = scope;
  let slot: number;
  const orphan = orphanTrack(scope.board);
  const empty = orphan ? firstEmpty(scope.board, orphan.slots) : -1;
  if (orphan && empty >= 0) {
    slot = empty;
    working = { ...working, collapsedTracks: (working.collapsedTracks ?? []).filter((k) => k !== orphan.heightKey) };
  } else {
    const added = addOrphanSlot(working, "empty", newId);
    working = added.scope;
    slot = added.slot;
  }
  const premise = input.premise.replace(/\s*\n\s*/g, " ").trim();
  const tag = input.noteTag ?? `[CMM: ${input.linkType ?? "scene"}]`;
  const note = input.premise.trim() === "" ? tag : `${input.premise.trim()}\n\n${tag}`;
  let board = withCardAt(working.board, slot, BLANK_SCENE_CARD, newId());
  board = setEntry(board, "titles", slot, input.name);
  board = setEntry(board, "slotSynopses", slot, premise.slice(0, 200) || null);
  board = setEntry(board, "notes", slot, note);
  board = setEntry(board, "sceneChars", slot, input.chars && input.chars.length > 0 ? [...input.chars] : null);
  board = setEntry(board, "statuses", slot, "draft1");
  board = setEntry(board, "sceneColors", slot, input.color ?? LINK_COLORS[input.linkType ?? ""] ?? "#6366f1");
  board = setEntry(board, "slotDateValues", slot, input.date ?? null);
  return { scope: { ...working, board }, slot };
}

/** The number of cards on a track: its slot cards plus every stacked card. */
export function trackCardCount(board: Board, slots: readonly number[]): number {
  let n = 0;
  for (const s of slots) {
    if (hasCard(board, s)) n++;
    const stack = board.slotStacks?.[s];
    if (Array.isArray(stack)) n += stack.filter((k) => k !== null && k !== undefined).length;
  }
  return n;
}
