// Writing the open project: Save (check the disk, build the record, back up,
// write, settle the flag), Save As to a new file or a smaller copy, and the
// save an export asks for. Saves run one after another, and a save whose
// project changed under it drops its outcome.

import type { Board } from "../../../planner/model";
import { buildProjectFile, keepLegacyLists, legacyListsOf, serialiseProjectFile, type ProjectFile } from "../../record";
import { beatIdsOf } from "./beatIdsOf";
import type { DiskWatch } from "./diskWatch";
import type { ProjectLock } from "./projectLock";
import { projectSummary } from "./projectSummary";
import { suggestedFileName, withoutQlmr } from "./saveAsName";
import type { SessionStore } from "./sessionStore";
import { COPY_OVER_OWN_FILE_MESSAGE, LARGE_PROJECT_TEXT, SAVE_FAILED_MESSAGE, largeProjectMessage } from "./sessionTexts";

/** The longest a save keeps the page from redrawing the changes it was given. */
export const REDRAW_WITHIN_MS = 250;

/** Prose for the save before an export: the html of one card of the active board. */
export interface ExportProse {
  slotIdx: number;
  stackIdx: number | null;
  html: string;
}

/** Save, Save As and the save before an export, one at a time. */
export class SaveFlow {
  private readonly flushHooks = new Set<() => void>();
  private saving = false;
  private saveChain: Promise<unknown> = Promise.resolve();
  private queuedSaves = 0;
  /** The file whose size was last warned about, so autosave does not repeat it. */
  private warnedLarge: string | null = null;

  constructor(
    private readonly session: SessionStore,
    private readonly disk: Pick<DiskWatch, "changedOnDisk">,
    private readonly lock: Pick<ProjectLock, "setCurrentPath">,
  ) {}

  /** True while a save runs or waits its turn. */
  get busy(): boolean {
    return this.saving || this.queuedSaves > 0;
  }

  addFlushHook(flush: () => void): () => void {
    this.flushHooks.add(flush);
    return () => this.flushHooks.delete(flush);
  }

  private flush(): void {
    for (const f of [...this.flushHooks]) {
      try {
        f();
      } catch (err) {
        this.session.log(`A flush before saving failed: ${String(err)}`);
      }
    }
  }

  /** The project file's text as a save would write it now (pending editor text included). */
  projectText(): string | null {
    if (!this.session.ready) return null;
    this.flush();
    return serialiseProjectFile(this.buildRecord());
  }

  private buildRecord(): ProjectFile {
    const s = this.session;
    const record = buildProjectFile({
      boards: s.store.freshest(),
      containerId: s.namespace,
      chapterActMap: s.chapterActMap,
      writingFont: s.writingFont,
      sharedCopy: s.sharedCopy,
      savedBy: s.deps.appVersion,
      storage: s.deps.storage,
      contributors: s.owners.contributors(),
      now: () => s.clock.now(),
      newId: s.newId,
    });
    if (s.collaborator !== null && s.collaborator !== undefined && s.baseSnapshot !== null && s.baseSnapshot !== undefined) {
      record.collaborator = s.collaborator;
      record.baseSnapshot = s.baseSnapshot;
    }
    return record;
  }

  /**
   * Runs `task` after every save queued before it: two saves never interleave their steps. With none
   * queued it starts at once, ahead of the redraw the flush before it asked for.
   */
  private exclusive<T>(task: () => Promise<T>): Promise<T> {
    const idle = this.queuedSaves === 0;
    this.queuedSaves++;
    const run = idle ? task() : this.saveChain.then(task, task);
    this.saveChain = run.then(
      () => undefined,
      () => undefined,
    );
    return run.finally(() => {
      this.queuedSaves--;
    });
  }

  /** Save's steps after the flush, one save at a time; the page redraws once they are done. */
  writeCurrent(how: "manual" | "auto"): Promise<void> {
    return this.exclusive(async () => {
      const s = this.session;
      const path = s.currentPath;
      const epoch = s.epoch;
      if (!path || !s.ready) return;
      if (how === "auto" && (!s.unsaved || path === s.pausedPath)) return;
      const redraw = this.holdRedraw();
      try {
        await this.writeChecked(how, path, epoch);
      } finally {
        redraw();
      }
    });
  }

  /** Steps 2 to 8 of Save for one path: check the disk, build, back up, write, and settle the flag. */
  private async writeChecked(how: "manual" | "auto", path: string, epoch: number): Promise<void> {
    const s = this.session;
    const bridge = s.deps.bridge;
    // The disk is asked first, then the shell copies the file as it is while the text is made and starts
    // crossing to it; the text is written only after the check and the backup, and not at all if the file changed.
    if (await this.disk.changedOnDisk(path)) return;
    if (epoch !== s.epoch || path !== s.currentPath) return;
    s.pausedPath = null;
    this.saving = true;
    const a = s.autosaveSettings();
    const backup = bridge.rotateBackup(path, {
      keep: 10,
      minGapMs: 60_000 * a.backupSpacingMin,
      dailyDays: a.dailyDays,
      mirrorDir: a.backupFolder,
    });
    // A failed copy fails the write that waits for it; when no text is made, nothing waits.
    backup.catch(() => undefined);
    const seq = s.editSeq;
    let record: ProjectFile | null = null;
    let text: string | null = null;
    try {
      record = this.buildRecord();
      text = serialiseProjectFile(record);
      bridge.postSoon(text);
    } catch (err) {
      s.log(`Save failed: ${String(err)}`);
    }
    s.setStatus({ kind: "saving", at: s.saveStatus.at, how: s.saveStatus.how });
    let ok = false;
    try {
      if (record === null || text === null) throw new Error("the project could not be written out");
      ok = await bridge.writeToPath(text, path, backup);
      if (ok) this.warnWhenLarge(path, text.length);
      // The last copy is the file just written, copied by the shell: the text crosses to the shell once a save.
      if (ok) void bridge.rotateBackup(path, { tag: "last", keep: 1 });
    } catch (err) {
      if (record !== null && text !== null) s.log(`Save failed: ${String(err)}`);
      ok = false;
    }
    this.saving = false;
    // The project changed under the save (closed, opened, or rebound): this save's outcome is not its.
    if (epoch !== s.epoch || path !== s.currentPath) {
      s.publish();
      return;
    }
    if (ok && record) {
      if (s.editSeq === seq) s.unsaved = false;
      const now = s.clock.now();
      s.lastSaveTime = now;
      s.setStatus({ kind: "saved", at: now, how });
      void s.recent.rememberRecent(path, s.displayName, projectSummary(record));
    } else {
      s.setStatus({ kind: "failed", at: s.saveStatus.at, how });
    }
  }

  /** Holds the page's redraw until the function returned is called, or for REDRAW_WITHIN_MS at most. */
  private holdRedraw(): () => void {
    const s = this.session;
    const release = s.holdNotices();
    const timer = s.clock.setTimeout(release, REDRAW_WITHIN_MS);
    return () => {
      s.clock.clearTimeout(timer);
      release();
    };
  }

  /** Tells the writer once per file when a saved text nears the size past which it could not be opened. */
  private warnWhenLarge(path: string, length: number): void {
    if (length <= LARGE_PROJECT_TEXT) {
      if (this.warnedLarge === path) this.warnedLarge = null;
      return;
    }
    if (this.warnedLarge === path) return;
    this.warnedLarge = path;
    this.session.showMessage(largeProjectMessage(length));
  }

  async save(): Promise<void> {
    const s = this.session;
    if (!s.ready) return;
    if (s.storyExample || !s.currentPath) {
      this.flush();
      if (s.storyExample) await this.saveAs();
      else await this.saveAsFlow(true);
      return;
    }
    // The flush stores the board list; its side file waits until the file is written. The page hears of
    // the flush's change once the file is written too, or after a moment when the disk is slow.
    const release = s.store.holdSideFile();
    const redraw = this.holdRedraw();
    try {
      this.flush();
      await this.writeCurrent("manual");
    } finally {
      redraw();
      release();
    }
  }

  saveAs(): Promise<boolean> {
    return this.saveAsFlow(false);
  }

  private async saveAsFlow(firstSave: boolean): Promise<boolean> {
    const s = this.session;
    if (!s.ready) return false;
    this.flush();
    const bridge = s.deps.bridge;
    const fresh = s.store.freshest();
    const picked = await bridge.pickSavePath(suggestedFileName(fresh.planners));
    if (!picked) return false;

    let unticked: readonly string[] = [];
    if (!firstSave) {
      const chosen = await s.hooks.whatThisFileIncludes(this.buildRecord(), picked.name);
      if (chosen === null) return false;
      unticked = chosen;
    }
    if (unticked.length > 0) {
      // The copy would replace the full project on disk while the window goes on as if it were there.
      if (s.currentPath !== null && picked.path === s.currentPath) {
        s.showMessage(COPY_OVER_OWN_FILE_MESSAGE);
        return false;
      }
      // A smaller copy: this window stays on its own file, unsaved if it was.
      return this.exclusive(async () => {
        const text = serialiseProjectFile(s.hooks.stripSaveData(this.buildRecord(), unticked));
        if (!(await bridge.writeToPath(text, picked.path, this.backupReplaced(picked.path)))) s.showMessage(SAVE_FAILED_MESSAGE);
        return false;
      });
    }

    return this.exclusive(async () => {
      const epoch = s.epoch;
      const seq = s.editSeq;
      const oldNs = s.namespace;
      const boards = s.store.freshest();
      const boardIds = boards.planners.map((b) => b.id);
      const newNs = await s.deps.namespaces.newNamespaceFor(
        oldNs,
        boardIds,
        bridge.desktop ? picked.path : null,
        beatIdsOf(boards.planners, s.deps.beatIdOf),
      );
      if (epoch !== s.epoch) return false;
      this.switchNamespace(newNs);
      // A project whose only board is still called "Board" takes the file's name.
      const renamed = boards.planners.length === 1 && boards.planners[0].name === "Board";
      const newName = withoutQlmr(picked.name);
      if (renamed && newName.trim() !== "") this.renameOnlyBoard(newName.trim());
      let ok = false;
      let record: ProjectFile | null = null;
      try {
        record = this.buildRecord();
        ok = await bridge.writeToPath(serialiseProjectFile(record), picked.path, this.backupReplaced(picked.path));
      } catch (err) {
        s.log(`Save As failed: ${String(err)}`);
      }
      if (epoch !== s.epoch) return false;
      if (!ok || !record) {
        this.switchNamespace(oldNs);
        if (renamed) this.renameOnlyBoard("Board");
        s.showMessage(SAVE_FAILED_MESSAGE);
        return false;
      }
      s.displayName = picked.name;
      s.rememberedPath = picked.path;
      this.lock.setCurrentPath(picked.path, false);
      s.storyExample = false;
      if (s.editSeq === seq) s.unsaved = false;
      const now = s.clock.now();
      s.lastSaveTime = now;
      s.setStatus({ kind: "saved", at: now, how: "manual" });
      await s.recent.rememberRecent(picked.path, picked.name, projectSummary(record));
      return true;
    });
  }

  /** A file that Save As replaces is kept first as a rolling copy of its own project; a new path has nothing to keep. */
  private backupReplaced(path: string): Promise<boolean> {
    const bridge = this.session.deps.bridge;
    return bridge.desktop ? bridge.rotateBackup(path, { keep: 10 }) : Promise.resolve(false);
  }

  private switchNamespace(ns: string): void {
    const s = this.session;
    // The older draft lists the file brought go with the project into its new namespace.
    keepLegacyLists(s.deps.storage, ns, legacyListsOf(s.deps.storage, s.namespace));
    const fresh = s.store.freshest();
    s.store.open(fresh.planners, fresh.activeId, ns);
    s.deps.namespaces.setCurrent(ns);
    s.namespace = ns;
    s.publish();
  }

  private renameOnlyBoard(name: string): void {
    const s = this.session;
    const id = s.store.freshest().planners[0]?.id;
    if (!id) return;
    s.store.updateBoards((boards) => boards.map((b) => (b.id === id ? { ...b, name } : b)));
    if (s.live && s.live.id === id) s.live = { ...s.live, name };
    s.publish();
  }

  async saveBeforeExport(prose: readonly ExportProse[], snapshot: unknown): Promise<"saved" | "failed" | "no-target"> {
    const s = this.session;
    if (!s.ready || !s.live) return s.currentPath ? "failed" : "no-target";
    if (prose.length > 0) {
      const live = s.live;
      const notes = [...(live.notes ?? [])];
      const stackNotes = [...((live.stackNotes as unknown[] | undefined) ?? [])];
      for (const p of prose) {
        if (p.stackIdx === null) notes[p.slotIdx] = p.html;
        else {
          const list = Array.isArray(stackNotes[p.slotIdx]) ? [...(stackNotes[p.slotIdx] as unknown[])] : [];
          list[p.stackIdx] = p.html;
          stackNotes[p.slotIdx] = list;
        }
      }
      s.live = { ...live, notes, stackNotes: stackNotes as Board["stackNotes"] };
      s.store.commitLive({ live: s.live });
    }
    const snapshots = s.owners.value("exportSnapshots");
    s.owners.setHeld("exportSnapshots", [snapshot, ...(Array.isArray(snapshots) ? snapshots : [])].slice(0, 3));
    await s.clock.nextFrame();
    await s.clock.nextFrame();
    // The board change held back for 300 ms becomes the board list now.
    s.store.updateBoards((boards) => boards);
    s.publish();
    if (!s.currentPath) return "no-target";
    const active = s.store.freshest().planners.find((b) => b.id === s.store.activeId);
    const holds = (p: ExportProse) => {
      if (!active) return false;
      if (p.stackIdx === null) return active.notes?.[p.slotIdx] === p.html;
      const list = (active.stackNotes as unknown[] | undefined)?.[p.slotIdx];
      return Array.isArray(list) && list[p.stackIdx] === p.html;
    };
    if (prose.length > 0 && !prose.every(holds)) return "failed";
    s.noteEdit();
    s.publish();
    // A save already running finishes first; then this one writes.
    await this.writeCurrent("auto");
    return s.unsaved ? "failed" : "saved";
  }
}
