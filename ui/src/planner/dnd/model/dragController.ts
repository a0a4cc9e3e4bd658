// The page's drag state from drag start to drop or drag end, and the road of
// a drop: take the source, ask what must be asked, then hand the page one
// change to apply after its undo snapshot.

import type { Board } from "../../model/board";
import type { SlotScope } from "../../model/slotMap";
import type { ChapterChangeQuestion } from "../../model/chapterChangeQuestion";
import { resolveDrop, type DropContext } from "./resolveDrop";
import { dropStoryMarker, type MarkerDrag, type MarkerLook } from "./storyMarkers";
import type { DragSource, DropOutcome, DropTarget } from "./dragTypes";

/** How long after a drag ends a search result's drag still counts as in progress. */
export const SEARCH_DRAG_LINGER_MS = 300;

/** What the drag state shows. */
export interface DragState {
  readonly source: DragSource | null;
  readonly overSlot: number | null;
  readonly overGap: number | null;
  readonly marker: MarkerDrag | null;
  /** True while a search result is dragged, and for a moment after. */
  readonly searchDrag: boolean;
}

/** What the controller needs from the page. */
export interface DragHost {
  getScope(): SlotScope;
  dropContext(): DropContext;
  /** Pushes one undo snapshot, then takes the outcome's scope, selection and cached card. */
  apply(outcome: Extract<DropOutcome, { kind: "changed" }>): void;
  /** Pushes one undo snapshot, then takes the board with the moved or new marker. */
  applyMarker(board: Board, markerId: string, created: boolean): void;
  /** A card from another board was dropped: the page opens its placement question. */
  placeTransit?(outcome: Extract<DropOutcome, { kind: "transit" }>): void;
  confirmChapters?(question: ChapterChangeQuestion): Promise<boolean>;
  confirmNoteMove?(noteId: string): Promise<boolean>;
  markerLook(): MarkerLook;
  now(): number;
  onDragEnd?(): void;
  setTimer?(fn: () => void, ms: number): unknown;
  clearTimer?(handle: unknown): void;
}

const IDLE: DragState = { source: null, overSlot: null, overGap: null, marker: null, searchDrag: false };

/** The drag state of one board page. */
export class BoardDragController {
  private stateValue: DragState = IDLE;
  private readonly listeners = new Set<() => void>();
  private searchTimer: unknown = null;
  private readonly host: DragHost;

  constructor(host: DragHost) {
    this.host = host;
  }

  get state(): DragState {
    return this.stateValue;
  }

  /** Calls `fn` after every change of the state; returns the unsubscribe function. */
  subscribe(fn: () => void): () => void {
    this.listeners.add(fn);
    return () => this.listeners.delete(fn);
  }

  private set(patch: Partial<DragState>): void {
    const next = { ...this.stateValue, ...patch };
    const same = (Object.keys(patch) as (keyof DragState)[]).every((k) => this.stateValue[k] === next[k]);
    if (same) return;
    this.stateValue = next;
    for (const fn of [...this.listeners]) fn();
  }

  private cancelSearchTimer(): void {
    if (this.searchTimer !== null) {
      (this.host.clearTimer ?? clearTimeout)(this.searchTimer as ReturnType<typeof setTimeout>);
      this.searchTimer = null;
    }
  }

  /** A card drag starts. */
  begin(source: DragSource): void {
    this.cancelSearchTimer();
    this.set({ source, marker: null, overSlot: null, overGap: null, searchDrag: source.source === "search" || this.stateValue.searchDrag });
  }

  /** A story marker drag starts, or the mode that places a new marker. */
  beginMarker(marker: MarkerDrag): void {
    this.set({ marker, source: null, overSlot: null, overGap: null });
  }

  /** The slot under the pointer, or null. */
  hoverSlot(slot: number | null): void {
    this.set({ overSlot: slot, overGap: slot === null ? this.stateValue.overGap : null });
  }

  /** The gap under the pointer, or null. */
  hoverGap(gap: number | null): void {
    this.set({ overGap: gap, overSlot: gap === null ? this.stateValue.overSlot : null });
  }

  /** A drop on a target: places a marker when one is dragged, else runs the card drop. */
  async drop(target: DropTarget): Promise<DropOutcome> {
    const marker = this.stateValue.marker;
    const source = this.stateValue.source;
    this.set({ source: null, marker: null, overSlot: null, overGap: null });
    if (marker) {
      const position = target.kind === "slot" ? target.slot : target.gap;
      const placed = dropStoryMarker(this.host.getScope().board, marker, position, { now: this.host.now(), look: this.host.markerLook() });
      if (placed) this.host.applyMarker(placed.board, placed.markerId, marker.kind === "new");
      return { kind: "nothing" };
    }
    if (!source) return { kind: "nothing" };
    let confirmed: { chapters?: boolean; noteMove?: boolean } = {};
    // Each answer runs the drop again on the board as it is then.
    for (let round = 0; round < 3; round++) {
      const outcome = resolveDrop(this.host.getScope(), source, target, { ...this.host.dropContext(), confirmed });
      switch (outcome.kind) {
        case "changed":
          this.host.apply(outcome);
          return outcome;
        case "transit":
          this.host.placeTransit?.(outcome);
          return outcome;
        case "confirm-chapters": {
          const yes = this.host.confirmChapters ? await this.host.confirmChapters(outcome.question) : false;
          if (!yes) return { kind: "nothing" };
          confirmed = { ...confirmed, chapters: true };
          break;
        }
        case "confirm-note-move": {
          const yes = this.host.confirmNoteMove ? await this.host.confirmNoteMove(outcome.noteId) : false;
          if (!yes) return { kind: "nothing" };
          confirmed = { ...confirmed, noteMove: true };
          break;
        }
        case "nothing":
          return outcome;
      }
    }
    return { kind: "nothing" };
  }

  /** The drag ended (dropped or cancelled): everything is cleared; a search drag lingers briefly. */
  end(): void {
    const wasSearch = this.stateValue.searchDrag;
    this.set({ source: null, marker: null, overSlot: null, overGap: null });
    this.host.onDragEnd?.();
    if (wasSearch) {
      this.cancelSearchTimer();
      this.searchTimer = (this.host.setTimer ?? setTimeout)(() => {
        this.searchTimer = null;
        this.set({ searchDrag: false });
      }, SEARCH_DRAG_LINGER_MS);
    }
  }

  /** Stops the pending timer (the page unmounts). */
  dispose(): void {
    this.cancelSearchTimer();
    this.listeners.clear();
  }
}
