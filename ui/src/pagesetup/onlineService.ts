// The online service of this page: its origin and key come from the
// settings record's `service` member, which is set by hand in the settings
// file. The shell reads the same member at launch to let the page reach
// that origin, so the page takes the file's value at each launch too, even
// when browser storage holds an older record.

import { hostReadJson } from "../bridge";
import { setLibraryService } from "../cardvault";
import { getSettings, normaliseService, SETTINGS_FILE, subscribeSettings, updateSettings, type ServiceSettings } from "../settings";

function sameService(a: ServiceSettings, b: ServiceSettings): boolean {
  return a.origin === b.origin && a.appKey === b.appKey;
}

let fileRead: Promise<void> = Promise.resolve();

/** Settles once the settings file's service has been taken (at once when nothing reads it). */
export function whenServiceRead(): Promise<void> {
  return fileRead;
}

/** The service origin this page talks to, or "" while offline. */
export function serviceOrigin(): string {
  return getSettings().service.origin;
}

/** Keeps the library's requests pointed at the service in the settings; returns the stop function. */
export function startOnlineService(readFile: (name: string) => Promise<unknown> = hostReadJson): () => void {
  let current: ServiceSettings | null = null;
  const apply = () => {
    const next = getSettings().service;
    if (current && sameService(current, next)) return;
    current = next;
    setLibraryService(next.origin === "" ? null : { origin: next.origin, appKey: next.appKey });
  };
  apply();
  const stop = subscribeSettings(apply);
  fileRead = readFile(SETTINGS_FILE)
    .then((file) => {
      if (!file || typeof file !== "object") return;
      const fromFile = normaliseService((file as { service?: unknown }).service);
      if (!sameService(fromFile, getSettings().service)) updateSettings((s) => ({ ...s, service: fromFile }));
    })
    .catch(() => {
      // No file yet: the stored record stands.
    });
  return stop;
}
