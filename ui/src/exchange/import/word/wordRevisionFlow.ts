// File ▸ Import Revisions from Word…: the edited copy read and planned, the
// scenes reviewed one by one, and the accepted ones written into the book
// once the project has gone to a new file.

import type { CheckedBytes } from "../../../bridge";
import type { Board } from "../../../planner/model";
import { finalizeNoteHtml } from "../../../writer/model";
import { beatPlaces, type BeatVersion, type LandRequest, type Landed } from "../../../writer/versions";
import type { ExportSnapshot } from "../../compile/exportSnapshot";
import { NEEDS_NEW_FILE, leftAloneText, passLabel } from "./editorialText";
import { mergedNoteHtml, notePlainText } from "./mergeReview";
import { planReview, shownBeats, type PlannedBeat } from "./planReview";
import { DOCX_LIMITS, type DocxLimits } from "./readDocxParts";
import { readReview } from "./readReview";
import { READ_FAILED, TOO_LARGE, docxFailureText, type Review } from "./reviewModel";
import { sceneDiff, type SceneDiff } from "./sceneDiff";

/** What the pass needs of the open project. */
export interface RevisionSession {
  activeBoard(): Board | null;
  exportSnapshots(): readonly ExportSnapshot[];
  /** Save As; true when the project is now in a new file. */
  saveAs(): Promise<boolean>;
  updateBoard(id: string, edit: (board: Board) => Board): void;
  /** Marks the project changed, whatever started the change. */
  markUnsaved(): void;
  showMessage(text: string): void;
}

export interface RevisionDeps {
  pickDocx(maxBytes: number): Promise<CheckedBytes | null>;
  loadVersions(beatId: string): Promise<readonly BeatVersion[]>;
  landRevision(beatId: string, req: LandRequest): Promise<Omit<Landed, "list">>;
  /** Lets the busy overlay draw before a long step. */
  pause(ms: number): Promise<void>;
  now(): number;
  limits?: DocxLimits;
}

export type SceneChoice = "accepted" | "skipped" | null;

/** One scene on screen. */
export interface EditorialScene {
  planned: PlannedBeat;
  diff: SceneDiff;
  choice: SceneChoice;
}

/** The view's state. */
export interface EditorialState {
  scenes: EditorialScene[];
  authors: string[];
  selected: number;
  confirming: boolean;
  applying: boolean;
  /** True while Save As and its questions are on screen; the view steps aside for them. */
  savingAs: boolean;
}

export const READING_DOCUMENT = "Reading the document…";
export const APPLY_FAILED = "The editorial pass could not be written into the book. The scenes not yet written keep their text.";
export const FILE_UNREADABLE = READ_FAILED + "The file could not be opened.";

export class WordRevisionFlow {
  private state: EditorialState | null = null;
  private busyText: string | null = null;
  private busy = false;
  private readonly listeners = new Set<() => void>();

  constructor(
    private readonly session: () => RevisionSession | null,
    private readonly deps: RevisionDeps,
  ) {}

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  /** The review on screen, or null. */
  current(): EditorialState | null {
    return this.state;
  }

  /** The busy overlay's text while the document is read, or null. */
  working(): string | null {
    return this.busyText;
  }

  private set(next: EditorialState | null): void {
    this.state = next;
    for (const l of this.listeners) l();
  }

  private setWorking(text: string | null): void {
    this.busyText = text;
    for (const l of this.listeners) l();
  }

  /** The menu's start; a second one while a pass is read or open is ignored. */
  async start(): Promise<void> {
    const session = this.session();
    if (session === null || this.busy || this.state !== null) return;
    this.busy = true;
    try {
      const limits = this.deps.limits ?? DOCX_LIMITS;
      const picked = await this.deps.pickDocx(limits.fileBytes);
      if (picked === null) return;
      if (picked.kind === "too-large") return session.showMessage(READ_FAILED + TOO_LARGE);
      if (picked.kind === "failed") return session.showMessage(FILE_UNREADABLE);
      this.setWorking(READING_DOCUMENT);
      await this.deps.pause(30);
      let review: Review;
      try {
        review = readReview(picked.bytes, limits);
      } catch (err) {
        return session.showMessage(docxFailureText(err));
      }
      const board = session.activeBoard();
      if (board === null) return;
      const versions = await this.versionsOf(review, board);
      const shown = shownBeats(planReview(review, board, session.exportSnapshots(), (id) => versions.get(id) ?? []));
      if (!shown.ok) return session.showMessage(shown.message);
      this.set({
        scenes: shown.beats.map((planned) => ({ planned, diff: sceneDiff(planned), choice: null })),
        authors: review.authors,
        selected: 0,
        confirming: false,
        applying: false,
        savingAs: false,
      });
    } finally {
      this.busy = false;
      if (this.busyText !== null) this.setWorking(null);
    }
  }

  private async versionsOf(review: Review, board: Board): Promise<Map<string, readonly BeatVersion[]>> {
    const places = beatPlaces([board]);
    const out = new Map<string, readonly BeatVersion[]>();
    for (const beat of review.beats) {
      if (!places.has(beat.id)) continue;
      try {
        out.set(beat.id, await this.deps.loadVersions(beat.id));
      } catch (err) {
        // Without its stored drafts the beat is planned from its live text alone.
        console.error("Versions not read for the review:", err);
      }
    }
    return out;
  }

  select(index: number): void {
    const s = this.state;
    if (s === null || index < 0 || index >= s.scenes.length) return;
    this.set({ ...s, selected: index });
  }

  private choose(choice: SceneChoice): void {
    const s = this.state;
    if (s === null || s.applying) return;
    const scene = s.scenes[s.selected];
    if (!scene || (choice === "accepted" && scene.planned.plan.applyAs === null)) return;
    const scenes = s.scenes.map((c, k) => (k === s.selected ? { ...c, choice } : c));
    this.set({ ...s, scenes, selected: Math.min(s.scenes.length - 1, s.selected + 1) });
  }

  /** Accept the selected scene and move to the next. */
  accept(): void {
    this.choose("accepted");
  }

  /** Skip the selected scene and move to the next. */
  skip(): void {
    this.choose("skipped");
  }

  askApply(): void {
    const s = this.state;
    if (s === null || s.applying || !s.scenes.some((c) => c.choice === "accepted")) return;
    this.set({ ...s, confirming: true });
  }

  cancelApply(): void {
    const s = this.state;
    if (s !== null && !s.applying) this.set({ ...s, confirming: false });
  }

  /** Closes the view; nothing is written. */
  close(): void {
    if (this.state !== null && !this.state.applying) this.set(null);
  }

  /** Writes the accepted scenes into the book: a new file first, then each through the version store. */
  async apply(): Promise<void> {
    const s = this.state;
    const session = this.session();
    if (s === null || session === null || s.applying) return;
    this.set({ ...s, confirming: false, applying: true });
    const stillOpen = () => this.state !== null && this.set({ ...this.state, applying: false, savingAs: false });
    try {
      const board = session.activeBoard();
      const places = board === null ? new Map() : beatPlaces([board]);
      const left: string[] = [];
      const todo: { scene: EditorialScene; html: string; live: string }[] = [];
      for (const scene of s.scenes) {
        if (scene.choice !== "accepted") continue;
        const { planned } = scene;
        const place = places.get(planned.beat.id);
        const live = board !== null && place ? liveNote(board, place.slot, place.stack) : "";
        const html = mergedNoteHtml(live, scene.diff.paragraphs);
        if (!place || planned.plan.targetStage === null || planned.plan.applyAs === null || notePlainText(html) === notePlainText(live)) {
          left.push(planned.title || "Untitled scene");
          continue;
        }
        todo.push({ scene, html, live });
      }
      const leftText = leftAloneText(left);
      if (todo.length === 0) {
        stillOpen();
        if (leftText) session.showMessage(leftText);
        return;
      }
      this.set({ ...this.state!, savingAs: true });
      if (!(await session.saveAs())) {
        stillOpen();
        return session.showMessage(NEEDS_NEW_FILE);
      }
      const at = this.deps.now();
      for (const { scene, html, live } of todo) {
        const { plan, beat } = scene.planned;
        const target = plan.targetStage!;
        const landed = await this.deps.landRevision(beat.id, {
          mode: plan.applyAs!,
          targetStage: target,
          currentHtml: live,
          mergedHtml: html,
          at,
          label: passLabel(target),
        });
        const place = beatPlaces(session.activeBoard() ? [session.activeBoard()!] : []).get(beat.id);
        if (!place) continue;
        const note = finalizeNoteHtml(landed.noteHtml, beat.id);
        session.updateBoard(place.boardId, (b) =>
          writeNote(b, place.slot, place.stack, note, landed.landed === "draft" ? landed.stage : null),
        );
      }
      session.markUnsaved();
      this.set(null);
      if (leftText) session.showMessage(leftText);
    } catch (err) {
      console.error("Editorial pass not applied:", err);
      stillOpen();
      session.showMessage(APPLY_FAILED);
    }
  }
}

function liveNote(board: Board, slot: number, stack: number | null): string {
  const v = stack === null ? board.notes?.[slot] : (board.stackNotes as unknown[][] | undefined)?.[slot]?.[stack];
  return typeof v === "string" ? v : "";
}

function setAt<T>(list: readonly T[] | null | undefined, i: number, value: T): T[] {
  const out = Array.isArray(list) ? [...list] : [];
  while (out.length <= i) out.push(null as T);
  out[i] = value;
  return out;
}

/** The board with one slot's or stack card's note (and, for a landed draft, status) replaced. */
export function writeNote(board: Board, slot: number, stack: number | null, note: string, status: string | null): Board {
  if (stack === null) {
    const next: Board = { ...board, notes: setAt(board.notes, slot, note) };
    if (status !== null) next.statuses = setAt(board.statuses, slot, status);
    return next;
  }
  const notes = board.stackNotes as (string | null)[][] | undefined;
  const next: Board = { ...board, stackNotes: setAt(notes, slot, setAt(notes?.[slot], stack, note)) };
  if (status !== null) {
    const statuses = board.stackStatuses as (string | null)[][] | undefined;
    next.stackStatuses = setAt(statuses, slot, setAt(statuses?.[slot], stack, status));
  }
  return next;
}
