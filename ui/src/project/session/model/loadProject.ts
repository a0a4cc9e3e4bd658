// Turning the text of a project file into the open project: refuse what is
// not one, upgrade it, notice a file that changed since this computer saved
// it, settle its namespace, hand every key back to its owner, and make it
// current. A newer load started meanwhile wins; this one then drops out.

import { buildUidIndex, checkSlotPhotos, checkStackPhotos, readBoardIntoPage, type Board } from "../../../planner/model";
import { isPlainObject } from "../../../kit/json";
import { NEWER_FILE_EVENT, keepLegacyLists, unknownFileFeatures, type SharedCopyStamp } from "../../record";
import { normaliseBaseSnapshot, normaliseCollaborator } from "../../collab/model";
import type { ArrivalInfo } from "../contract";
import { beatIdsOf } from "./beatIdsOf";
import type { DiskWatch } from "./diskWatch";
import { handBackValues, normaliseWritingFont } from "./handBackValues";
import { localiseProjectRefs } from "./localiseProjectRefs";
import { parseProjectText } from "./parseProjectText";
import type { ProjectLock } from "./projectLock";
import type { HandBackContext } from "./projectOwners";
import { lastComponent } from "./recentFiles";
import type { SessionStore } from "./sessionStore";
import { INVALID_FILE_MESSAGE } from "./sessionTexts";
import { upgradeProject } from "./upgradeProject";

/** Browser-storage mark that the writer closed the project (the next start shows the Welcome screen). */
export const PROJECT_CLOSED_KEY = "qm-project-closed";
/** How long after a project is ready the flag settles (the load's own changes do not count). */
export const SETTLE_MS = 600;

/** Options of a load. */
export interface LoadOptions {
  /** Opens the text as a new, unsaved project that owns nothing on disk (a restored backup), shown under the name given. */
  separate?: boolean;
}

/** How a load ended: the record it opened, or nothing when the text was refused. */
export type LoadOutcome = { ok: true; record: Record<string, unknown> } | { ok: false };

/** The load of a project file's text, and the settling of the unsaved flag after a project is ready. */
export class ProjectLoader {
  private settleTimer: unknown = null;

  constructor(
    private readonly session: SessionStore,
    private readonly disk: Pick<DiskWatch, "prepareAtOpenArrival" | "openPendingMerge">,
    private readonly lock: Pick<ProjectLock, "setCurrentPath">,
  ) {}

  async loadFromText(text: string, name: string | null, path: string | null, options: LoadOptions = {}): Promise<LoadOutcome> {
    const s = this.session;
    const bridge = s.deps.bridge;
    const separate = options.separate === true;
    const onDisk = bridge.desktop && path !== null && path !== "" && !separate;
    s.interacted = false;

    const parsed = parseProjectText(text);
    if (parsed.kind === "too-large" || parsed.kind === "too-deep") {
      s.showMessage(parsed.message);
      return { ok: false };
    }
    if (parsed.kind === "invalid") {
      s.log(`Refused project file${path ? ` ${path}` : ""}: ${parsed.reason}`);
      if (onDisk) {
        const backups = await bridge.listBackups(path, null);
        if (backups.length > 0 && (await s.hooks.offerRecovery(path, backups))) return { ok: false };
      }
      s.showMessage(INVALID_FILE_MESSAGE);
      return { ok: false };
    }

    const epoch = ++s.epoch;
    const stale = () => epoch !== s.epoch;
    s.loading = true;
    s.store.setLoading(true);
    s.publish();
    try {
      const upgraded = upgradeProject(parsed.record, {
        sanitize: s.deps.sanitize,
        newId: s.newId,
        log: (m) => s.log(m),
      });
      const { record, activeId } = upgraded;
      let boards = upgraded.boards;

      // Changed since this computer last saved it?
      let arrival: ArrivalInfo | null = null;
      if (onDisk) {
        const recorded = await bridge.readFileMarks(path);
        if (recorded.length > 0 && !recorded.includes(bridge.contentMark(text))) {
          arrival = await this.disk.prepareAtOpenArrival(path, name, text, record);
        }
        await bridge.recordFileMark(path, text);
        await bridge.noteDiskStamp(path);
      }
      if (stale()) return { ok: false };

      // The namespace.
      const previousNs = s.namespace;
      const previousBoards = s.store.freshest().planners.map((b) => b.id);
      const boardIds = boards.map((b) => b.id);
      const containerId = typeof record.containerId === "string" && record.containerId !== "" ? record.containerId : null;
      // A shared copy takes nothing from another namespace here: the material its maker left out stays out.
      const resolution = await s.deps.namespaces.resolve(
        containerId,
        boards[0].id,
        boardIds,
        bridge.desktop ? path : null,
        separate,
        beatIdsOf(boards, s.deps.beatIdOf),
        isPlainObject(record.sharedCopy),
      );
      if (stale()) return { ok: false };
      if (previousNs !== "") s.deps.namespaces.dropNamespaceCopies(previousNs, previousBoards);

      // Photos of the active board, and the board-relative references.
      boards = boards.map((b) => {
        if (b.id !== activeId) return b;
        const out = { ...b };
        if (Array.isArray(record.slotPhotos)) out.slotPhotos = checkSlotPhotos(record.slotPhotos) as Board["slotPhotos"];
        if (Array.isArray(record.stackPhotos)) out.stackPhotos = checkStackPhotos(record.stackPhotos) as Board["stackPhotos"];
        return out;
      });
      const index = buildUidIndex(boards);
      const localised = localiseProjectRefs(record, activeId, boards[0].id, index);

      // The namespace becomes current; every key goes back to its owner.
      const ns = resolution.id;
      // A text without a path that stays in its namespace (an undone Clear All) is the same project.
      if (path || separate || ns !== previousNs) s.projectSerial++;
      s.deps.namespaces.setCurrent(ns);
      s.namespace = ns;
      // The older draft lists the file carries are kept for this namespace alone, where the record builder reads them.
      keepLegacyLists(s.deps.storage, ns, record.beatSnapshots);
      s.chapterActMap = isPlainObject(record.chapterActMap)
        ? (Object.fromEntries(Object.entries(record.chapterActMap).filter(([, v]) => typeof v === "string")) as Record<string, string>)
        : {};
      s.writingFont = normaliseWritingFont(record.writingFont, s.deps.settings.writingFontDefaults());
      s.sharedCopy = isPlainObject(record.sharedCopy) ? (record.sharedCopy as unknown as SharedCopyStamp) : null;
      s.collaborator = normaliseCollaborator(record.collaborator);
      s.baseSnapshot = normaliseBaseSnapshot(record.baseSnapshot);
      s.storyExample = false;

      s.store.open(boards, activeId, ns);
      const active = boards.find((b) => b.id === activeId) as Board;
      s.live = readBoardIntoPage(active);
      const context: HandBackContext = { namespace: ns, path: separate ? null : path, activeBoardId: activeId, record };
      await s.owners.handBack(handBackValues(record, localised, boards), context);
      if (stale()) return { ok: false };
      s.deps.namespaces.dropOtherProjects(ns, boardIds);
      s.deps.namespaces.dropOtherBoardPhotos(boardIds);
      try {
        s.deps.storage.removeItem(PROJECT_CLOSED_KEY);
      } catch {
        // The mark only decides what the next start shows.
      }

      const unknown = unknownFileFeatures(record.features);
      // A file this version reads whole clears a notice left by the project before it.
      bridge.emit(NEWER_FILE_EVENT, unknown.length > 0 ? { savedBy: typeof record.savedBy === "string" ? record.savedBy : null } : null);

      // Ready. The previous project's questions go with it; the lock question of this very file stays.
      s.dialogs = s.dialogs.filter((d) => d.kind === "unsaved" || (d.kind === "lock" && d.path === path && !separate));
      s.pausedPath = null;
      s.heldArrivalText = arrival ? text : null;
      // A separate project owns no file; a text without a path (an undone Clear All) stays with the file it came from.
      if (separate) {
        // The name it is shown under until Save As gives it a file (a restored copy's "… (restored).qlmr").
        s.displayName = name || null;
        this.lock.setCurrentPath(null, false);
      } else if (path) {
        s.displayName = name || lastComponent(path);
        this.lock.setCurrentPath(path, true);
      } else if (name) {
        s.displayName = name;
      }
      s.unsaved = false;
      s.saveStatus = { kind: "idle", at: null, how: null };
      s.loading = false;
      s.store.setLoading(false);
      s.ready = true;
      s.projectUpdated = false;
      this.settle();
      // The fresh namespace must reach the file, and a separate project owns no file yet.
      if ((onDisk && (resolution.legacy || resolution.copied || resolution.renewed)) || separate) s.noteEdit();
      if (onDisk && resolution.legacy) s.projectUpdated = true;
      if (arrival) s.dialogs = [...s.dialogs, { kind: "arrival", arrival }];
      s.publish();
      this.disk.openPendingMerge();
      return { ok: true, record };
    } finally {
      if (!stale()) {
        s.loading = false;
        s.store.setLoading(false);
      }
    }
  }

  /** 600 ms after a project is ready its flag is cleared, unless an edit came in meanwhile. */
  settle(): void {
    const s = this.session;
    if (this.settleTimer !== null) s.clock.clearTimeout(this.settleTimer);
    const epoch = s.epoch;
    const seq = s.editSeq;
    this.settleTimer = s.clock.setTimeout(() => {
      this.settleTimer = null;
      if (epoch !== s.epoch || seq !== s.editSeq || !s.unsaved) return;
      s.unsaved = false;
      s.publish();
    }, SETTLE_MS);
  }
}
