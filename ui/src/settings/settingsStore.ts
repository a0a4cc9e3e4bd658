// The page's settings store, over the page's browser storage and the
// data-folder file written through the bridge. Every other part of the
// interface reads and changes settings through these functions.

import { hostReadJson, hostWriteJson } from "../bridge";
import { createSettingsStore, type SettingsStore } from "./createSettingsStore";
import type { AppSettings, SettingsGroup } from "./model/defaultSettings";
import { pageStorage } from "../kit/storage";

/** The store of this page. */
export const settingsStore: SettingsStore = createSettingsStore({
  storage: pageStorage,
  readFile: (name) => hostReadJson(name),
  writeFile: (name, value) => hostWriteJson(name, value),
});

/** The current settings record. */
export function getSettings(): AppSettings {
  return settingsStore.get();
}

/** Makes the normalised result of `change` the current record, stores it in both places, notifies; returns it. */
export function updateSettings(change: (current: AppSettings) => AppSettings): AppSettings {
  return settingsStore.update(change);
}

/** Puts one group back to its defaults, or the whole record when no group is named; returns the new record. */
export function resetSettings(group?: SettingsGroup): AppSettings {
  return settingsStore.reset(group);
}

/** Calls `listener` without arguments after every change; returns the unsubscribe function. */
export function subscribeSettings(listener: () => void): () => void {
  return settingsStore.subscribe(listener);
}

/** Once when the planner mounts: replaces a record built afresh in this launch with the mirrored file's, or creates the file. */
export function initSettingsFromDisk(): Promise<void> {
  return settingsStore.initFromDisk();
}
