// The settings store: the one owner of the writer's settings in a window.
// It holds the current record, keeps it in browser storage and mirrors it
// to a data-folder file for the shell, and tells subscribers of changes.
// Its storage and file access are handed in, so tests run it on fakes.

import {
  SETTINGS_FILE,
  SETTINGS_GROUPS,
  SETTINGS_KEY,
  defaultSettings,
  type AppSettings,
  type SettingsGroup,
} from "./model/defaultSettings";
import { isPlainObject } from "../kit/json";
import { normaliseAutosave, normaliseService, normaliseSettings } from "./model/normaliseSettings";
import { LEGACY_AUTOSAVE_FILE, LEGACY_SETTINGS_KEYS, settingsFromLegacy } from "./model/settingsFromLegacy";

/** The part of browser storage the store uses; any call may throw. */
export interface SettingsStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
  removeItem(key: string): void;
}

/** What the store needs from its surroundings. */
export interface SettingsStoreDeps {
  /** Browser storage, or null when the page has none. */
  storage: () => SettingsStorage | null;
  /** The parsed JSON of a data-folder file, or null when it is missing or unreadable. */
  readFile: (name: string) => Promise<unknown>;
  /** Writes a value as JSON to a data-folder file; failures are the writer's to log. */
  writeFile: (name: string, value: unknown) => Promise<void>;
}

/** A settings store over its own storage and file. */
export interface SettingsStore {
  /** The current record; the first call reads it from storage (or builds it). */
  get(): AppSettings;
  /** Makes the normalised result of `change` current, stores it and notifies; returns it. */
  update(change: (current: AppSettings) => unknown): AppSettings;
  /** Puts one group, or with no group the whole record, back to its defaults. */
  reset(group?: SettingsGroup): AppSettings;
  /** Calls `listener` after every change; returns the unsubscribe function. */
  subscribe(listener: () => void): () => void;
  /** Once at start: fills a freshly built record from the mirrored file. */
  initFromDisk(): Promise<void>;
  /** Settles when every file write asked for so far has finished. */
  whenWritten(): Promise<void>;
}

/** A new store with nothing read yet. */
export function createSettingsStore(deps: SettingsStoreDeps): SettingsStore {
  let current: AppSettings | null = null;
  // Built from defaults and older keys in this launch; the file may know better.
  let freshlyBuilt = false;
  // Counts changes, so a slow file read can tell that the writer moved on.
  let changes = 0;
  const listeners = new Set<() => void>();
  // File writes run one after another, so an older record can never land after a newer one.
  let fileWrites: Promise<void> = Promise.resolve();

  function storage(): SettingsStorage | null {
    try {
      return deps.storage();
    } catch {
      return null;
    }
  }

  function readStored(key: string): string | null {
    try {
      return storage()?.getItem(key) ?? null;
    } catch {
      return null;
    }
  }

  function writeStored(record: AppSettings): void {
    try {
      storage()?.setItem(SETTINGS_KEY, JSON.stringify(record));
    } catch {
      // Full or refused: the record stays current in memory and the next change writes again.
    }
  }

  function removeStored(key: string): void {
    try {
      storage()?.removeItem(key);
    } catch {
      // An old key that will not go is harmless: it is read only when no record exists.
    }
  }

  function writeFile(record: AppSettings): void {
    fileWrites = fileWrites
      .then(() => deps.writeFile(SETTINGS_FILE, record))
      .catch((err) => console.error("Settings file write error:", err));
  }

  async function readFile(name: string): Promise<unknown> {
    try {
      return await deps.readFile(name);
    } catch {
      return null;
    }
  }

  function notify(): void {
    for (const listener of [...listeners]) {
      try {
        listener();
      } catch (err) {
        console.error("Settings listener error:", err);
      }
    }
  }

  function commit(record: AppSettings): AppSettings {
    current = record;
    changes++;
    writeStored(record);
    writeFile(record);
    notify();
    return record;
  }

  function storedRecord(): AppSettings | null {
    const text = readStored(SETTINGS_KEY);
    if (text === null) return null;
    try {
      return normaliseSettings(JSON.parse(text));
    } catch {
      return null;
    }
  }

  function get(): AppSettings {
    if (current) return current;
    const stored = storedRecord();
    if (stored) {
      current = stored;
      return stored;
    }
    const first = settingsFromLegacy(readStored);
    current = first;
    freshlyBuilt = true;
    // Storage only: the file is left to initFromDisk, which may hold newer settings.
    writeStored(first);
    for (const key of LEGACY_SETTINGS_KEYS) removeStored(key);
    return first;
  }

  function update(change: (current: AppSettings) => unknown): AppSettings {
    return commit(normaliseSettings(change(get())));
  }

  function reset(group?: SettingsGroup): AppSettings {
    // The service is set by hand in the file and shown nowhere, so resetting everything keeps it.
    if (group === undefined) return update((s) => ({ ...defaultSettings(), service: s.service }));
    if (!SETTINGS_GROUPS.includes(group)) return get();
    return update((s) => ({ ...s, [group]: defaultSettings()[group] }));
  }

  function subscribe(listener: () => void): () => void {
    listeners.add(listener);
    return () => {
      listeners.delete(listener);
    };
  }

  // The service is set by hand in the file, and the shell lets the page reach
  // only the origin the file names, so the file's member wins over storage.
  async function takeFileService(): Promise<void> {
    const before = changes;
    const file = await readFile(SETTINGS_FILE);
    if (changes !== before || !isPlainObject(file)) return;
    const service = normaliseService(file.service);
    const held = get().service;
    if (JSON.stringify(service) !== JSON.stringify(held)) commit({ ...get(), service });
  }

  async function initFromDisk(): Promise<void> {
    get();
    // Settings already in browser storage win over the file, but for the service.
    if (!freshlyBuilt) return takeFileService();
    freshlyBuilt = false;
    const before = changes;

    const file = await readFile(SETTINGS_FILE);
    // A change made while the file was read is newer than the file, and already stored.
    if (changes !== before) return;
    if (isPlainObject(file)) {
      commit(normaliseSettings(file));
      return;
    }

    const oldAutosave = await readFile(LEGACY_AUTOSAVE_FILE);
    if (changes !== before) return;
    if (isPlainObject(oldAutosave)) {
      commit({ ...get(), autosave: normaliseAutosave(oldAutosave) });
      return;
    }

    // No file yet: write one so the shell finds the settings at the next launch.
    const record = get();
    writeStored(record);
    writeFile(record);
  }

  return {
    get,
    update,
    reset,
    subscribe,
    initFromDisk,
    whenWritten: () => fileWrites,
  };
}
