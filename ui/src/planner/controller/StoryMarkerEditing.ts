// The controller's story markers: adding, renaming, restyling and removing
// them on the active board, and which marker's label is open for editing.

import { slotCount } from "../model/board";
import { dropStoryMarker } from "../dnd";
import { changeMarker, withLabel, withLook, type MarkerRef } from "../model/storyMarkerLanes";
import type { PlannerCore } from "./PlannerCore";

type MarkerLook = { color: string; style: "solid" | "faint" };

/** The marker commands over a controller's core, with the marker being edited. */
export class StoryMarkerEditing {
  private editing: string | null = null;
  private readonly listeners = new Set<() => void>();

  constructor(private readonly core: PlannerCore) {}

  /** The id of the marker whose label is open for editing, or null. */
  editingMarker(): string | null {
    return this.editing;
  }

  /** Listens for the marker being edited to change. */
  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  /** Opens a marker's label for editing, or closes the editor with null. */
  edit(id: string | null): void {
    if (this.editing === id) return;
    this.editing = id;
    for (const l of this.listeners) l();
  }

  /** A new marker after the board's last slot, in the look of the last one made, opened for editing (one undo step). */
  addAtEnd(look: MarkerLook, now: number): void {
    let id: string | null = null;
    this.core.apply((scope) => {
      const placed = dropStoryMarker(scope.board, { kind: "new" }, slotCount(scope.board), { now, look });
      if (!placed) return scope;
      id = placed.markerId;
      return { ...scope, board: placed.board };
    });
    if (id !== null) this.edit(id);
  }

  /** A marker's label as typed; an unchanged label takes no undo step. */
  rename(ref: MarkerRef, label: string): void {
    this.change(ref, withLabel(label));
  }

  /** A marker recoloured or restyled (one undo step when it changes). */
  restyle(ref: MarkerRef, look: { color?: string; style?: "solid" | "faint" }): void {
    this.change(ref, withLook(look));
  }

  /** A marker removed after an undo snapshot; its label editor closes. */
  remove(ref: MarkerRef): void {
    this.change(ref, () => null);
    if (ref.id !== null && this.editing === ref.id) this.edit(null);
  }

  private change(ref: MarkerRef, change: Parameters<typeof changeMarker>[2]): void {
    const board = this.core.board();
    // Nothing is pushed onto the undo stack for a change that changes nothing.
    if (!board || changeMarker(board, ref, change) === null) return;
    this.core.apply((scope) => {
      const next = changeMarker(scope.board, ref, change);
      return next ? { ...scope, board: next } : scope;
    });
  }
}
