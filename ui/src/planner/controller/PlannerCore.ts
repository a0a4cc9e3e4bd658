// What every part of the planner's controller shares: the page around it,
// the page state and the one road an edit takes to the session. The parts
// beside this file are functions over it, each for one kind of command.

import { newUuid } from "../../kit/ids";
import type { ProjectSession } from "../../project/session";
import type { RotateOptions } from "../../bridge";
import type { Board } from "../model/board";
import { readBoardIntoPage } from "../model/readBoardIntoPage";
import { boardOfScope, scopeOf, type PageScope, type TrackKey } from "../model/editing/pageScope";
import { ensureEmptySlots } from "../model/editing/trackOps";
import type { PlannerQuestion } from "../model/plannerQuestions";
import type { BeatWriterRequest } from "../../writer/model";
import type { ChapterChangeQuestion } from "../model/chapterChangeQuestion";
import type { ConflictRequest } from "../chapters";
import type { SlotScope } from "../model/slotMap";
import { readSlotScopeSources, writeSlotScopeSources } from "../model/slotScopeSources";
import { liveActiveBoard, liveBoards, type BoardsState } from "../model/liveBoards";
import type { DropSelection } from "../dnd";
import { pageStateAfterDrop } from "./dropPageState";

/** What the page may use of the session beyond its contract; each is optional and its controls hide without it. */
export interface PlannerSession extends ProjectSession {
  /** Edits a board that is not the active one (sending cards to another board). */
  updateBoard?(boardId: string, edit: (board: Board) => Board): void;
  /** Appends a board after the others and makes it active (a board started from a template). */
  appendBoard?(board: Board): Promise<boolean>;
  /** Replaces every board of the project (Start Fresh). */
  replaceBoards?(boards: Board[], activeId: string): void;
  /** The project record as it would be saved now, for a backup of unsaved work. */
  projectText?(): string | null;
  /** The project's chapter-to-act map, which chapter operations read and change. */
  getChapterActMap?(): Readonly<Record<string, string>>;
  setChapterActMap?(map: Readonly<Record<string, string>>): void;
}

/** What the controller needs from the page around it. */
export interface PlannerDeps {
  session: PlannerSession;
  /** Takes an undo snapshot before a structural edit; Clear All hands the whole project record along when it has one. */
  pushUndo?: (projectText?: string) => void;
  /** Empties the undo stack (after a move to another board). */
  clearUndo?: () => void;
  /** Keeps a tagged backup of the project file; true when written. */
  rotateBackup?: (path: string, options: RotateOptions) => Promise<boolean>;
  newId?: () => string;
}

/** The page state the controller keeps. */
export interface PlannerUi {
  collapsedTracks: number[];
  activeTrack: TrackKey | null;
  currentSlot: number | null;
  expandedSlots: number[];
  selectedUid: string | null;
  question: PlannerQuestion | null;
  /** The open Beat Writer request, or null. */
  beatWriter: BeatWriterRequest | null;
  /** A track to bring into view (after adding one), or null. */
  revealTrack: TrackKey | null;
  /** A slot shown in its track at a panel's or the stack viewer's request, highlighted for a moment; or null. */
  shownSlot: number | null;
  /** True while a backup is being kept before a clear. */
  busy: boolean;
  /** The chapter question open over the page (a name other cards use, or stacked cards changing chapter), or null. */
  chapterPrompt: ChapterPrompt | null;
  /** The chapters fanned out in the Chapters view, by name: chapter renames carry them along. */
  expandedChapters: string[];
}

/** A chapter question waiting for the writer. */
export type ChapterPrompt =
  { kind: "conflict"; request: ConflictRequest } | { kind: "change"; question: ChapterChangeQuestion; confirm: () => void };

/** The page state of a project just opened. */
export const EMPTY_UI: PlannerUi = {
  collapsedTracks: [],
  activeTrack: null,
  currentSlot: null,
  expandedSlots: [],
  expandedChapters: [],
  selectedUid: null,
  question: null,
  beatWriter: null,
  revealTrack: null,
  shownSlot: null,
  busy: false,
  chapterPrompt: null,
};

/** How an edit treats the undo stack. */
export type UndoRule = "push" | "none";

/** Places a card parked in the Card Dock as the writer chose; answers why nothing was placed, or null. */
export type TransitPlacer = (question: Extract<PlannerQuestion, { kind: "place-transit" }>, how: "move" | "copy") => Promise<string | null>;

/** The deps, the page state and the edit road the controller's parts share. */
export class PlannerCore {
  private state: PlannerUi = EMPTY_UI;
  private readonly listeners = new Set<() => void>();
  private pageBoard: { source: Board; page: Board } | null = null;
  readonly newId: () => string;
  /** The Card Dock's placement, while a dock is on the page. */
  transitPlacer: TransitPlacer | null = null;

  constructor(readonly deps: PlannerDeps) {
    this.newId = deps.newId ?? newUuid;
  }

  /** The page state. */
  get ui(): PlannerUi {
    return this.state;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  /** Changes the page state and tells every listener. */
  setUi(patch: Partial<PlannerUi>): void {
    this.state = { ...this.state, ...patch };
    for (const l of this.listeners) l();
  }

  /** The active board as the page draws it, or null. */
  board(): Board | null {
    const state = this.deps.session.getState();
    // The session's live board when it offers one; the stored list may hold the active board's prose elsewhere.
    const source = liveActiveBoard(state as BoardsState);
    if (!source || !state.ready) return null;
    if (this.pageBoard?.source !== source) this.pageBoard = { source, page: readBoardIntoPage(source) };
    return this.pageBoard.page;
  }

  /** Every board of the project, the active one as the page holds it. */
  boardsNow(): Board[] {
    return liveBoards(this.deps.session.getState() as BoardsState);
  }

  /** A board with the page's slot-indexed state and the parts of the owners that keep slot references beside it. */
  scope(board: Board): PageScope {
    return scopeOf(board, {
      ...readSlotScopeSources(),
      collapsedTracks: this.state.collapsedTracks,
      activeTrack: this.state.activeTrack,
      currentSlot: this.state.currentSlot,
      expandedSlots: this.state.expandedSlots,
    });
  }

  /** Runs an edit of the active board and the page state as one step; the one-empty-slot rule follows every edit. */
  apply(op: (scope: PageScope) => PageScope, undo: UndoRule = "push"): void {
    if (!this.board()) return;
    if (undo === "push") this.deps.pushUndo?.();
    let result: PageScope | null = null;
    this.deps.session.updateActiveBoard((current) => {
      const next = ensureEmptySlots(op(this.scope(readBoardIntoPage(current))));
      result = next;
      return boardOfScope(next);
    });
    const r = result as PageScope | null;
    if (r) {
      writeSlotScopeSources(r);
      this.setUi({
        collapsedTracks: r.collapsedTracks ?? [],
        activeTrack: r.activeTrack,
        currentSlot: r.currentSlot,
        expandedSlots: r.expandedSlots,
      });
    }
  }

  /** The active board with the page's slot-indexed state, as a drop reads it; null without a board. */
  dropScope(): PageScope | null {
    const board = this.board();
    return board ? this.scope(board) : null;
  }

  /**
   * A drop's outcome (computed from `dropScope()`) taken as one edit after one
   * undo snapshot: laid-out stacks follow their cards, and the dropped card
   * becomes the current and selected one.
   */
  applyDrop(next: SlotScope, select: DropSelection | null): void {
    if (!this.board()) return;
    this.apply((current) => pageStateAfterDrop(current, next, select));
    if (select) this.setUi({ selectedUid: select.uid });
  }

  /** Sets one field of the active board without changing its shape (no undo push: typing is not a structural edit). */
  editBoard(edit: (board: Board) => Board): void {
    if (!this.board()) return;
    this.deps.session.updateActiveBoard((current) => edit(readBoardIntoPage(current)));
  }

  /** Forgets the page state of the previous project (a project was opened or closed). */
  reset(): void {
    this.pageBoard = null;
    this.setUi({ ...EMPTY_UI });
  }
}

/** The track a slot belongs to: null on a board without track titles, -1 before the first titled track. */
export function trackKeyOfSlot(board: Board, slot: number): TrackKey | null {
  const titles = board.chapterTitles ?? [];
  if (!titles.some((t) => typeof t === "string")) return null;
  for (let i = Math.min(slot, titles.length - 1); i >= 0; i--) if (typeof titles[i] === "string") return i;
  return -1;
}
