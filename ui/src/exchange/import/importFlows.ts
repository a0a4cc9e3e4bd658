// The two imports as the menu runs them: choose, read, and (for a script,
// after its summary) start the new project. A refusal shows its sentence and
// leaves the open project and its file as they were.

import type { Board } from "../../planner/model";
import type { BeatVersion } from "../../writer/versions";
import type { CheckedText } from "./io/pickImportFile";
import { FILE_TOO_LARGE, MAX_OUTLINE_BYTES, MAX_SCRIPT_BYTES, readOutlineFile, readScriptFile, type ReadScript } from "./readImportFile";
import { scriptBoard } from "./script/scriptBoard";
import { scriptSummary, type ScriptSummaryText } from "./script/scriptSummary";

export const FILE_NOT_OPENED = "That file couldn't be opened.";

/** What the imports need of the open project's session. */
export interface ImportSession {
  newProjectFromBoards(boards: readonly Board[], characterNames: readonly string[], locationNames: readonly string[]): Promise<boolean>;
  showMessage(text: string): void;
}

export interface ImportDeps {
  pickOutline(maxBytes: number): Promise<CheckedText | null>;
  pickScript(maxBytes: number): Promise<CheckedText | null>;
  /** Keeps a card's imported text as a version of its beat in the project now open. */
  saveVersions(beatId: string, list: readonly BeatVersion[]): Promise<void>;
  now(): number;
}

/** The script summary on screen. */
export interface PendingScript {
  text: ScriptSummaryText;
  read: ReadScript;
}

export class ImportFlows {
  private pending: PendingScript | null = null;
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

  private setPending(next: PendingScript | null): void {
    this.pending = next;
    for (const l of this.listeners) l();
  }

  // One import at a time: a second menu choice while one runs is ignored.
  private async once(run: (session: ImportSession) => Promise<void>): Promise<void> {
    const session = this.session();
    if (session === null || this.busy || this.pending !== null) return;
    this.busy = true;
    try {
      await run(session);
    } finally {
      this.busy = false;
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
      const read = readOutlineFile(file.name, file.content);
      if (!read.ok) return session.showMessage(read.message);
      const { board, versions } = read.value;
      if (!(await session.newProjectFromBoards([board], [], []))) return;
      const ts = this.deps.now();
      try {
        await Promise.all(versions.map((v) => this.deps.saveVersions(v.beatId, [{ ts, label: "Imported", html: v.html }])));
      } catch (err) {
        // The cards hold the same text; only the first kept version is missing.
        console.error("Imported versions not kept:", err);
      }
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
}
