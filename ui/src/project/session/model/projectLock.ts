// The current path and the lock that follows it: while the page runs and the
// project has a file on this computer, the lock of that file is held and
// refreshed; another copy holding it raises the lock question. Becoming
// current also keeps an "opened" backup of a file read from disk.

import type { SessionStore } from "./sessionStore";

/** The project lock is refreshed this often. */
export const LOCK_REFRESH_MS = 30_000;

/** What the lock question's answers run. */
export interface LockAnswers {
  saveAs(): Promise<boolean>;
  close(): Promise<void>;
}

/** The current path, the lock of that file, and the answers to the lock question. */
export class ProjectLock {
  private lockPath: string | null = null;
  private lockTimer: unknown = null;
  private lockChain: Promise<unknown> = Promise.resolve();

  constructor(
    private readonly session: SessionStore,
    private readonly answers: LockAnswers,
  ) {}

  setCurrentPath(path: string | null, openedBackup: boolean): void {
    const s = this.session;
    if (path === s.currentPath) return;
    s.currentPath = path;
    s.lastSaveTime = s.clock.now();
    if (path !== null && path !== s.rememberedPath) {
      s.rememberedPath = path;
      if (openedBackup && s.deps.bridge.desktop) void s.deps.bridge.rotateBackup(path, { tag: "opened", keep: 3 });
    }
    this.followLock();
  }

  /** Holds the lock the current path and the page's running want, giving back the one held before. */
  followLock(): void {
    const s = this.session;
    const wanted = s.started && s.deps.bridge.desktop ? s.currentPath : null;
    if (wanted === this.lockPath) return;
    const old = this.lockPath;
    this.lockPath = wanted;
    if (this.lockTimer !== null) {
      s.clock.clearInterval(this.lockTimer);
      this.lockTimer = null;
    }
    const bridge = s.deps.bridge;
    this.lockChain = this.lockChain.then(async () => {
      if (old !== null) await bridge.lockRelease(old);
      if (wanted === null || this.lockPath !== wanted) return;
      const answer = await bridge.lockAcquire(wanted);
      if (this.lockPath !== wanted) return;
      if (answer.heldByOther && s.currentPath === wanted) s.pushDialog({ kind: "lock", path: wanted });
      this.lockTimer = s.clock.setInterval(() => {
        if (this.lockPath === wanted) void bridge.lockRefresh(wanted);
      }, LOCK_REFRESH_MS);
    });
  }

  async workOnSeparateCopy(): Promise<void> {
    // The lock is not ours, so giving it back removes nothing.
    this.setCurrentPath(null, false);
    this.session.dropDialog("lock");
    await this.answers.saveAs();
  }

  async closeLockedProject(): Promise<void> {
    this.session.dropDialog("lock");
    await this.answers.close();
  }
}
