// Change on disk: a save is withheld when the file holds something this
// window neither wrote nor read, the arrival is kept as an "outside" backup
// once per version, and the arrival dialog asks what to do. A file that
// changed since this computer last saved it gets the at-open arrival.

import { isPlainObject } from "../../../kit/json";
import type { ArrivalInfo } from "../contract";
import { lastComponent } from "./recentFiles";
import type { SessionStore } from "./sessionStore";
import { THIS_FILE, ARRIVAL_OTHER_VERSION, ARRIVAL_THE_FILE_THAT_ARRIVED } from "./sessionTexts";

/** The merge after "Merge into my version" opens this long after the kept backup is ready, if still wanted. */
export const PENDING_MERGE_DELAY_MS = 900;
export const PENDING_MERGE_LIMIT_MS = 60_000;

interface PendingMerge {
  text: string;
  source: string;
  at: number;
}

function collaboratorName(record: Readonly<Record<string, unknown>>): string | null {
  const c = record.collaborator;
  return isPlainObject(c) && typeof c.name === "string" && c.name !== "" ? c.name : null;
}

/** The check before each save, the arrival dialog's answers and the merge they may lead to. */
export class DiskWatch {
  private readonly outsideMarks = new Map<string, string>();
  private pendingMerge: PendingMerge | null = null;

  /** `save` is the session's Save, run by "Keep mine and save". */
  constructor(
    private readonly session: SessionStore,
    private readonly save: () => Promise<void>,
  ) {}

  /** True when the save must be withheld: the file holds something this window did not write or read. */
  async changedOnDisk(path: string): Promise<boolean> {
    const s = this.session;
    const bridge = s.deps.bridge;
    if (!bridge.desktop) return false;
    if (!(await bridge.diskChangedSinceStamp(path))) return false;
    const file = await bridge.readFileAtPath(path);
    if (!file) return false;
    const mark = bridge.contentMark(file.content);
    if ((await bridge.readFileMarks(path)).includes(mark)) {
      await bridge.noteDiskStamp(path);
      return false;
    }
    if (this.outsideMarks.get(path) !== mark) {
      await bridge.rotateBackup(path, { tag: "outside", keep: 1000 });
      this.outsideMarks.set(path, mark);
    }
    let arrivedRecord: Record<string, unknown> = {};
    try {
      const v = JSON.parse(file.content) as unknown;
      if (isPlainObject(v)) arrivedRecord = v;
    } catch {
      // An unreadable arrival still withholds the save; it only has nothing to show.
    }
    s.heldArrivalText = file.content;
    s.pausedPath = path;
    s.pushDialog({
      kind: "arrival",
      arrival: {
        mode: "while-open",
        path,
        filename: s.displayName || lastComponent(path) || THIS_FILE,
        kept: null,
        collaborator: collaboratorName(arrivedRecord),
        arrived: { savedAt: typeof arrivedRecord.savedAt === "string" ? arrivedRecord.savedAt : null, bytes: file.content.length },
        canMerge: s.hooks.openMerge !== undefined,
        canOpenKept: false,
      },
    });
    return true;
  }

  async keepMineAndSave(): Promise<void> {
    const s = this.session;
    const path = s.currentPath;
    s.dropDialog("arrival");
    if (path) await s.deps.bridge.noteDiskStamp(path);
    s.pausedPath = null;
    s.publish();
    await this.save();
  }

  async resumeSaving(): Promise<void> {
    const s = this.session;
    const path = s.currentPath;
    if (path) await s.deps.bridge.noteDiskStamp(path);
    s.pausedPath = null;
    s.publish();
  }

  mergeArrived(): void {
    const s = this.session;
    const top = s.dialogs.find((d) => d.kind === "arrival");
    const text = s.heldArrivalText;
    if (!top || top.kind !== "arrival" || text === null || !s.hooks.openMerge) return;
    s.dropDialog("arrival");
    s.hooks.openMerge(text, top.arrival.collaborator ?? ARRIVAL_OTHER_VERSION);
  }

  async openKeptAsNew(): Promise<void> {
    const s = this.session;
    const top = s.dialogs.find((d) => d.kind === "arrival");
    if (!top || top.kind !== "arrival" || !top.arrival.kept || !s.hooks.openBackupAsNew) return;
    s.dropDialog("arrival");
    await s.hooks.openBackupAsNew(top.arrival.kept);
  }

  async mergeIntoKept(): Promise<void> {
    const s = this.session;
    const top = s.dialogs.find((d) => d.kind === "arrival");
    const text = s.heldArrivalText;
    if (!top || top.kind !== "arrival" || !top.arrival.kept || text === null || !s.hooks.openBackupAsNew) return;
    this.pendingMerge = { text, source: top.arrival.collaborator ?? ARRIVAL_THE_FILE_THAT_ARRIVED, at: s.clock.now() };
    s.dropDialog("arrival");
    await s.hooks.openBackupAsNew(top.arrival.kept);
  }

  /** True when a merge can be opened (the merge has plugged its hook in). */
  get mergeAvailable(): boolean {
    return this.session.hooks.openMerge !== undefined;
  }

  /** Opens the merge of `text` over the open project; false when there is no merge to open. */
  openMergeNow(text: string, source: string): boolean {
    const open = this.session.hooks.openMerge;
    if (!open) return false;
    open(text, source);
    return true;
  }

  /** Remembers a merge to open over the next project made ready, as "Merge into my version" does. */
  rememberMerge(text: string, source: string): void {
    this.pendingMerge = { text, source, at: this.session.clock.now() };
  }

  /** Once the kept backup is the open project, the merge "Merge into my version" asked for opens over it. */
  openPendingMerge(): void {
    const s = this.session;
    const pending = this.pendingMerge;
    if (!pending || !s.hooks.openMerge) return;
    this.pendingMerge = null;
    const epoch = s.epoch;
    s.clock.setTimeout(() => {
      if (epoch !== s.epoch || s.clock.now() - pending.at > PENDING_MERGE_LIMIT_MS) return;
      s.hooks.openMerge?.(pending.text, pending.source);
    }, PENDING_MERGE_DELAY_MS);
  }

  /** The at-open arrival: the last save of this computer is protected so it can be opened or merged into. */
  async prepareAtOpenArrival(
    path: string,
    name: string | null,
    text: string,
    record: Readonly<Record<string, unknown>>,
  ): Promise<ArrivalInfo> {
    const s = this.session;
    const bridge = s.deps.bridge;
    const containerId = typeof record.containerId === "string" ? record.containerId : null;
    const backups = await bridge.listBackups(path, containerId);
    const pick = backups.find((b) => b.tag === "last") ?? backups.find((b) => b.tag !== "outside" && b.tag !== "opened");
    const kept = pick ? await bridge.protectBackup(pick) : null;
    return {
      mode: "at-open",
      path: null,
      filename: name || THIS_FILE,
      kept,
      collaborator: collaboratorName(record),
      arrived: { savedAt: typeof record.savedAt === "string" ? record.savedAt : null, bytes: text.length },
      canMerge: kept !== null && s.hooks.openMerge !== undefined && s.hooks.openBackupAsNew !== undefined,
      canOpenKept: kept !== null && s.hooks.openBackupAsNew !== undefined,
    };
  }
}
