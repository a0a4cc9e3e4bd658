// The Manuscript view's remembered choices (mode, days, time) in browser
// storage; a storage that cannot be reached only means the defaults.

import { pageStorage, writePageItem } from "../../../kit/storage";

/** The page's browser storage, or null where there is none. */
export const storage = pageStorage;

/** Stores one choice; a failure leaves the default for next time. */
export function remember(key: string, value: string): void {
  writePageItem(key, value);
}
