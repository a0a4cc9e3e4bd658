// How the window names a motivation entry a selection, a connection or a
// perception points at: its text, or "–" once the entry is gone.

import { motivationType, type CharProfiles, type ProfileEntry } from "../../model";

export const GONE_ENTRY = "–";

/** The entry a character's id points at, if it still exists. */
export function findEntry(profiles: CharProfiles, char: string, entryId: string): ProfileEntry | null {
  return (profiles[char] ?? []).find((e) => e.id === entryId) ?? null;
}

/** The entry's text, or "–" when it is gone. */
export function entryText(profiles: CharProfiles, char: string, entryId: string): string {
  const entry = findEntry(profiles, char, entryId);
  return entry && typeof entry.text === "string" ? entry.text : GONE_ENTRY;
}

/** A character's entries of one type, in their order. */
export function entriesOfType(profiles: CharProfiles, char: string, type: string): ProfileEntry[] {
  return (profiles[char] ?? []).filter((e) => motivationType(e.type).type === type);
}

/** The chips under a collapsed card: up to five members, then "+<n>". */
export function memberChips(members: readonly string[], max = 5): { shown: string[]; more: string | null } {
  return { shown: members.slice(0, max), more: members.length > max ? `+${members.length - max}` : null };
}

/** "Add to Orphan Scenes" once used: "Added to Orphan Scenes", with " ×<n>" after several. */
export function addedText(times: number): string {
  return times > 1 ? `Added to Orphan Scenes ×${times}` : "Added to Orphan Scenes";
}
