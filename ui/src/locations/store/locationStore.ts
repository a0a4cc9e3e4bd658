// The location records of the open project: the map, the notebooks and the
// locations added without a scene, each read back in shape when a project
// opens and whenever another part of the page writes one. The extra list is
// copied to browser storage at once; the notebooks 800 ms after the last
// change, and again with a side file as the page goes; the map lives only in
// memory and the project file. A copy that cannot be written is left behind:
// memory and the next save are what count.

import { projectKeys, sideFileOf } from "../../project/namespaces";
import type { HandBackContext, ProjectKeyOwner } from "../../project/session";
import type { ContributedKey } from "../../project/record";
import type { KeyValueStorage } from "../../kit/storage";
import type { UndoOwner } from "../../planner/history";
import { notebookLinksOf, withNotebookLinks, type NotebookLinks } from "./notebookLinks";
import {
  emptyLocationMap,
  nameMap,
  normaliseExtraLocations,
  normaliseLocationMap,
  normaliseLocationProfiles,
  type LocationMap,
  type LocationProfile,
  type NameMap,
} from "../model";

export interface LocationRecords {
  locationMap: LocationMap;
  locationProfiles: NameMap<LocationProfile>;
  extraLocations: readonly string[];
}

export type LocationKey = keyof LocationRecords;
export const LOCATION_KEYS: readonly LocationKey[] = ["locationMap", "locationProfiles", "extraLocations"];

/** Where the store copies the records to. */
export interface LocationStoreHost {
  storage: KeyValueStorage | null;
  /** The desktop build also keeps the notebooks in a side file. */
  desktop: boolean;
  writeSideFile(name: string, value: unknown): void;
  /** Reads a side file of the data folder (desktop); null when there is none. */
  readSideFile?(name: string): Promise<unknown>;
  setTimer(fn: () => void, ms: number): unknown;
  clearTimer(handle: unknown): void;
}

/** How long notebook changes wait before their copy is written, so typing does not write on every key. */
export const PROFILES_WRITE_MS = 800;

const NORMALISE: { [K in LocationKey]: (v: unknown) => LocationRecords[K] } = {
  locationMap: normaliseLocationMap,
  locationProfiles: normaliseLocationProfiles,
  extraLocations: normaliseExtraLocations,
};

const empty = (): LocationRecords => ({ locationMap: emptyLocationMap(), locationProfiles: nameMap(), extraLocations: [] });

export class LocationStore {
  private records: LocationRecords = empty();
  private namespace = "";
  private waiting: unknown = null;
  private readonly listeners = new Set<() => void>();

  constructor(private readonly host: LocationStoreHost) {}

  get(): LocationRecords {
    return this.records;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  /** Replaces some records, each read back in shape; true when anything changed. */
  update(change: Partial<Record<LocationKey, unknown>>): boolean {
    const next = { ...this.records };
    const changed: LocationKey[] = [];
    for (const key of LOCATION_KEYS) {
      if (change[key] === undefined || change[key] === this.records[key]) continue;
      (next as Record<LocationKey, unknown>)[key] = NORMALISE[key](change[key]);
      changed.push(key);
    }
    if (changed.length === 0) return false;
    this.records = next;
    if (changed.includes("extraLocations")) this.writeExtra();
    if (changed.includes("locationProfiles")) this.writeProfilesLater();
    this.publish();
    return true;
  }

  /** Writes the notebooks now, to storage and (desktop) the side file: the page is about to unload. */
  flush(): void {
    this.cancelWaiting();
    if (this.namespace === "") return;
    const key = projectKeys.locProfiles(this.namespace);
    this.store(key, this.records.locationProfiles);
    const file = sideFileOf(key);
    if (this.host.desktop && file !== null) this.host.writeSideFile(file, this.records.locationProfiles);
  }

  reset(): void {
    this.cancelWaiting();
    this.records = empty();
    this.namespace = "";
    this.publish();
  }

  /** The notebooks' scene links as a board edit's undo step keeps them; the entries' texts are not part of it. */
  undoOwner(): UndoOwner<NotebookLinks> {
    return {
      id: "locationSceneLinks",
      snapshot: () => notebookLinksOf(this.records.locationProfiles),
      restore: (links) => {
        const back = withNotebookLinks(this.records.locationProfiles, links);
        if (back !== this.records.locationProfiles) this.update({ locationProfiles: back });
      },
    };
  }

  /** The owner of the three project keys. */
  owner(): ProjectKeyOwner {
    return {
      owner: "locations",
      keys: LOCATION_KEYS as readonly ContributedKey[],
      receive: (values, context: HandBackContext) => this.receive(values, context.namespace),
      read: () => ({ ...this.records }),
      reset: () => this.reset(),
      write: (values) => void this.update(values),
    };
  }

  private receive(values: Partial<Record<ContributedKey, unknown>>, namespace: string): void {
    this.cancelWaiting();
    this.namespace = namespace;
    this.records = {
      locationMap: normaliseLocationMap(values.locationMap),
      locationProfiles: normaliseLocationProfiles(values.locationProfiles),
      extraLocations: normaliseExtraLocations(values.extraLocations),
    };
    this.writeExtra();
    if (values.locationProfiles === undefined) this.recoverProfiles(namespace);
    this.publish();
  }

  /**
   * A file that holds no notebooks takes the copy browser storage kept for
   * its namespace (which is then removed), else in the desktop build the side
   * file written as the page last went.
   */
  private recoverProfiles(namespace: string): void {
    const key = projectKeys.locProfiles(namespace);
    if (key === null) return;
    const kept = this.readStored(key);
    if (kept !== undefined) {
      this.records = { ...this.records, locationProfiles: normaliseLocationProfiles(kept) };
      try {
        this.host.storage?.removeItem(key);
      } catch {
        // A copy that cannot be removed is written over by the next change.
      }
      return;
    }
    const file = sideFileOf(key);
    if (!this.host.desktop || file === null || !this.host.readSideFile) return;
    const before = this.records.locationProfiles;
    void this.host.readSideFile(file).then(
      (value) => {
        // Another project, or notebooks written meanwhile, win over the side file.
        if (this.namespace !== namespace || this.records.locationProfiles !== before || value === null || value === undefined) return;
        this.records = { ...this.records, locationProfiles: normaliseLocationProfiles(value) };
        this.publish();
      },
      () => {
        // No side file: the notebooks start empty.
      },
    );
  }

  private readStored(key: string): unknown {
    try {
      const text = this.host.storage?.getItem(key) ?? null;
      return text === null ? undefined : (JSON.parse(text) as unknown);
    } catch {
      return undefined;
    }
  }

  private publish(): void {
    for (const l of [...this.listeners]) l();
  }

  private writeExtra(): void {
    if (this.namespace !== "") this.store(projectKeys.extraLocations(this.namespace), this.records.extraLocations);
  }

  private writeProfilesLater(): void {
    this.cancelWaiting();
    this.waiting = this.host.setTimer(() => {
      this.waiting = null;
      if (this.namespace !== "") this.store(projectKeys.locProfiles(this.namespace), this.records.locationProfiles);
    }, PROFILES_WRITE_MS);
  }

  private cancelWaiting(): void {
    if (this.waiting !== null) this.host.clearTimer(this.waiting);
    this.waiting = null;
  }

  private store(key: string | null, value: unknown): void {
    if (key === null || !this.host.storage) return;
    try {
      this.host.storage.setItem(key, JSON.stringify(value));
    } catch {
      // A full storage keeps its older copy; memory and the project file hold the records.
    }
  }
}
