// What a drag carries and where it can land on the board.

import type { PlacedCard, TechniqueSummary } from "../../model/readBoardIntoPage";
import type { SlotScope } from "../../model/slotMap";
import type { ChapterChangeQuestion } from "../../model/chapterChangeQuestion";

/** The card in the Card Dock that lives on another board. */
export interface TransitRef {
  boardId: string;
  slot: number;
  stack: number | null;
  entryId: string;
}

/** The one source record a drag carries from its start to its drop or end. */
export type DragSource =
  | { source: "slot"; slotIndex: number; tech: PlacedCard | TechniqueSummary | null }
  | { source: "stack"; slotIndex: number; stackIndex: number; tech: PlacedCard | TechniqueSummary | null }
  | { source: "empty-slot"; slotIndex: number; tech: null }
  | { source: "fav"; tech: TechniqueSummary }
  | { source: "search"; tech: TechniqueSummary }
  | { source: "note"; tech: TechniqueSummary; noteId: string; noteUid: string }
  | { source: "transit"; tech: TechniqueSummary; transit: TransitRef };

/** The source kinds. */
export type DragSourceKind = DragSource["source"];

/** The drag effect each source allows: library search results are copied, everything else moves. */
export function dragEffectOf(kind: DragSourceKind): "copy" | "move" {
  return kind === "search" ? "copy" : "move";
}

/** True when the gap before slot `gap` is offered while `source` is dragged: never right beside the dragged slot. */
export function gapOffered(source: DragSource | null, gap: number): boolean {
  if (!source) return false;
  if (source.source === "slot" || source.source === "empty-slot") return gap !== source.slotIndex && gap !== source.slotIndex + 1;
  return true;
}

/** A drop on a slot (its card or empty cell, optionally at a stack position) or into the gap before a slot. */
export type DropTarget = { kind: "slot"; slot: number; stackPos?: number | null } | { kind: "gap"; gap: number; force?: boolean };

/** Where a card from another board is to be placed; the transit question takes it from here. */
export type TransitPlace =
  { target: "stack"; slot: number; position: number } | { target: "cell"; slot: number } | { target: "gap"; gap: number };

/** The card to select after a drop. */
export interface DropSelection {
  slot: number;
  stack: number | null;
  uid: string | null;
}

/** What a drop comes to. */
export type DropOutcome =
  | { kind: "nothing" }
  /** A card from another board: the page asks how to place it. */
  | { kind: "transit"; place: TransitPlace; transit: TransitRef; tech: TechniqueSummary }
  /** The writer is asked first; confirming runs the drop again with `confirmed.chapters`. */
  | { kind: "confirm-chapters"; question: ChapterChangeQuestion }
  /** The dragged note belongs to another card; confirming runs the drop again with `confirmed.noteMove`. */
  | { kind: "confirm-note-move"; noteId: string }
  /** The board changed: the page pushes one undo snapshot, then takes `scope`. */
  | { kind: "changed"; scope: SlotScope; select: DropSelection | null; cache: TechniqueSummary | null };
