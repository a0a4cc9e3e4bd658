// The planner page's handlers, apart from React: every operation the board's
// views call lands here, becomes a pure edit of the active board and the
// page's slot-indexed state, and goes to the session in one step. The
// questions the page asks and the Beat Writer's open request live here too.

import { newUuid } from "../../kit/ids";
import type { ProjectSession } from "../../project/session";
import type { RotateOptions } from "../../bridge";
import { type Board, slotCount, type WritingStyle } from "../model/board";
import { readBoardIntoPage } from "../model/readBoardIntoPage";
import { setTrackStyle } from "../model/effectiveBoardStyle";
import type { PerSlotFieldName } from "../model/perSlotFields";
import type { BeatWriterRequest } from "../../writer/model";
import { boardOfScope, orphanTrack, scopeOf, trackByKey, type PageScope, type TrackKey } from "../model/editing/pageScope";
import {
  addBeatAfter,
  addBeatBefore,
  addCardToTrack,
  addOrphanSlot,
  addSlotToTrack,
  clearSlotContent,
  deleteCard,
  deleteQuestion,
  duplicateSlotOnPage,
  addOrphanScene,
  insertEmptySlot,
  removeSlot,
  type OrphanSceneInput,
  trackCardCount,
  type NewSlot,
} from "../model/editing/slotOps";
import { addTrack, clearTrack, clearTrackTarget, deleteTrack, ensureEmptySlots, freshProjectBoard, renameTrack } from "../model/editing/trackOps";
import { addBeatToStack, addToStack, duplicateInStack, moveIntoStack, removeStackedCard, reorderSlotCards, setStackExclude } from "../model/editing/stackOps";
import { setSlotField, setSlotTitle, setStackField } from "../model/editing/fieldOps";
import { sendCardToBoard, targetHasChapter } from "../model/editing/sendCardToBoard";
import type { PlannerQuestion, QuestionChoice } from "../model/plannerQuestions";
import type { CardKind } from "../model/cardKinds";
import { beatRequestFor } from "./beatRequest";
import { pageStateAfterDrop } from "./dropPageState";
import type { SlotScope } from "../model/slotMap";
import type { DropSelection } from "../dnd";
import { dropStoryMarker, type DragSource } from "../dnd";
import { changeMarker, withLabel, withLook, type MarkerRef } from "../model/storyMarkerLanes";
import type { ChapterChangeQuestion } from "../model/chapterChangeQuestion";
import { setSlotChapter, type ChapterOutcome, type ChapterScope, type ConflictRequest } from "../chapters";
import { restoreRevision, type RevisionSnapshot } from "../history";
import { chapterBeats, chapterIndexOf, chapterPrimaries } from "../model/chapterIndex";

/** What the page may use of the session beyond its contract; each is optional and its controls hide without it. */
export interface PlannerSession extends ProjectSession {
  /** Edits a board that is not the active one (sending cards to another board). */
  updateBoard?(boardId: string, edit: (board: Board) => Board): void;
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
  /** True while a backup is being kept before a clear. */
  busy: boolean;
  /** The chapter question open over the page (a name other cards use, or stacked cards changing chapter), or null. */
  chapterPrompt: ChapterPrompt | null;
}

/** A chapter question waiting for the writer. */
export type ChapterPrompt =
  | { kind: "conflict"; request: ConflictRequest }
  | { kind: "change"; question: ChapterChangeQuestion; confirm: () => void };

const EMPTY_UI: PlannerUi = {
  collapsedTracks: [],
  activeTrack: null,
  currentSlot: null,
  expandedSlots: [],
  selectedUid: null,
  question: null,
  beatWriter: null,
  revealTrack: null,
  busy: false,
  chapterPrompt: null,
};

/** What the lanes lend the page for drags that start outside them. */
export interface LaneDragBridge {
  beginMarker(): void;
  beginSource(source: DragSource): void;
  end(): void;
}

/** How an edit treats the undo stack. */
export type UndoRule = "push" | "none";

/** The planner page's handlers. */
export class PlannerController {
  private ui: PlannerUi = EMPTY_UI;
  private readonly listeners = new Set<() => void>();
  private readonly newId: () => string;
  private pageBoard: { source: Board; page: Board } | null = null;
  private markerEdit: string | null = null;
  private readonly markerEditListeners = new Set<() => void>();
  private laneDrag: LaneDragBridge | null = null;

  constructor(private readonly deps: PlannerDeps) {
    this.newId = deps.newId ?? newUuid;
  }

  /** The page state. */
  getUi(): PlannerUi {
    return this.ui;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  private setUi(patch: Partial<PlannerUi>): void {
    this.ui = { ...this.ui, ...patch };
    for (const l of this.listeners) l();
  }

  /** The active board as the page draws it, or null. */
  board(): Board | null {
    const state = this.deps.session.getState() as ReturnType<PlannerSession["getState"]> & { activeBoard?: Board | null };
    // The session's live board when it offers one; the stored list may hold the active board's prose elsewhere.
    const source = state.activeBoard ?? state.boards.find((b) => b.id === state.activeBoardId) ?? null;
    if (!source || !state.ready) return null;
    if (this.pageBoard?.source !== source) this.pageBoard = { source, page: readBoardIntoPage(source) };
    return this.pageBoard.page;
  }

  /** The other boards of the project, for the move menu. */
  otherBoards(): { id: string; name: string }[] {
    const state = this.deps.session.getState();
    if (!this.deps.session.updateBoard) return [];
    return state.boards.filter((b) => b.id !== state.activeBoardId).map((b) => ({ id: b.id, name: b.name }));
  }

  private scope(board: Board): PageScope {
    return scopeOf(board, {
      collapsedTracks: this.ui.collapsedTracks,
      activeTrack: this.ui.activeTrack,
      currentSlot: this.ui.currentSlot,
      expandedSlots: this.ui.expandedSlots,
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

  // Selection and tracks

  /** A card or empty part of a lane clicked: its track selected, the slot current, the card's uid selected. */
  select(slot: number): void {
    const board = this.board();
    if (!board) return;
    const uid = board.slotUids?.[slot] ?? null;
    const key = this.trackKeyOfSlot(board, slot);
    this.setUi({ currentSlot: slot, selectedUid: typeof uid === "string" ? uid : null, activeTrack: key ?? this.ui.activeTrack });
  }

  private trackKeyOfSlot(board: Board, slot: number): TrackKey | null {
    const titles = board.chapterTitles ?? [];
    if (!titles.some((t) => typeof t === "string")) return null;
    for (let i = Math.min(slot, titles.length - 1); i >= 0; i--) if (typeof titles[i] === "string") return i;
    return -1;
  }

  /** A track header clicked: the track selected and its collapse toggled. */
  toggleTrack(key: TrackKey): void {
    const collapsed = this.ui.collapsedTracks.includes(key)
      ? this.ui.collapsedTracks.filter((k) => k !== key)
      : [...this.ui.collapsedTracks, key];
    this.setUi({ collapsedTracks: collapsed, activeTrack: key });
  }

  selectTrack(key: TrackKey | null): void {
    this.setUi({ activeTrack: key });
  }

  /** The Orphan Scenes header: toggles its collapse, or creates the track when the board has none. */
  toggleOrphans(): void {
    const board = this.board();
    if (!board) return;
    const orphan = orphanTrack(board);
    if (orphan) {
      const collapsed = this.ui.collapsedTracks.includes(orphan.heightKey)
        ? this.ui.collapsedTracks.filter((k) => k !== orphan.heightKey)
        : [...this.ui.collapsedTracks, orphan.heightKey];
      this.setUi({ collapsedTracks: collapsed });
    } else this.apply((s) => addOrphanSlot(s, "empty", this.newId).scope);
  }

  addTrack(style?: WritingStyle | null): void {
    this.apply((s) => addTrack(s, null, style ?? null));
    this.setUi({ revealTrack: this.ui.activeTrack });
  }

  renameTrack(position: number, name: string): void {
    this.apply((s) => renameTrack(s, position, name).scope, "none");
  }

  setTrackStyle(key: TrackKey, style: WritingStyle | null): void {
    const board = this.board();
    const track = board ? trackByKey(board, key) : null;
    if (!track || track.title === null) return;
    this.apply((s) => ({ ...s, board: setTrackStyle(s.board, track.title!, style) }));
  }

  /** The remove button of a track header: asks what happens to its cards. */
  requestRemoveTrack(key: TrackKey): void {
    const board = this.board();
    const track = board ? trackByKey(board, key) : null;
    if (!board || !track || track.title === null) return;
    this.setUi({
      question: { kind: "remove-track", trackKey: key, title: track.title, cards: trackCardCount(board, track.slots), orphan: orphanTrack(board)?.heightKey === key },
    });
  }

  /** The lane's adders: a Blank Scene Card after the track's last card, or an empty cell at its end. */
  addSlotToTrack(key: TrackKey | null, fill: NewSlot): void {
    this.apply((s) => (fill === "blank" ? addCardToTrack(s, key, this.newId) : addSlotToTrack(s, key, fill, false, this.newId)));
  }

  addOrphanSlot(fill: NewSlot): void {
    this.apply((s) => addOrphanSlot(s, fill, this.newId).scope);
  }

  // Menu commands

  addBeatBefore(): void {
    this.apply((s) => addBeatBefore(s, this.newId));
  }

  addBeatAfter(): void {
    this.apply((s) => addBeatAfter(s, this.newId));
  }

  addBeatToStack(): void {
    if (this.ui.currentSlot === null) return;
    this.apply((s) => addBeatToStack(s, this.newId));
  }

  /** Menu "clear-track": the notice when no track is selected, else the question. */
  requestClearTrack(): void {
    const board = this.board();
    if (!board) return;
    const target = clearTrackTarget(this.scope(board));
    if (target === "select-first") {
      this.setUi({ question: { kind: "clear-track-select" } });
      return;
    }
    this.setUi({ question: { kind: "clear-track", title: target.title, cards: trackCardCount(board, target.slots), backupNote: this.canBackup() } });
  }

  /** Menu "clear-all": the Start Fresh question. */
  requestStartFresh(): void {
    if (!this.board()) return;
    // Start Fresh promises every board; a session that can only change the active one cannot keep that promise.
    if (!this.deps.session.replaceBoards && this.deps.session.getState().boards.length > 1) {
      console.warn("Start Fresh needs a session that can replace every board; nothing was cleared.");
      return;
    }
    this.setUi({ question: { kind: "start-fresh", backupNote: this.canBackup() } });
  }

  private canBackup(): boolean {
    return this.deps.rotateBackup !== undefined && this.deps.session.getState().currentPath !== null;
  }

  // Cards

  duplicate(slot: number): void {
    this.apply((s) => duplicateSlotOnPage(s, slot, this.newId));
  }

  /** "Delete from track": asks first when notes are pinned or the card holds writing, else deletes at once. */
  requestDeleteCard(slot: number): void {
    const board = this.board();
    if (!board) return;
    const q = deleteQuestion(this.scope(board), slot);
    if (q.kind === "pinned") this.setUi({ question: { kind: "delete-pinned", slot, notes: q.notes, stems: q.stems } });
    else if (q.kind === "writing") this.setUi({ question: { kind: "delete-writing", slot, title: q.title } });
    else this.apply((s) => deleteCard(s, slot, "keep"));
  }

  /** "Remove this beat" on an empty template slot. */
  deleteShell(slot: number): void {
    this.apply((s) => removeSlot(s, slot));
  }

  clearSlot(slot: number): void {
    this.apply((s) => clearSlotContent(s, slot, "keep"));
  }

  setTitle(slot: number, title: string): void {
    this.editBoard((b) => setSlotTitle(b, slot, title));
  }

  setField(slot: number, field: PerSlotFieldName, value: unknown): void {
    this.editBoard((b) => setSlotField(b, field, slot, value));
  }

  setStackField(slot: number, pos: number, field: PerSlotFieldName, value: unknown): void {
    this.editBoard((b) => setStackField(b, field, slot, pos, value));
  }

  /** Every slot with stacked cards laid out ("fanned"), or none ("stacked"). */
  setFan(spread: "fanned" | "stacked"): void {
    const board = this.board();
    if (!board) return;
    const slots = spread === "fanned" ? board.slotIds.map((_, i) => i).filter((i) => Array.isArray(board.slotStacks?.[i]) && (board.slotStacks![i] as unknown[]).length > 0) : [];
    this.setUi({ expandedSlots: slots });
  }

  toggleExpand(slot: number): void {
    const expanded = this.ui.expandedSlots.includes(slot) ? this.ui.expandedSlots.filter((s) => s !== slot) : [...this.ui.expandedSlots, slot];
    this.setUi({ expandedSlots: expanded });
  }

  addToStack(kind: CardKind, slot: number, pos: number, chapter: string | null): void {
    this.apply((s) => addToStack(s, kind, slot, pos, chapter, null, this.newId));
  }

  removeStackedCard(slot: number, pos: number): void {
    this.apply((s) => removeStackedCard(s, slot, pos));
  }

  moveIntoStack(from: number, pos: number | null, to: number): void {
    this.apply((s) => moveIntoStack(s, from, pos, to));
  }

  duplicateInStack(slot: number, pos: number): void {
    this.apply((s) => duplicateInStack(s, slot, pos, this.newId));
  }

  reorderSlotCards(slot: number, from: number, to: number): void {
    this.apply((s) => reorderSlotCards(s, slot, from, to));
  }

  setStackExclude(slot: number, pos: number, excluded: boolean): void {
    this.apply((s) => setStackExclude(s, slot, pos, excluded));
  }

  /** The move menu's choice of a board: asks, naming the chapter when the target already has it. */
  requestMoveToBoard(slot: number, targetId: string): void {
    const board = this.board();
    const target = this.deps.session.getState().boards.find((b) => b.id === targetId);
    if (!board || !target || !this.deps.session.updateBoard) return;
    const title = board.titles?.[slot];
    this.setUi({
      question: {
        kind: "move-to-board",
        slot,
        targetId,
        targetName: target.name,
        cardTitle: typeof title === "string" ? title : "",
        chapter: targetHasChapter(board, slot, target),
      },
    });
  }

  private moveToBoard(slot: number, targetId: string, keepChapter: boolean): void {
    const session = this.deps.session;
    const target = session.getState().boards.find((b) => b.id === targetId);
    if (!target || !session.updateBoard) return;
    let sent: ReturnType<typeof sendCardToBoard> = null;
    session.updateActiveBoard((current) => {
      sent = sendCardToBoard(this.scope(readBoardIntoPage(current)), slot, target, keepChapter);
      return sent ? boardOfScope(ensureEmptySlots(sent.scope)) : current;
    });
    const done = sent as ReturnType<typeof sendCardToBoard>;
    if (!done) return;
    session.updateBoard(targetId, () => done.target);
    this.deps.clearUndo?.();
    this.setUi({ collapsedTracks: done.scope.collapsedTracks ?? [], expandedSlots: done.scope.expandedSlots });
  }

  // Questions

  /** Closes the open question without a choice. */
  dismissQuestion(): void {
    if (!this.ui.busy) this.setUi({ question: null });
  }

  /** Answers the open question. */
  async answer(choice: QuestionChoice): Promise<void> {
    const q = this.ui.question;
    if (!q || this.ui.busy) return;
    if (choice === "cancel" || choice === "ok") {
      this.setUi({ question: null });
      return;
    }
    switch (q.kind) {
      case "delete-pinned":
        this.setUi({ question: null });
        this.apply((s) => deleteCard(s, q.slot, choice === "delete-notes" ? "delete" : "keep"));
        return;
      case "delete-writing":
        this.setUi({ question: null });
        if (choice === "delete-card") this.apply((s) => deleteCard(s, q.slot, "keep"));
        return;
      case "remove-track":
        this.setUi({ question: null });
        if (q.orphan && choice === "remove-label") this.apply((s) => removeTrackLabel(s, q.trackKey));
        else if (choice === "keep-scenes" || choice === "delete-scenes") this.apply((s) => deleteTrack(s, q.trackKey, choice === "keep-scenes" ? "keepScenes" : "deleteScenes"));
        return;
      case "move-to-board":
        this.setUi({ question: null });
        this.moveToBoard(q.slot, q.targetId, choice !== "without-chapter");
        return;
      case "clear-track":
      case "start-fresh":
        await this.clearWithBackup(q.kind);
        return;
      case "backup-failed":
        this.setUi({ question: null });
        if (q.then === "clear-track") this.apply(clearTrack);
        else this.startFresh();
        return;
      case "clear-track-select":
        this.setUi({ question: null });
    }
  }

  private async clearWithBackup(kind: "clear-track" | "start-fresh"): Promise<void> {
    const board = this.board();
    if (!board) return;
    const path = this.deps.session.getState().currentPath;
    if (path !== null && this.deps.rotateBackup) {
      this.setUi({ busy: true });
      let kept = false;
      const target = clearTrackTarget(this.scope(board));
      const label = kind === "clear-track" && target !== "select-first" ? (target.title ?? "this track") : null;
      try {
        kept = await this.deps.rotateBackup(path, { tag: kind === "clear-track" ? "clear-track" : "clear-all", label, keep: 3, content: this.deps.session.projectText?.() ?? null });
      } catch {
        kept = false;
      }
      if (!kept) {
        this.setUi({ busy: false, question: { kind: "backup-failed", then: kind } });
        return;
      }
      this.setUi({ busy: false });
    }
    this.setUi({ question: null });
    if (kind === "clear-track") this.apply(clearTrack);
    else this.startFresh();
  }

  private startFresh(): void {
    const session = this.deps.session;
    const fresh = ensureEmptySlots(scopeOf(freshProjectBoard(this.newId))).board;
    // The whole project goes with the step, so that its undo brings back every board.
    this.deps.pushUndo?.(session.projectText?.() ?? undefined);
    if (session.replaceBoards) session.replaceBoards([fresh], fresh.id);
    else session.updateActiveBoard((current) => ({ ...fresh, id: current.id }));
    this.setUi({ ...EMPTY_UI });
  }

  // What other parts of the interface call on the board

  /** A new Blank Scene Card in Orphan Scenes from a name and a premise; answers its slot, or null when nothing was made. */
  addOrphanScene(input: OrphanSceneInput): number | null {
    let slot: number | null = null;
    this.apply((s) => {
      const out = addOrphanScene(s, input, this.newId);
      slot = out.slot;
      return out.scope;
    });
    return slot;
  }

  /** A card of a kind inserted into a slot's stack at a position, with the given uid. */
  insertStackCard(kind: CardKind, slot: number, pos: number, uid: string | null = null): void {
    this.apply((s) => addToStack(s, kind, slot, pos, null, uid, this.newId));
  }

  /** A stacked card removed with its per-stack fields; chapters it leaves empty are dropped. */
  deleteStackCard(slot: number, pos: number): void {
    this.removeStackedCard(slot, pos);
  }

  /** A slot removed with its cards; `quiet` takes no undo snapshot. */
  deleteSlot(slot: number, quiet = false): void {
    this.apply((s) => deleteCard(s, slot, "keep"), quiet ? "none" : "push");
  }

  /** An empty slot inserted at an index (callers set its fields after). */
  insertEmptySlot(index: number): void {
    this.apply((s) => insertEmptySlot(s, index));
  }

  /** A track unfolded. */
  unfoldTrack(key: TrackKey): void {
    this.setUi({ collapsedTracks: this.ui.collapsedTracks.filter((k) => k !== key) });
  }

  /** A card brought into view: its track unfolded, its stack laid out when it is a stacked card, the slot made current. */
  revealCard(slot: number, stack: number | null = null): void {
    const board = this.board();
    if (!board || slot < 0 || slot >= slotCount(board)) return;
    const key = this.trackKeyOfSlot(board, slot) ?? -1;
    const expanded = stack !== null && stack >= 0 && !this.ui.expandedSlots.includes(slot) ? [...this.ui.expandedSlots, slot] : this.ui.expandedSlots;
    this.setUi({ collapsedTracks: this.ui.collapsedTracks.filter((k) => k !== key), expandedSlots: expanded, currentSlot: slot, revealTrack: key });
  }

  /** Opens the Beat Writer on the card at a place (stack -1 or null for the slot's own card). */
  openBeatWriterAt(slot: number, stack: number | null = null): void {
    const board = this.board();
    if (!board) return;
    const request = beatRequestFor(this, board, slot, stack ?? -1);
    if (request) this.openBeatWriter(request);
  }

  // The Beat Writer

  /** Opens the Beat Writer on a request, replacing any open one. */
  openBeatWriter(request: BeatWriterRequest): void {
    this.setUi({ beatWriter: request });
  }

  closeBeatWriter(): void {
    this.setUi({ beatWriter: null });
  }

  /**
   * Writers bound to one card of the board active now: each finds the card by
   * its uid (else its slot) when called, and does nothing once another project
   * or board is open, so an editor left open over a switch never writes into
   * the wrong card.
   */
  cardWriter(slot: number, uid: string | null): <T>(write: (board: Board, slot: number, value: T) => Board) => (value: T) => void {
    const state = this.deps.session.getState();
    const namespace = state.namespace;
    const boardId = state.activeBoardId;
    return (write) => (value) => {
      const now = this.deps.session.getState();
      if (now.namespace !== namespace || now.activeBoardId !== boardId) return;
      this.editBoard((b) => {
        const at = uid ? (b.slotUids ?? []).indexOf(uid) : slot;
        return at >= 0 ? write(b, at, value) : b;
      });
    };
  }

  // Chapters

  /** The project's chapter-to-act map (empty when the session keeps none). */
  chapterActMap(): Record<string, string> {
    return { ...(this.deps.session.getChapterActMap?.() ?? {}) };
  }

  /** The active board with the page state and the chapter-to-act map, as chapter operations read it; null without a board. */
  chapterScope(): ChapterScope | null {
    const board = this.board();
    return board ? { ...this.scope(board), chapterActMap: this.chapterActMap() } : null;
  }

  /** A chapter operation as one step: the board and page state go to the session, a changed chapter-to-act map to the project. */
  editChapters(op: (scope: ChapterScope) => ChapterScope, undo: UndoRule = "push"): void {
    if (!this.board()) return;
    const before = this.chapterActMap();
    let map: Record<string, string> | null = null;
    this.apply((s) => {
      const out = op({ ...s, chapterActMap: before });
      map = out.chapterActMap;
      // The map goes to the project below; the Chapters view keeps its own expanded chapters.
      const { chapterActMap: _map, expandedChapters: _open, ...rest } = out;
      return { ...s, ...rest };
    }, undo);
    const after = map as Record<string, string> | null;
    if (after && !sameStringMap(after, before)) this.deps.session.setChapterActMap?.(after);
  }

  /**
   * A chapter operation that may ask first: its question opens, and
   * confirming runs it again as confirmed (after an undo snapshot). An
   * operation that changes nothing leaves the board and the undo stack alone.
   */
  runChapterOutcome(run: (scope: ChapterScope, confirmed: boolean) => ChapterOutcome): void {
    const scope = this.chapterScope();
    if (!scope) return;
    const first = run(scope, false);
    if (first.kind === "ask") {
      this.setUi({
        chapterPrompt: {
          kind: "change",
          question: first.question,
          confirm: () => {
            this.setUi({ chapterPrompt: null });
            const now = this.chapterScope();
            if (!now) return;
            const confirmed = run(now, true);
            if (confirmed.kind === "done" && confirmed.scope !== now) this.editChapters(() => confirmed.scope, "push");
          },
        },
      });
      return;
    }
    if (first.scope === scope) return;
    this.editChapters(() => first.scope, first.pushUndo ? "push" : "none");
  }

  /**
   * A card's chapter chosen in its picker: a name that other cards already
   * use opens the conflict question; otherwise the slot takes the name (or
   * loses its chapter for null).
   */
  chooseSlotChapter(slot: number, name: string | null): void {
    const board = this.board();
    if (!board || slot < 0 || slot >= slotCount(board)) return;
    const next = typeof name === "string" && name.trim() !== "" ? name.trim() : null;
    const current = board.slotChapterTags?.[slot];
    if (next !== null && next !== current && chapterUsedElsewhere(board, next, slot)) {
      const title = board.titles?.[slot];
      this.requestChapterConflict({ name: next, slotIdx: slot, title: typeof title === "string" ? title : "" });
      return;
    }
    this.runChapterOutcome((s, confirmed) => setSlotChapter(s, slot, next, { confirmed }));
  }

  /** Opens the question for a card given a chapter name that other cards use. */
  requestChapterConflict(request: ConflictRequest): void {
    this.setUi({ chapterPrompt: { kind: "conflict", request } });
  }

  /** Closes the chapter question without a choice. */
  closeChapterPrompt(): void {
    if (this.ui.chapterPrompt) this.setUi({ chapterPrompt: null });
  }

  // History

  /** A kept revision put back onto the active board by card uid, after an undo snapshot and with the Beat Writer closed. */
  restoreRevision(snapshot: RevisionSnapshot): void {
    if (!this.board()) return;
    const state = this.deps.session.getState();
    const elsewhere = new Set<string>();
    for (const b of state.boards) {
      if (b.id === state.activeBoardId) continue;
      for (const u of b.slotUids ?? []) if (typeof u === "string" && u !== "") elsewhere.add(u);
      for (const list of b.stackUids ?? []) if (Array.isArray(list)) for (const u of list) if (typeof u === "string" && u !== "") elsewhere.add(u);
    }
    this.closeBeatWriter();
    // The slots may all have moved, so no slot stays current or laid out.
    this.apply((s) => ({ ...s, ...restoreRevision(s, snapshot, { otherBoardUids: elsewhere }), currentSlot: null, expandedSlots: [] }));
  }

  /** The collapsed tracks, as an undo step keeps them. */
  collapsedTracks(): number[] {
    return [...this.ui.collapsedTracks];
  }

  /** After an undo: the collapsed tracks it kept, and no current or laid-out slot past the restored board's end. */
  afterUndo(collapsedTracks: readonly number[]): void {
    const board = this.board();
    const n = board ? slotCount(board) : 0;
    const current = this.ui.currentSlot !== null && this.ui.currentSlot < n ? this.ui.currentSlot : null;
    this.setUi({ collapsedTracks: [...collapsedTracks], currentSlot: current, expandedSlots: this.ui.expandedSlots.filter((s) => s < n) });
  }

  /** Forgets the page state of the previous project (a project was opened or closed). */
  resetForProject(): void {
    this.pageBoard = null;
    this.setUi({ ...EMPTY_UI });
  }

  // Story markers

  /** The id of the marker whose label is open for editing, or null. */
  editingMarker(): string | null {
    return this.markerEdit;
  }

  /** Listens for the marker being edited to change. */
  subscribeMarkerEdit(listener: () => void): () => void {
    this.markerEditListeners.add(listener);
    return () => this.markerEditListeners.delete(listener);
  }

  /** Opens a marker's label for editing, or closes the editor with null. */
  editMarker(id: string | null): void {
    if (this.markerEdit === id) return;
    this.markerEdit = id;
    for (const l of this.markerEditListeners) l();
  }

  /** A new marker after the board's last slot, in the look of the last one made, opened for editing (one undo step). */
  addMarkerAtEnd(look: { color: string; style: "solid" | "faint" }, now: number = Date.now()): void {
    let id: string | null = null;
    this.apply((scope) => {
      const placed = dropStoryMarker(scope.board, { kind: "new" }, slotCount(scope.board), { now, look });
      if (!placed) return scope;
      id = placed.markerId;
      return { ...scope, board: placed.board };
    });
    if (id !== null) this.editMarker(id);
  }

  /** A marker's label as typed; an unchanged label takes no undo step. */
  renameMarker(ref: MarkerRef, label: string): void {
    this.changeMarker(ref, withLabel(label));
  }

  /** A marker recoloured or restyled (one undo step when it changes). */
  restyleMarker(ref: MarkerRef, look: { color?: string; style?: "solid" | "faint" }): void {
    this.changeMarker(ref, withLook(look));
  }

  /** A marker removed after an undo snapshot. */
  removeMarker(ref: MarkerRef): void {
    this.changeMarker(ref, () => null);
    if (ref.id !== null && this.markerEdit === ref.id) this.editMarker(null);
  }

  private changeMarker(ref: MarkerRef, change: Parameters<typeof changeMarker>[2]): void {
    const board = this.board();
    // Nothing is pushed onto the undo stack for a change that changes nothing.
    if (!board || changeMarker(board, ref, change) === null) return;
    this.apply((scope) => {
      const next = changeMarker(scope.board, ref, change);
      return next ? { ...scope, board: next } : scope;
    });
  }

  /** The lanes' drag and drop made reachable from outside the lanes (the starter bar); answers the detach. */
  attachLaneDrag(bridge: LaneDragBridge): () => void {
    this.laneDrag = bridge;
    return () => {
      if (this.laneDrag === bridge) this.laneDrag = null;
    };
  }

  /** Starts placing a new marker by drag, or a card drag from outside the lanes; false while no lanes are shown. */
  beginLaneDrag(what: { kind: "new-marker" } | { kind: "card"; source: DragSource }): boolean {
    if (!this.laneDrag) return false;
    if (what.kind === "new-marker") this.laneDrag.beginMarker();
    else this.laneDrag.beginSource(what.source);
    return true;
  }

  /** A drag begun outside the lanes ended (dropped or cancelled). */
  endLaneDrag(): void {
    this.laneDrag?.end();
  }

  /** Gives every track of the board as read an empty slot at its end when it lacks one (no undo step: nothing the writer did). */
  settleEmptySlots(): void {
    const board = this.board();
    if (!board) return;
    const settled = ensureEmptySlots(this.scope(board));
    if (settled.board.slotIds.length !== board.slotIds.length) this.apply((s) => s, "none");
  }
}

function sameStringMap(a: Readonly<Record<string, string>>, b: Readonly<Record<string, string>>): boolean {
  const ka = Object.keys(a);
  return ka.length === Object.keys(b).length && ka.every((k) => a[k] === b[k]);
}

/** True when a card other than the slot's own carries the chapter (another slot, or any stacked card). */
function chapterUsedElsewhere(board: Board, chapter: string, slot: number): boolean {
  const index = chapterIndexOf(board);
  return chapterPrimaries(index, chapter).some((s) => s !== slot) || chapterBeats(index, chapter).length > 0;
}

/** Orphan Scenes' label removed: its scenes stay and join the track before it. */
export function removeTrackLabel(scope: PageScope, key: TrackKey): PageScope {
  if (key < 0) return scope;
  const titles = [...(scope.board.chapterTitles ?? [])];
  if (typeof titles[key] !== "string") return scope;
  titles[key] = null;
  return { ...scope, board: { ...scope.board, chapterTitles: titles }, collapsedTracks: (scope.collapsedTracks ?? []).filter((k) => k !== key) };
}
