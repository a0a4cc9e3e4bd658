// The merge dialog's store: reading a collaborator's copy, the choice of
// rows, and applying them. A merge always goes into a new file: Save As must
// bind the project to one first, and the merged project then becomes the
// open project on that file, unsaved.

import type { ChangeItem, MergeCopy, MergeRead } from "./model/changeList";
import { applyMerge } from "./model/applyMerge";
import { offeredItems, shownItems } from "./model/mergeSelection";
import { NOTHING_MERGED_MESSAGE } from "./model/dialogTexts";
import { COULD_NOT_READ } from "./model/mergeTexts";

type Rec = Record<string, unknown>;

export type MergeMode = "everything" | "choose";

export interface MergeDialogState {
  open: boolean;
  /** "empty": nothing chosen yet; "reading": a copy is being compared. */
  phase: "empty" | "reading" | "loaded";
  error: string | null;
  copy: MergeCopy | null;
  mode: MergeMode;
  /** The ticked rows under "Choose what to take". */
  selected: ReadonlySet<string>;
}

export interface MergeDialogDeps {
  /** Compares a copy's text with `mine`; a source name stands in for a copy that arrived unmarked. */
  readMergeCopy(text: string, sourceName: string | null, mine: Rec): MergeRead | Promise<MergeRead>;
  /** The open project's record as Save would write it now, or null with none open. */
  currentRecord(): Rec | null;
  /** The chooser for a project file; null when cancelled. Throws when the file cannot be read. */
  pickFile(): Promise<{ content: string } | null>;
  /** Save As; true only when the project is now bound to a new file. */
  saveAs(): Promise<boolean>;
  /** Makes a record's text the open project on its current file, unsaved. */
  openMerged(text: string): Promise<void>;
  showMessage(text: string): void;
  now(): number;
  /** Lets the window paint "Reading file..." before a long comparison holds it. */
  beforeReading?(): Promise<void>;
}

const CLOSED: MergeDialogState = { open: false, phase: "empty", error: null, copy: null, mode: "everything", selected: new Set() };

export class MergeDialogStore {
  private state: MergeDialogState = CLOSED;
  private readonly listeners = new Set<() => void>();
  private readSeq = 0;

  constructor(private readonly deps: MergeDialogDeps) {}

  getState = (): MergeDialogState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  private set(next: Partial<MergeDialogState>): void {
    this.state = { ...this.state, ...next };
    for (const l of this.listeners) l();
  }

  /** The menu's Merge: the dialog with nothing loaded. */
  openEmpty(): void {
    this.readSeq++;
    this.set({ ...CLOSED, open: true });
  }

  /** The dialog over a copy that arrived (the arrival dialog, the collaborator's-copy card). */
  openWith(text: string, sourceName: string | null): Promise<void> {
    this.set({ ...CLOSED, open: true });
    return this.read(text, sourceName);
  }

  close = (): void => {
    this.readSeq++;
    this.set(CLOSED);
  };

  /** "Choose File...": a cancelled chooser does nothing. */
  chooseFile = async (): Promise<void> => {
    let file: { content: string } | null;
    try {
      file = await this.deps.pickFile();
    } catch {
      this.set({ error: COULD_NOT_READ });
      return;
    }
    if (file && this.state.open) await this.read(file.content, null);
  };

  private async read(text: string, sourceName: string | null): Promise<void> {
    const seq = ++this.readSeq;
    this.set({ phase: "reading", error: null, copy: null });
    await this.deps.beforeReading?.();
    if (seq !== this.readSeq) return;
    let outcome: MergeRead;
    try {
      const mine = this.deps.currentRecord();
      outcome = mine ? await this.deps.readMergeCopy(text, sourceName, mine) : { ok: false, error: COULD_NOT_READ };
    } catch {
      outcome = { ok: false, error: COULD_NOT_READ };
    }
    if (seq !== this.readSeq) return;
    if (!outcome.ok) {
      this.set({ phase: "empty", error: outcome.error });
      return;
    }
    const offer = offeredItems(outcome.copy.list.items);
    this.set({ phase: "loaded", copy: outcome.copy, mode: "everything", selected: new Set(offer.map((i) => i.id)) });
  }

  setMode = (mode: MergeMode): void => this.set({ mode });

  /** Ticks or unticks rows. */
  setTicked = (ids: readonly string[], ticked: boolean): void => {
    const next = new Set(this.state.selected);
    for (const id of ids) {
      if (ticked) next.add(id);
      else next.delete(id);
    }
    this.set({ selected: next });
  };

  /** "All" ticks the offer; removals stay as they are ticked. */
  tickAll = (): void => {
    const items = this.state.copy?.list.items ?? [];
    const removals = shownItems(items).filter((i) => this.state.selected.has(i.id) && !offeredItems(items).includes(i));
    this.set({ selected: new Set([...offeredItems(items), ...removals].map((i) => i.id)) });
  };

  tickNone = (): void => this.set({ selected: new Set() });

  /** The rows Merge takes now. */
  chosen(): ChangeItem[] {
    const items = this.state.copy?.list.items ?? [];
    if (this.state.mode === "everything") return offeredItems(items);
    return shownItems(items).filter((i) => this.state.selected.has(i.id));
  }

  /** "Merge": Save As first, then the ticked rows into the project on its new file. */
  merge = async (): Promise<void> => {
    const copy = this.state.copy;
    const ids = this.chosen().map((i) => i.id);
    if (!copy || ids.length === 0) return;
    this.close();
    if (!(await this.deps.saveAs())) {
      this.deps.showMessage(NOTHING_MERGED_MESSAGE);
      return;
    }
    const mine = this.deps.currentRecord();
    if (!mine) return;
    const { record } = applyMerge(mine, copy.theirs, copy.list.items, ids, {
      collaborator: copy.list.collaborator.name,
      now: this.deps.now(),
    });
    await this.deps.openMerged(JSON.stringify(record, null, 2));
  };
}
