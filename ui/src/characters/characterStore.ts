// The character records of the open project, held in memory and copied to
// browser storage under the project's namespace on every change (photos also
// to side files of the data folder). A copy that cannot be written is left
// behind: the records in memory and the next save are what count.

import { projectKeys, sideFileOf, type ProjectKey } from "../project/namespaces";
import type { KeyValueStorage } from "../kit/storage";
import { CHARACTER_KEYS, emptyCharacterRecords, normaliseCharacterRecords, type CharacterKey, type CharacterRecords } from "./model";
import { normaliseCharRelTree } from "./mapmodel";
import { normaliseCmmState } from "./matrixmodel";

/** The records as the screens read them: the matrix's and the map's in their full shape too. */
function shapedRecords(values: Partial<Record<CharacterKey, unknown>>): CharacterRecords {
  return {
    ...normaliseCharacterRecords(values),
    cmmState: normaliseCmmState(values.cmmState) as unknown as Record<string, unknown>,
    charRelTree: normaliseCharRelTree(values.charRelTree) as unknown as Record<string, unknown>,
  };
}

/** Where the store copies the records to. */
export interface CharacterStoreHost {
  storage: KeyValueStorage | null;
  /** The desktop build keeps the photos in side files. */
  desktop: boolean;
  writeSideFile(name: string, value: unknown): void;
  setTimer(fn: () => void, ms: number): unknown;
  clearTimer(handle: unknown): void;
}

/** The browser-storage key of each record (charColors has none: memory and the file only). */
const STORAGE_KEY: Partial<Record<CharacterKey, (ns: string) => ProjectKey>> = {
  charProfiles: projectKeys.charProfiles,
  charFacts: projectKeys.charFacts,
  charBackstory: projectKeys.charBackstory,
  charBios: projectKeys.charBios,
  charNotes: projectKeys.charNotes,
  charPhotos: projectKeys.charPhotos,
  charRefPhotos: projectKeys.charRefPhotos,
  extraChars: projectKeys.extraChars,
  charOrder: projectKeys.charOrder,
  charPillOrder: projectKeys.charPillOrder,
  cmmState: projectKeys.cmm,
  charRelTree: projectKeys.relTree,
};

/** The two records kept in side files of the data folder. */
const SIDE_FILE_KEYS: ReadonlySet<CharacterKey> = new Set(["charPhotos", "charRefPhotos"]);

/** How long scene links and aliases wait before their copy is written, so typing does not write on every key. */
export const DELAYED_WRITE_MS = 800;

/** The character records of the open project. */
export class CharacterStore {
  private records: CharacterRecords = emptyCharacterRecords();
  private namespace = "";
  private readonly listeners = new Set<() => void>();
  private readonly waiting = new Map<CharacterKey, unknown>();

  constructor(private readonly host: CharacterStoreHost) {}

  get(): CharacterRecords {
    return this.records;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  private publish(): void {
    for (const l of [...this.listeners]) l();
  }

  /** Takes an opened project's records (normalised) and copies every one to its storage key. */
  receive(values: Partial<Record<CharacterKey, unknown>>, namespace: string): void {
    this.cancelWaiting();
    this.records = shapedRecords(values);
    this.namespace = namespace;
    for (const key of CHARACTER_KEYS) this.write(key);
    this.publish();
  }

  /** Replaces some records; each changed one is copied at once, or after `DELAYED_WRITE_MS` when `delayed`. */
  update(change: Partial<CharacterRecords>, options: { delayed?: boolean } = {}): boolean {
    const changed = (Object.keys(change) as CharacterKey[]).filter((k) => change[k] !== undefined && change[k] !== this.records[k]);
    if (changed.length === 0) return false;
    this.records = { ...this.records, ...change };
    for (const key of changed) {
      if (options.delayed) this.writeLater(key);
      else this.write(key);
    }
    this.publish();
    return true;
  }

  /** Writes every waiting copy now, and the copies of `also` (the page is about to unload). */
  flush(also: readonly CharacterKey[] = []): void {
    const keys = new Set([...this.waiting.keys(), ...also]);
    this.cancelWaiting();
    if (this.namespace === "") return;
    for (const key of keys) this.write(key);
  }

  /** Forgets the project. */
  reset(): void {
    this.cancelWaiting();
    this.records = emptyCharacterRecords();
    this.namespace = "";
    this.publish();
  }

  private writeLater(key: CharacterKey): void {
    const before = this.waiting.get(key);
    if (before !== undefined) this.host.clearTimer(before);
    this.waiting.set(
      key,
      this.host.setTimer(() => {
        this.waiting.delete(key);
        this.write(key);
      }, DELAYED_WRITE_MS),
    );
  }

  private cancelWaiting(): void {
    for (const handle of this.waiting.values()) this.host.clearTimer(handle);
    this.waiting.clear();
  }

  private write(key: CharacterKey): void {
    const storageKey = STORAGE_KEY[key]?.(this.namespace) ?? null;
    if (storageKey === null) return;
    const value = this.records[key];
    if (this.host.storage) {
      try {
        this.host.storage.setItem(storageKey, JSON.stringify(value));
      } catch {
        // A full storage keeps its older copy; memory and the project file hold the records.
      }
    }
    if (this.host.desktop && SIDE_FILE_KEYS.has(key)) {
      const file = sideFileOf(storageKey);
      if (file !== null) this.host.writeSideFile(file, value);
    }
  }
}
