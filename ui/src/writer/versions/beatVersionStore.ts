// Where a beat's versions live while the writer works: one side file per
// project namespace and beat in the data folder, an in-memory cache that the
// project file is built from, and, read only, the browser-storage lists of
// earlier versions of the application.

import { IS_DESKTOP, hostReadJson, hostWriteJson } from "../../bridge";
import { isSafeId } from "../../kit/ids";
import type { Board } from "../../planner/model";
import { pageStorage, type KeyValueStorage } from "../../kit/storage";
import { dropLegacyList, type ContributedKey, type ProjectKeyContributor } from "../../project/record";
import { beatVersionsKeys, getCurrentProjectNs } from "../../project/namespaces";
import { normaliseBeatVersions, parseBeatVersions, type BeatVersion } from "./model/beatVersion";
import { beatPlaces, liveBeatIds } from "./model/beatPlaces";
import { carriedLegacyLists, legacySnapshotKey } from "./model/legacySnapshots";
import { countDraftConflicts, mergeBeatVersions, type MergePreference } from "./model/mergeBeatVersions";
import { landInList, type LandRequest, type Landed } from "./model/versionRules";

/** What the store needs from the page. */
export interface BeatVersionStoreDeps {
  /** Browser storage; null where there is none. */
  storage: KeyValueStorage | null;
  readJson(name: string): Promise<unknown>;
  writeJson(name: string, value: unknown): Promise<void>;
  /** The open project's namespace ("" for none). */
  namespace(): string;
  /** Whether side files exist (the desktop build). */
  desktop: boolean;
}

/** A beat whose drafts differ between an opened file and this computer. */
export interface DraftConflict {
  beatId: string;
  title: string;
  liveStage: string;
  /** The two lists the choice is made from, as they were when the file was opened. */
  file: readonly BeatVersion[];
  local: readonly BeatVersion[];
}

/** How an opened file's versions are taken in. */
export interface OpenedFileOptions {
  /** "NAME's copy" for a collaborator's copy, else null ("the opened file"). */
  collaboratorSource: string | null;
}

/** The result of taking in an opened file's versions. */
export interface OpenedVersions {
  conflicts: DraftConflict[];
  /** The source named in labels and in the notice. */
  source: string;
}

/** The versions store of one page. */
export interface BeatVersionStore {
  /** The list known at once: this session's copy, else the browser-storage list. */
  readNow(beatId: string | null | undefined): BeatVersion[];
  /** The kept list: the side file when it holds a non-empty list, else the browser-storage list. */
  load(beatId: string | null | undefined): Promise<BeatVersion[]>;
  /** Keeps the list in memory, then writes the side file; nothing without an id. */
  save(list: readonly BeatVersion[], beatId: string | null | undefined): Promise<void>;
  /** The list of a card being opened: the one known at once, or one carried over from its older position key. */
  openCard(beatId: string, slot: number, stack: number | null): { list: BeatVersion[]; adopted: boolean };
  /** Lands a reviewed text in a beat and keeps the new list. */
  landRevision(beatId: string, req: LandRequest): Promise<Omit<Landed, "list">>;
  /** Indexes, in the background, the versions of every beat on the boards not yet indexed for this namespace. */
  track(boards: readonly Board[]): Promise<void>;
  /** The project file's `beatVersions`: indexed lists overlaid by this session's, for beats on the boards, non-empty only. */
  projectValue(boards: readonly Board[]): Record<string, BeatVersion[]>;
  /** Takes in an opened file's `beatSnapshots` and `beatVersions`; answers the beats whose drafts differ. */
  adoptOpenedFile(record: Record<string, unknown>, options: OpenedFileOptions): Promise<OpenedVersions>;
  /** Merges each listed beat again from the same two lists with the chosen preference. */
  rechoose(conflicts: readonly DraftConflict[], source: string, prefer: MergePreference): Promise<void>;
  /** After the project's namespace changed: this session's lists go with it where the new namespace has none. */
  followNamespace(from: string, to: string): void;
}

function cacheKey(ns: string, beatId: string): string {
  return `${ns}\u0000${beatId}`;
}

/** A store over the given storage and side files. */
export function createBeatVersionStore(deps: BeatVersionStoreDeps): BeatVersionStore {
  const cache = new Map<string, BeatVersion[]>();
  const index = new Map<string, BeatVersion[]>();
  const indexed = new Set<string>();
  // The older lists the open file brought, by namespace: only these are ever taken over by a beat.
  const carried = new Map<string, Map<string, BeatVersion[]>>();

  const getItem = (key: string | null): string | null => {
    if (key === null || !deps.storage) return null;
    try {
      return deps.storage.getItem(key);
    } catch {
      return null;
    }
  };
  const fromStorage = (ns: string, beatId: string): BeatVersion[] => parseBeatVersions(getItem(beatVersionsKeys.ls(ns, beatId)));

  const readNow = (beatId: string | null | undefined): BeatVersion[] => {
    if (!beatId) return [];
    const ns = deps.namespace();
    const hit = cache.get(cacheKey(ns, beatId));
    return hit ? [...hit] : fromStorage(ns, beatId);
  };

  const readSideFile = async (ns: string, beatId: string): Promise<BeatVersion[]> => {
    const name = beatVersionsKeys.file(ns, beatId);
    if (!deps.desktop || name === null) return [];
    try {
      return normaliseBeatVersions(await deps.readJson(name));
    } catch {
      return [];
    }
  };

  const load = async (beatId: string | null | undefined): Promise<BeatVersion[]> => {
    if (!beatId) return [];
    const ns = deps.namespace();
    const fromFile = await readSideFile(ns, beatId);
    if (fromFile.length > 0) return fromFile;
    return fromStorage(ns, beatId);
  };

  const saveIn = async (ns: string, list: readonly BeatVersion[], beatId: string | null | undefined): Promise<void> => {
    if (!beatId) return;
    const copy = [...list];
    cache.set(cacheKey(ns, beatId), copy);
    const name = beatVersionsKeys.file(ns, beatId);
    if (!deps.desktop || name === null) return;
    try {
      await deps.writeJson(name, copy);
    } catch {
      // The cache still holds the list, so the next project save carries it.
    }
  };

  const save = (list: readonly BeatVersion[], beatId: string | null | undefined) => saveIn(deps.namespace(), list, beatId);

  const openCard = (beatId: string, slot: number, stack: number | null): { list: BeatVersion[]; adopted: boolean } => {
    const list = readNow(beatId);
    if (list.length > 0) return { list, adopted: false };
    const ns = deps.namespace();
    const key = legacySnapshotKey(slot, stack);
    const ours = carried.get(ns)?.get(key);
    if (!ours || ours.length === 0) return { list, adopted: false };
    void save(ours, beatId);
    carried.get(ns)?.delete(key);
    // The beat holds them now, so the project's next save no longer carries them as an older list.
    dropLegacyList(deps.storage, ns, key);
    return { list: [...ours], adopted: true };
  };

  const landRevision = async (beatId: string, req: LandRequest): Promise<Omit<Landed, "list">> => {
    const current = cache.get(cacheKey(deps.namespace(), beatId)) ?? (await load(beatId));
    const { list, ...answer } = landInList(current, req);
    await save(list, beatId);
    return answer;
  };

  const track = async (boards: readonly Board[]): Promise<void> => {
    const ns = deps.namespace();
    for (const beatId of liveBeatIds(boards)) {
      const key = cacheKey(ns, beatId);
      if (indexed.has(key)) continue;
      indexed.add(key);
      const list = await load(beatId);
      if (list.length > 0) index.set(key, list);
    }
  };

  const projectValue = (boards: readonly Board[]): Record<string, BeatVersion[]> => {
    const ns = deps.namespace();
    const out: Record<string, BeatVersion[]> = {};
    for (const beatId of liveBeatIds(boards)) {
      const key = cacheKey(ns, beatId);
      const list = cache.get(key) ?? index.get(key);
      if (list && list.length > 0) out[beatId] = [...list];
    }
    return out;
  };

  // The session keeps the file's lists in storage for its namespace; a beat takes over only these.
  const adoptLegacy = (ns: string, raw: unknown): void => {
    carried.set(ns, carriedLegacyLists(raw));
  };

  const adoptOpenedFile = async (record: Record<string, unknown>, options: OpenedFileOptions): Promise<OpenedVersions> => {
    const ns = deps.namespace();
    const source = options.collaboratorSource ?? "the opened file";
    if ("beatSnapshots" in record) adoptLegacy(ns, record.beatSnapshots);
    const conflicts: DraftConflict[] = [];
    const raw = record.beatVersions;
    if (typeof raw !== "object" || raw === null || Array.isArray(raw)) return { conflicts, source };
    const boards = Array.isArray(record.planners) ? (record.planners as Board[]) : [];
    const places = beatPlaces(boards);
    for (const [beatId, value] of Object.entries(raw as Record<string, unknown>)) {
      if (!isSafeId(beatId)) continue;
      const file = normaliseBeatVersions(value);
      if (file.length === 0) continue;
      const key = cacheKey(ns, beatId);
      indexed.add(key);
      const local = cache.get(key) ?? (await load(beatId));
      if (local.length === 0) {
        index.set(key, file);
        await saveIn(ns, file, beatId);
        continue;
      }
      const place = places.get(beatId);
      const liveStage = place?.liveStage ?? "draft1";
      const merged = mergeBeatVersions(file, local, liveStage, source, "mac");
      index.set(key, [...merged]);
      if (merged !== local) await saveIn(ns, merged, beatId);
      if (countDraftConflicts(file, local) > 0) conflicts.push({ beatId, title: place?.title ?? "", liveStage, file, local });
    }
    return { conflicts, source };
  };

  const rechoose = async (list: readonly DraftConflict[], source: string, prefer: MergePreference): Promise<void> => {
    const ns = deps.namespace();
    for (const c of list) {
      const merged = mergeBeatVersions(c.file, c.local, c.liveStage, source, prefer);
      index.set(cacheKey(ns, c.beatId), [...merged]);
      await saveIn(ns, merged, c.beatId);
    }
  };

  const followNamespace = (from: string, to: string): void => {
    if (from === to) return;
    const prefix = `${from}\u0000`;
    for (const map of [cache, index]) {
      for (const [key, list] of [...map]) {
        if (!key.startsWith(prefix)) continue;
        const next = cacheKey(to, key.slice(prefix.length));
        if (!map.has(next)) map.set(next, [...list]);
      }
    }
    const legacy = carried.get(from);
    if (legacy && !carried.has(to)) carried.set(to, legacy);
  };

  return { readNow, load, save, openCard, landRevision, track, projectValue, adoptOpenedFile, rechoose, followNamespace };
}

let pageStore: BeatVersionStore | null = null;

/** The page's store, over browser storage, the data folder's side files and the open project's namespace. */
export function beatVersionStore(): BeatVersionStore {
  pageStore ??= createBeatVersionStore({
    storage: pageStorage(),
    readJson: (name) => hostReadJson(name),
    writeJson: (name, value) => hostWriteJson(name, value),
    namespace: getCurrentProjectNs,
    desktop: IS_DESKTOP,
  });
  return pageStore;
}

/** A beat's kept versions (empty for no id): the side file's list when it has one, else the browser-storage list. */
export function loadBeatVersions(beatId: string | null | undefined): Promise<BeatVersion[]> {
  return beatVersionStore().load(beatId);
}

/** Keeps a beat's list: in memory for the project file, then in its side file; nothing without an id. */
export function saveBeatVersions(list: readonly BeatVersion[], beatId: string | null | undefined): Promise<void> {
  return beatVersionStore().save(list, beatId);
}

/** Lands a reviewed text in a beat, as a take or as its next draft; the caller writes the note and the status. */
export function landRevision(req: LandRequest & { beatId: string }): Promise<Omit<Landed, "list">> {
  const { beatId, ...rest } = req;
  return beatVersionStore().landRevision(beatId, rest);
}

const BEAT_VERSIONS_KEYS: readonly ContributedKey[] = ["beatVersions"];

/** The hand-in of `beatVersions` to the project file, for the boards `boards()` answers. */
export function beatVersionsContributor(
  boards: () => readonly Board[],
  store: BeatVersionStore = beatVersionStore(),
): ProjectKeyContributor {
  return {
    owner: "beat versions",
    keys: BEAT_VERSIONS_KEYS,
    read: () => ({ beatVersions: store.projectValue(boards()) }),
  };
}
