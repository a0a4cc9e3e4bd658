// Autosave: a ticker that writes an unsaved project once the writer has been
// quiet a while or the interval has passed, and the Autosave and
// backup-spacing menus, kept in step with the settings.

import type { SaveFlow } from "./saveFlow";
import type { SessionStore } from "./sessionStore";

/** Autosave looks this often. */
export const TICK_MS = 1000;
/** Autosave writes this long after the last edit or input. */
export const QUIET_MS = 3000;

/** The autosave ticker and the two menus of its settings. */
export class Autosave {
  private ticker: unknown = null;
  private settingsUnsub: (() => void) | null = null;
  private autosaveSeen = "";

  constructor(
    private readonly session: SessionStore,
    private readonly saves: Pick<SaveFlow, "busy" | "writeCurrent">,
  ) {}

  async autosave(): Promise<void> {
    const s = this.session;
    if (this.saves.busy) return;
    if (!s.ready || !s.currentPath || !s.unsaved || s.currentPath === s.pausedPath) return;
    await this.saves.writeCurrent("auto");
  }

  private tick(): void {
    const s = this.session;
    const a = s.autosaveSettings();
    if (!a.enabled || this.saves.busy || !s.currentPath || !s.unsaved) return;
    const now = s.clock.now();
    // Quiet means no edit and no key either: a save in the middle of typing would hold up the keys.
    const quietSince = Math.max(s.lastEditTime, s.lastInputTime);
    if (now - quietSince >= QUIET_MS || now - s.lastSaveTime >= 60_000 * a.intervalMin) void this.autosave();
  }

  setAutosave(minutes: unknown): void {
    const s = this.session;
    const m = typeof minutes === "number" ? minutes : typeof minutes === "string" && minutes.trim() !== "" ? Number(minutes) : NaN;
    if (!(Number.isFinite(m) && m > 0)) s.deps.settings.updateAutosave({ enabled: false });
    else s.deps.settings.updateAutosave({ enabled: true, intervalMin: m });
    this.syncAutosaveMenus();
    if (s.saveStatus.kind !== "failed") s.flashStatus("setting");
  }

  setBackupSpacing(minutes: unknown): void {
    const m = typeof minutes === "number" ? minutes : typeof minutes === "string" ? Number(minutes) : NaN;
    if (![10, 20, 30, 60].includes(m)) return;
    this.session.deps.settings.updateAutosave({ backupSpacingMin: m });
    this.syncAutosaveMenus();
  }

  private syncAutosaveMenus(): void {
    const s = this.session;
    const a = s.autosaveSettings();
    this.autosaveSeen = JSON.stringify(a);
    void s.deps.bridge.setAutosaveMenu(a.enabled ? `autosave-${a.intervalMin}` : "autosave-off");
    void s.deps.bridge.setBackupMenu(`backup-${a.backupSpacingMin}`);
  }

  /** Starts the ticker, sets the menus and follows the settings. */
  start(): void {
    const s = this.session;
    this.ticker = s.clock.setInterval(() => this.tick(), TICK_MS);
    this.syncAutosaveMenus();
    this.settingsUnsub = s.deps.settings.subscribe(() => {
      if (JSON.stringify(s.autosaveSettings()) === this.autosaveSeen) return;
      this.syncAutosaveMenus();
      s.publish();
    });
  }

  stop(): void {
    if (this.ticker !== null) this.session.clock.clearInterval(this.ticker);
    this.ticker = null;
    this.settingsUnsub?.();
    this.settingsUnsub = null;
  }
}
