// What the banner over a shared copy says: which groups its maker left out.

import { STRIP_GROUPS } from "./stripGroups";

export const SHARED_COPY_TITLE = "Shared copy.";
export const SHARED_COPY_DISMISS = "Dismiss";

/** The ids a stamp says were left out; a stamp of any other shape names none. */
export function removedByStamp(stamp: unknown): string[] {
  if (typeof stamp !== "object" || stamp === null) return [];
  const removed = (stamp as { removed?: unknown }).removed;
  return Array.isArray(removed) ? removed.filter((id): id is string => typeof id === "string" && id !== "") : [];
}

/** The banner's sentence for the removed ids: their labels in lower case, an unknown id as itself. */
export function sharedCopyText(removed: readonly string[]): string {
  const names = removed.map((id) => STRIP_GROUPS.find((g) => g.id === id)?.label.toLowerCase() ?? id);
  return `This file was saved without ${names.join(", ")}. The person who made it kept the full project.`;
}
