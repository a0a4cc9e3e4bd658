// The online service of this page: its origin and key come from the
// settings record's `service` member, set by hand in the settings file. The
// store takes the file's member at each launch, and the shell reads the same
// member to let the page reach that origin.

import { hostReadJson } from "../bridge";
import { awaitLibraryService, setLibraryService } from "../cardvault";
import { getSettings, normaliseService, SETTINGS_FILE, subscribeSettings, type ServiceSettings } from "../settings";

function sameService(a: ServiceSettings, b: ServiceSettings): boolean {
  return a.origin === b.origin && a.appKey === b.appKey;
}

/** The service origin this page talks to, or "" while offline. */
export function serviceOrigin(): string {
  return getSettings().service.origin;
}

/**
 * Keeps the library's requests pointed at the service in the settings;
 * returns the stop function. The file is also read at once, and the packs'
 * launch check waits for it, so it knows a service the store has not taken
 * yet; the record follows a moment later with the same member.
 */
export function startOnlineService(readFile: (name: string) => Promise<unknown> = hostReadJson): () => void {
  const settle = awaitLibraryService();
  let current: ServiceSettings | null = null;
  const point = (next: ServiceSettings) => {
    if (current && sameService(current, next)) return;
    current = next;
    setLibraryService(next.origin === "" ? null : { origin: next.origin, appKey: next.appKey });
  };
  const fromRecord = () => point(getSettings().service);
  fromRecord();
  const first = current;
  const stop = subscribeSettings(fromRecord);
  readFile(SETTINGS_FILE)
    .then((file) => {
      // A change of the record meanwhile is newer than the file.
      if (current !== first || !file || typeof file !== "object") return;
      point(normaliseService((file as { service?: unknown }).service));
    })
    .catch(() => {
      // No file: the record's service stands.
    })
    .finally(settle);
  return stop;
}
