// Sweeps of browser storage when a project is opened or closed. Side files
// are never touched: they are the lasting copy of each namespace.

import { namespaceCopyKeys } from "./model/projectKeys";
import { otherBoardPhotoKeys, otherProjectKeys } from "./model/staleKeys";
import { removeStoredItem, storedKeys } from "./browserStorage";

/** Removes the browser-storage copies of a namespace's parts (before another project opens, and on Close Project). */
export function dropNamespaceCopies(ns: string, boardIds: readonly string[]): void {
  for (const key of namespaceCopyKeys(ns, boardIds)) removeStoredItem(key);
}

/** Removes every per-project key that mentions neither the namespace nor a board id; with "" and no boards, every such key. */
export function dropOtherProjects(ns: string, boardIds: readonly string[]): void {
  for (const key of otherProjectKeys(storedKeys(), ns, boardIds)) removeStoredItem(key);
}

/** Removes slot and stack photo keys of boards not in the list; an empty list removes nothing. */
export function dropOtherBoardPhotos(boardIds: readonly string[]): void {
  for (const key of otherBoardPhotoKeys(storedKeys(), boardIds)) removeStoredItem(key);
}
