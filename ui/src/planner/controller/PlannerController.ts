// The planner page's handlers, apart from React: every operation the board's
// views call lands here, becomes a pure edit of the active board and the
// page's slot-indexed state, and goes to the session in one step. This class
// is the one face the views call; each method hands over to the part beside
// it that does that kind of work, over the core they share.

import type { Board, WritingStyle } from "../model/board";
import type { PerSlotFieldName } from "../model/perSlotFields";
import type { BeatWriterRequest } from "../../writer/model";
import type { PageScope, TrackKey } from "../model/editing/pageScope";
import type { NewSlot, OrphanSceneInput } from "../model/editing/slotOps";
import type { QuestionChoice } from "../model/plannerQuestions";
import type { CardKind } from "../model/cardKinds";
import type { SlotScope } from "../model/slotMap";
import type { DragSource, DropSelection } from "../dnd";
import type { MarkerRef } from "../model/storyMarkerLanes";
import type { ChapterOutcome, ChapterScope, ConflictRequest, TitleCommand } from "../chapters";
import type { RevisionSnapshot } from "../history";
import { PlannerCore, type PlannerDeps, type PlannerUi, type TransitPlacer, type UndoRule } from "./PlannerCore";
import * as transit from "./transitCommands";
import * as tracks from "./trackCommands";
import * as slots from "./slotCommands";
import * as stacks from "./stackCommands";
import * as questions from "./questionCommands";
import * as chapters from "./chapterCommands";
import * as writer from "./beatWriterCommands";
import * as history from "./historyHooks";
import { StoryMarkerEditing } from "./StoryMarkerEditing";
import { LaneDragPort, type LaneDragBridge } from "./LaneDragPort";

export type { PlannerSession, PlannerDeps, PlannerUi, ChapterPrompt, UndoRule, TransitPlacer } from "./PlannerCore";
export type { LaneDragBridge } from "./LaneDragPort";
export { removeTrackLabel } from "./trackCommands";

/** The planner page's handlers. */
export class PlannerController {
  private readonly core: PlannerCore;
  private readonly markers: StoryMarkerEditing;
  private readonly laneDrag = new LaneDragPort();

  constructor(deps: PlannerDeps) {
    this.core = new PlannerCore(deps);
    this.markers = new StoryMarkerEditing(this.core);
  }

  // The page state and the edit road

  /** The page state. */
  getUi(): PlannerUi {
    return this.core.ui;
  }

  subscribe(listener: () => void): () => void {
    return this.core.subscribe(listener);
  }

  /** The active board as the page draws it, or null. */
  board(): Board | null {
    return this.core.board();
  }

  /** The other boards of the project, for the move menu. */
  otherBoards(): { id: string; name: string }[] {
    const session = this.core.deps.session;
    const state = session.getState();
    if (!session.updateBoard) return [];
    return state.boards.filter((b) => b.id !== state.activeBoardId).map((b) => ({ id: b.id, name: b.name }));
  }

  /** Runs an edit of the active board and the page state as one step; the one-empty-slot rule follows every edit. */
  apply(op: (scope: PageScope) => PageScope, undo: UndoRule = "push"): void {
    this.core.apply(op, undo);
  }

  /** The active board with the page's slot-indexed state, as a drop reads it; null without a board. */
  dropScope(): PageScope | null {
    return this.core.dropScope();
  }

  /** A drop's outcome (computed from `dropScope()`) taken as one edit after one undo snapshot; the dropped card becomes current and selected. */
  applyDrop(next: SlotScope, select: DropSelection | null): void {
    this.core.applyDrop(next, select);
  }

  /** Sets one field of the active board without changing its shape (no undo push: typing is not a structural edit). */
  editBoard(edit: (board: Board) => Board): void {
    this.core.editBoard(edit);
  }

  /** Forgets the page state of the previous project (a project was opened or closed). */
  resetForProject(): void {
    this.core.reset();
  }

  // Tracks

  /** A track header clicked: the track selected and its collapse toggled. */
  toggleTrack(key: TrackKey): void {
    tracks.toggleTrack(this.core, key);
  }

  selectTrack(key: TrackKey | null): void {
    this.core.setUi({ activeTrack: key });
  }

  /** The Orphan Scenes header: toggles its collapse, or creates the track when the board has none. */
  toggleOrphans(): void {
    tracks.toggleOrphans(this.core);
  }

  addTrack(style?: WritingStyle | null): void {
    tracks.addTrack(this.core, style);
  }

  renameTrack(position: number, name: string): void {
    tracks.renameTrack(this.core, position, name);
  }

  setTrackStyle(key: TrackKey, style: WritingStyle | null): void {
    tracks.setTrackStyle(this.core, key, style);
  }

  /** A track unfolded. */
  unfoldTrack(key: TrackKey): void {
    tracks.unfoldTrack(this.core, key);
  }

  /** Gives every track of the board as read an empty slot at its end when it lacks one (no undo step). */
  settleEmptySlots(): void {
    tracks.settleEmptySlots(this.core);
  }

  // Slots and their cards

  /** A card or empty part of a lane clicked: its track selected, the slot current, the card's uid selected. */
  select(slot: number): void {
    slots.select(this.core, slot);
  }

  /** The lane's adders: a Blank Scene Card after the track's last card, or an empty cell at its end. */
  addSlotToTrack(key: TrackKey | null, fill: NewSlot): void {
    slots.addSlotToTrack(this.core, key, fill);
  }

  /** A card of `kind` after the track's last card (the starter bar's click). */
  addCardToTrack(key: TrackKey | null, kind: CardKind): void {
    slots.addCardOfKind(this.core, key, kind);
  }

  addOrphanSlot(fill: NewSlot): void {
    slots.addOrphanSlot(this.core, fill);
  }

  addBeatBefore(): void {
    slots.addBeatBefore(this.core);
  }

  addBeatAfter(): void {
    slots.addBeatAfter(this.core);
  }

  duplicate(slot: number): void {
    slots.duplicate(this.core, slot);
  }

  /** "Remove this beat" on an empty template slot. */
  deleteShell(slot: number): void {
    slots.deleteShell(this.core, slot);
  }

  clearSlot(slot: number): void {
    slots.clearSlot(this.core, slot);
  }

  setTitle(slot: number, title: string): void {
    slots.setTitle(this.core, slot, title);
  }

  setField(slot: number, field: PerSlotFieldName, value: unknown): void {
    slots.setField(this.core, slot, field, value);
  }

  /** A new Blank Scene Card in Orphan Scenes from a name and a premise; answers its slot, or null when nothing was made. */
  addOrphanScene(input: OrphanSceneInput): number | null {
    return slots.addOrphanScene(this.core, input);
  }

  /** A slot removed with its cards; `quiet` takes no undo snapshot. */
  deleteSlot(slot: number, quiet = false): void {
    slots.deleteSlot(this.core, slot, quiet);
  }

  /** An empty slot inserted at an index (callers set its fields after). */
  insertEmptySlot(index: number): void {
    slots.insertEmptySlot(this.core, index);
  }

  /** A card brought into view: its track unfolded, its stack laid out when it is a stacked card, the slot made current. */
  revealCard(slot: number, stack: number | null = null): void {
    slots.revealCard(this.core, slot, stack);
  }

  /** A card shown in its track: brought into view and made current, its slot highlighted for a moment (null ends the highlight). */
  showInTrack(slot: number | null, stack: number | null = null): void {
    if (slot !== null) slots.revealCard(this.core, slot, stack);
    this.core.setUi({ shownSlot: slot });
  }

  // Stacks

  addBeatToStack(): void {
    stacks.addBeatToStack(this.core);
  }

  setStackField(slot: number, pos: number, field: PerSlotFieldName, value: unknown): void {
    stacks.setStackField(this.core, slot, pos, field, value);
  }

  /** Every slot with stacked cards laid out ("fanned"), or none ("stacked"); in the Chapters view every chapter, or none. */
  setFan(spread: "fanned" | "stacked", chaptersView = false): void {
    stacks.setFan(this.core, spread, chaptersView);
  }

  toggleExpand(slot: number): void {
    stacks.toggleExpand(this.core, slot);
  }

  addToStack(kind: CardKind, slot: number, pos: number, chapter: string | null): void {
    stacks.addToStack(this.core, kind, slot, pos, chapter);
  }

  /** A card of a kind inserted into a slot's stack at a position, with the given uid. */
  insertStackCard(kind: CardKind, slot: number, pos: number, uid: string | null = null): void {
    stacks.addToStack(this.core, kind, slot, pos, null, uid);
  }

  removeStackedCard(slot: number, pos: number): void {
    stacks.removeStackedCard(this.core, slot, pos);
  }

  /** A stacked card removed with its per-stack fields; chapters it leaves empty are dropped. */
  deleteStackCard(slot: number, pos: number): void {
    stacks.removeStackedCard(this.core, slot, pos);
  }

  moveIntoStack(from: number, pos: number | null, to: number): void {
    stacks.moveIntoStack(this.core, from, pos, to);
  }

  duplicateInStack(slot: number, pos: number): void {
    stacks.duplicateInStack(this.core, slot, pos);
  }

  reorderSlotCards(slot: number, from: number, to: number): void {
    stacks.reorderSlotCards(this.core, slot, from, to);
  }

  setStackExclude(slot: number, pos: number, excluded: boolean): void {
    stacks.setStackExclude(this.core, slot, pos, excluded);
  }

  // Questions

  /** The remove button of a track header: asks what happens to its cards. */
  requestRemoveTrack(key: TrackKey): void {
    questions.requestRemoveTrack(this.core, key);
  }

  /** Menu "clear-track": the notice when no track is selected, else the question. */
  requestClearTrack(): void {
    questions.requestClearTrack(this.core);
  }

  /** Menu "clear-all": the Start Fresh question. */
  requestStartFresh(): void {
    questions.requestStartFresh(this.core);
  }

  /** "Delete from track": asks first when notes are pinned or the card holds writing, else deletes at once. */
  requestDeleteCard(slot: number): void {
    questions.requestDeleteCard(this.core, slot);
  }

  /** The move menu's choice of a board: asks, naming the chapter when the target already has it. */
  requestMoveToBoard(slot: number, targetId: string): void {
    questions.requestMoveToBoard(this.core, slot, targetId);
  }

  /** Closes the open question without a choice. */
  dismissQuestion(): void {
    questions.dismissQuestion(this.core);
  }

  /** Answers the open question. */
  answer(choice: QuestionChoice): Promise<void> {
    return questions.answer(this.core, choice);
  }

  // The Beat Writer

  /** Opens the Beat Writer on the card at a place (stack -1 or null for the slot's own card). */
  openBeatWriterAt(slot: number, stack: number | null = null, extra: Partial<BeatWriterRequest> = {}): void {
    writer.openBeatWriterAt(this.core, slot, stack, extra);
  }

  /** Opens the Beat Writer on a request, replacing any open one. */
  openBeatWriter(request: BeatWriterRequest): void {
    writer.openBeatWriter(this.core, request);
  }

  closeBeatWriter(): void {
    writer.closeBeatWriter(this.core);
  }

  /** Writers bound to one card of the board active now; they do nothing once another project or board is open. */
  cardWriter(slot: number, uid: string | null): writer.CardWriter {
    return writer.cardWriter(this.core, slot, uid);
  }

  /** The chapter chooser of one card of the board active now, bound as `cardWriter` is. */
  cardChapter(slot: number, stack: number, uid: string | null): (name: string | null, settled?: (chapter: string | null) => void) => void {
    return writer.cardChapter(this.core, slot, stack, uid);
  }

  // Chapters

  /** The project's chapter-to-act map (empty when the session keeps none). */
  chapterActMap(): Record<string, string> {
    return chapters.chapterActMap(this.core);
  }

  /** The active board with the page state and the chapter-to-act map, as chapter operations read it; null without a board. */
  chapterScope(): ChapterScope | null {
    return chapters.chapterScope(this.core);
  }

  /** A chapter operation as one step: the board and page state go to the session, a changed chapter-to-act map to the project. */
  editChapters(op: (scope: ChapterScope) => ChapterScope, undo: UndoRule = "push"): void {
    chapters.editChapters(this.core, op, undo);
  }

  /** A chapter operation that may ask first; confirming runs it again as confirmed. */
  runChapterOutcome(run: (scope: ChapterScope, confirmed: boolean) => ChapterOutcome): void {
    chapters.runChapterOutcome(this.core, run);
  }

  /** A card's chapter chosen in its picker: a name other cards use asks first. */
  chooseSlotChapter(slot: number, name: string | null): void {
    chapters.chooseSlotChapter(this.core, slot, name);
  }

  /** A stacked card's chapter chosen in its picker: a name other cards use asks the slot's conflict question first. */
  chooseStackChapter(slot: number, stack: number, name: string | null): void {
    chapters.chooseStackChapter(this.core, slot, stack, name);
  }

  /** Opens the question for a card given a chapter name that other cards use. */
  requestChapterConflict(request: ConflictRequest): void {
    chapters.requestChapterConflict(this.core, request);
  }

  /** Closes the chapter question without a choice. */
  closeChapterPrompt(): void {
    chapters.closeChapterPrompt(this.core);
  }

  /** Fans a chapter out in the Chapters view, or folds it back. */
  toggleChapterFanned(chapter: string): void {
    chapters.toggleChapterFanned(this.core, chapter);
  }

  /** A title clean-up or smart quotes from the menu, as one undo step; `names` feed the names pass. */
  cleanUpTitles(command: TitleCommand, names: readonly string[] = []): void {
    chapters.cleanUpTitles(this.core, command, names);
  }

  // History

  /** A kept revision put back onto the active board by card uid, after an undo snapshot and with the Beat Writer closed. */
  restoreRevision(snapshot: RevisionSnapshot): void {
    history.restoreRevision(this.core, snapshot);
  }

  /** Exactly these tracks collapsed, the rest shown (the card-view popover's hide, show and solo). */
  setCollapsedTracks(keys: readonly TrackKey[]): void {
    const next = [...new Set(keys)];
    const now = this.core.ui.collapsedTracks;
    if (next.length === now.length && next.every((k) => now.includes(k))) return;
    this.core.setUi({ collapsedTracks: next });
  }

  /** The collapsed tracks, as an undo step keeps them. */
  collapsedTracks(): number[] {
    return [...this.core.ui.collapsedTracks];
  }

  /** After an undo: the collapsed tracks it kept, and no current or laid-out slot past the restored board's end. */
  afterUndo(collapsedTracks: readonly number[]): void {
    history.afterUndo(this.core, collapsedTracks);
  }

  // Story markers

  /** The id of the marker whose label is open for editing, or null. */
  editingMarker(): string | null {
    return this.markers.editingMarker();
  }

  /** Listens for the marker being edited to change. */
  subscribeMarkerEdit(listener: () => void): () => void {
    return this.markers.subscribe(listener);
  }

  /** Opens a marker's label for editing, or closes the editor with null. */
  editMarker(id: string | null): void {
    this.markers.edit(id);
  }

  /** A new marker after the board's last slot, in the look of the last one made, opened for editing (one undo step). */
  addMarkerAtEnd(look: { color: string; style: "solid" | "faint" }, now: number = Date.now()): void {
    this.markers.addAtEnd(look, now);
  }

  /** A marker's label as typed; an unchanged label takes no undo step. */
  renameMarker(ref: MarkerRef, label: string): void {
    this.markers.rename(ref, label);
  }

  /** A marker recoloured or restyled (one undo step when it changes). */
  restyleMarker(ref: MarkerRef, look: { color?: string; style?: "solid" | "faint" }): void {
    this.markers.restyle(ref, look);
  }

  /** A marker removed after an undo snapshot. */
  removeMarker(ref: MarkerRef): void {
    this.markers.remove(ref);
  }

  // Lane drags

  /** The lanes' drag and drop made reachable from outside the lanes (the starter bar); answers the detach. */
  attachLaneDrag(bridge: LaneDragBridge): () => void {
    return this.laneDrag.attach(bridge);
  }

  /** Starts placing a new marker by drag, or a card drag from outside the lanes; false while no lanes are shown. */
  beginLaneDrag(what: { kind: "new-marker" } | { kind: "card"; source: DragSource }): boolean {
    return this.laneDrag.begin(what);
  }

  /** A drag begun outside the lanes ended (dropped or cancelled). */
  endLaneDrag(): void {
    this.laneDrag.end();
  }

  /** The card being dragged over the lanes, or null. */
  laneDragSource(): DragSource | null {
    return this.laneDrag.source();
  }

  // Cards from the Card Dock

  /** A card parked in the Card Dock dropped from another board: asks how to place it. */
  requestPlaceTransit(drop: transit.TransitDrop): void {
    transit.requestPlaceTransit(this.core, drop);
  }

  /** The dock's placement, which the question's Move and Copy run; answers the detach. */
  attachTransitPlacer(placer: TransitPlacer): () => void {
    return transit.attachTransitPlacer(this.core, placer);
  }

  /** Writes a placement: a copy as one undoable drop; a move on both boards, emptying the undo history. */
  applyTransit(next: PageScope, source: Board | null, select: DropSelection): void {
    transit.applyTransit(this.core, next, source, select);
  }
}
