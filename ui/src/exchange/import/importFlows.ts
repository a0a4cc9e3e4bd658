// The two imports as the menu runs them: choose, read, and (for a script,
// after its summary) start the new project. A refusal shows its sentence and
// leaves the open project and its file as they were.

import { NO_SCRIVX_MESSAGE, ScrivTooLargeError, type ScrivPackage } from "../../bridge";
import type { Board } from "../../planner/model";
import type { BeatVersion } from "../../writer/versions";
import type { CheckedText } from "./io/pickImportFile";
import { FILE_TOO_LARGE, MAX_OUTLINE_BYTES, MAX_SCRIPT_BYTES, readOutlineFile, readScriptFile, type ReadScript } from "./readImportFile";
import { SCRIV_UNREADABLE, type ScrivProjectRead } from "./scrivener/binderModel";
import { readScrivProject } from "./scrivener/readScrivProject";
import { scrivBoards, type ScrivImportResult } from "./scrivener/scrivBoards";
import type { ImportedVersion } from "./outline/outlineBoard";
import { scriptBoard } from "./script/scriptBoard";
import { scriptSummary, type ScriptSummaryText } from "./script/scriptSummary";

/** Marked when an outline's text is in hand, so a measurement can time the import from there to the board drawn. */
export const IMPORT_OUTLINE_MARK = "qm-import-outline";

const VERSIONS_PER_TASK = 40;
const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

export const FILE_NOT_OPENED = "That file couldn't be opened.";

/** What the imports need of the open project's session. */
export interface ImportSession {
  newProjectFromBoards(boards: readonly Board[], characterNames: readonly string[], locationNames: readonly string[]): Promise<boolean>;
  showMessage(text: string): void;
}

export interface ImportDeps {
  pickOutline(maxBytes: number): Promise<CheckedText | null>;
  pickScript(maxBytes: number): Promise<CheckedText | null>;
  /** Chooses a ".scriv" package and reads it; null when cancelled; throws with the sentence to show. */
  readScrivPackage(onChosen: () => void): Promise<ScrivPackage | null>;
  /** Lets the busy overlay draw before a long step. */
  pause(ms: number): Promise<void>;
  /** Keeps a card's imported text as a version of its beat in the project now open. */
  saveVersions(beatId: string, list: readonly BeatVersion[]): Promise<void>;
  now(): number;
}

/** The script summary on screen. */
export interface PendingScript {
  text: ScriptSummaryText;
  read: ReadScript;
}

/** The busy overlay's texts. */
export const READING_SCRIV = "Reading your Scrivener project…";
export const BUILDING_PROJECT = "Building your project…";

export class ImportFlows {
  private pending: PendingScript | null = null;
  private scriv: ScrivProjectRead | null = null;
  private busyText: string | null = null;
  private busy = false;
  private readonly listeners = new Set<() => void>();

  constructor(
    private readonly session: () => ImportSession | null,
    private readonly deps: ImportDeps,
  ) {}

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  /** The summary waiting for Build Project, or null. */
  summary(): PendingScript | null {
    return this.pending;
  }

  /** The Scrivener project waiting in its dialog, or null. */
  scrivener(): ScrivProjectRead | null {
    return this.scriv;
  }

  /** The text of the busy overlay while a long step runs, or null. */
  working(): string | null {
    return this.busyText;
  }

  private changed(): void {
    for (const l of this.listeners) l();
  }

  private setPending(next: PendingScript | null): void {
    this.pending = next;
    this.changed();
  }

  private setWorking(text: string | null): void {
    this.busyText = text;
    this.changed();
  }

  // One import at a time: a second menu choice while one runs is ignored.
  private async once(run: (session: ImportSession) => Promise<void>): Promise<void> {
    const session = this.session();
    if (session === null || this.busy || this.pending !== null || this.scriv !== null) return;
    this.busy = true;
    try {
      await run(session);
    } finally {
      this.busy = false;
    }
  }

  // Each version is a side file of its own, and a long outline has a thousand: they are written a batch per task,
  // so the new board is drawn first and the page keeps answering while they go.
  private async keepVersions(versions: readonly ImportedVersion[]): Promise<void> {
    const ts = this.deps.now();
    try {
      for (let i = 0; i < versions.length; i += VERSIONS_PER_TASK) {
        await nextTask();
        const batch = versions.slice(i, i + VERSIONS_PER_TASK);
        await Promise.all(batch.map((v) => this.deps.saveVersions(v.beatId, [{ ts, label: "Imported", html: v.html }])));
      }
    } catch (err) {
      // The cards hold the same text; only the first kept version is missing.
      console.error("Imported versions not kept:", err);
    }
  }

  private textOf(session: ImportSession, picked: CheckedText | null): { name: string; content: string } | null {
    if (picked === null) return null;
    if (picked.kind === "text") return picked;
    session.showMessage(picked.kind === "too-large" ? FILE_TOO_LARGE : FILE_NOT_OPENED);
    return null;
  }

  /** File ▸ Import MultiMarkdown / OPML…: the new project straight from the outline. */
  importOutline(): Promise<void> {
    return this.once(async (session) => {
      const file = this.textOf(session, await this.deps.pickOutline(MAX_OUTLINE_BYTES));
      if (file === null) return;
      performance.mark(IMPORT_OUTLINE_MARK);
      const read = readOutlineFile(file.name, file.content);
      if (!read.ok) return session.showMessage(read.message);
      const { board, versions } = read.value;
      if (!(await session.newProjectFromBoards([board], [], []))) return;
      await this.keepVersions(versions);
    });
  }

  /** File ▸ Import Fountain / Final Draft…: the summary of what will be built. */
  importScript(): Promise<void> {
    return this.once(async (session) => {
      const file = this.textOf(session, await this.deps.pickScript(MAX_SCRIPT_BYTES));
      if (file === null) return;
      const read = readScriptFile(file.name, file.content);
      if (!read.ok) return session.showMessage(read.message);
      this.setPending({ text: scriptSummary(read.value.plan, read.value.script, file.name), read: read.value });
    });
  }

  /** Build Project: the summary's script as the new project; the summary closes either way. */
  async buildScript(): Promise<void> {
    const pending = this.pending;
    const session = this.session();
    this.setPending(null);
    if (pending === null || session === null) return;
    const { plan } = pending.read;
    await session.newProjectFromBoards([scriptBoard(plan)], plan.characters, plan.places);
  }

  /** Cancel: nothing changes. */
  dismissSummary(): void {
    this.setPending(null);
  }

  /** File ▸ Import Scrivener Project…: the package read, then its dialog; the open project is untouched until Build Project. */
  importScrivener(): Promise<void> {
    return this.once(async (session) => {
      let pkg: ScrivPackage | null;
      try {
        pkg = await this.deps.readScrivPackage(() => this.setWorking(READING_SCRIV));
      } catch (err) {
        this.setWorking(null);
        if (!isShownError(err)) console.error("Scrivener package not read:", err);
        return session.showMessage(isShownError(err) ? err.message : SCRIV_UNREADABLE);
      }
      if (pkg === null) return this.setWorking(null);
      const read = readScrivProject(pkg);
      this.busyText = null;
      if (!read.ok) {
        this.changed();
        return session.showMessage(read.message);
      }
      this.scriv = read.value;
      this.changed();
    });
  }

  /** Build Project of the Scrivener dialog: the routed binder as the new project; the dialog closes either way. */
  async buildScrivener(result: ScrivImportResult): Promise<void> {
    const read = this.scriv;
    const session = this.session();
    if (read === null || session === null || this.busy) return;
    this.busy = true;
    this.scriv = null;
    this.setWorking(BUILDING_PROJECT);
    try {
      await this.deps.pause(30);
      const built = scrivBoards(result, read.name);
      this.setWorking(null);
      if (!(await session.newProjectFromBoards(built.boards, built.characters, built.locations))) return;
      await this.keepVersions(built.versions);
    } finally {
      this.busy = false;
      if (this.busyText !== null) this.setWorking(null);
    }
  }

  /** Closing the Scrivener dialog abandons the import. */
  dismissScrivener(): void {
    this.scriv = null;
    this.changed();
  }
}

// The package reader's own sentences are shown as they are; anything else is the general one.
function isShownError(err: unknown): err is Error {
  return err instanceof ScrivTooLargeError || (err instanceof Error && err.message === NO_SCRIVX_MESSAGE);
}
