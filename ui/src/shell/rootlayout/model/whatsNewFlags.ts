// Whether What's New opens at launch, from two browser-storage keys written
// when the dialog closes: the version whose notes were last closed, and
// whether "don't show again" was ticked at that close. A new version shows
// the dialog again; storage that fails reads as nothing, so the dialog then
// shows at every launch rather than never.

import type { KeyValueStorage } from "../../../kit/storage";

/** The version whose What's New was last closed. */
export const WHATS_NEW_SEEN_KEY = "qr-whats-new-seen";
/** "1" when "Don't show this again at launch" was ticked at that close, else "0". */
export const WHATS_NEW_HIDE_KEY = "qr-whats-new-hide";

/** What the dialog reads at launch. */
export interface WhatsNewLaunch {
  /** Whether the dialog opens. */
  open: boolean;
  /** Whether its checkbox starts ticked. */
  hideTicked: boolean;
}

function read(storage: KeyValueStorage | null, key: string): string | null {
  try {
    return storage?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

/** What's New at the launch of `version`: closed only when that version's notes were closed with the box ticked. */
export function whatsNewAtLaunch(storage: KeyValueStorage | null, version: string): WhatsNewLaunch {
  const hideTicked = read(storage, WHATS_NEW_HIDE_KEY) === "1";
  const seen = read(storage, WHATS_NEW_SEEN_KEY);
  return { open: !(seen === version && hideTicked), hideTicked };
}

/** Records the close of `version`'s notes with the checkbox as it stands; a storage failure is ignored. */
export function recordWhatsNewClosed(storage: KeyValueStorage | null, version: string, hideTicked: boolean): void {
  if (!storage) return;
  try {
    storage.setItem(WHATS_NEW_SEEN_KEY, version);
    storage.setItem(WHATS_NEW_HIDE_KEY, hideTicked ? "1" : "0");
  } catch {
    // The dialog shows again next launch, which is the safe side.
  }
}
