// The matrix's edits: groups and their members, a new motivation entry, the
// character bar's hidden set and new names, and a connection card's fields.

import { newEntryId, type CharProfiles } from "../model";
import { cutText } from "../mapmodel";
import { CMM_LIMITS as L, NEW_GROUP_NAME, type CmmState, type MatrixGroup, type MotivationLink } from "./cmmRecord";

/** "Group" → "Add": a group named by the typed text, trimmed, or "New Group". */
export function addGroup(cmm: CmmState, typed: string, now: number = Date.now()): { cmm: CmmState; group: MatrixGroup } {
  const name = cutText(typed.replace(/\s+/g, " ").trim(), L.groupName);
  const group: MatrixGroup = { id: `grp-${now}`, name: name !== "" ? name : NEW_GROUP_NAME, chars: [] };
  return { cmm: { ...cmm, groups: [...cmm.groups, group] }, group };
}

/** "Add to group" / "Remove from group". */
export function toggleGroupMember(cmm: CmmState, groupId: string, name: string): CmmState {
  return {
    ...cmm,
    groups: cmm.groups.map((g) =>
      g.id !== groupId ? g : { ...g, chars: g.chars.includes(name) ? g.chars.filter((n) => n !== name) : [...g.chars, name] },
    ),
  };
}

/** "Add motivation": a non-blank text adds {id, type, text} to the character's entries; a blank one changes nothing. */
export function addMotivationEntry(
  profiles: CharProfiles,
  char: string,
  type: string,
  typed: string,
  id: () => string = newEntryId,
): CharProfiles {
  const text = typed.trim();
  if (text === "") return profiles;
  return { ...profiles, [char]: [...(profiles[char] ?? []), { id: id(), type, text }] };
}

/** A pill click: the character is hidden, or shown again. */
export function toggleHidden(hidden: ReadonlySet<string>, name: string): Set<string> {
  const next = new Set(hidden);
  if (!next.delete(name)) next.add(name);
  return next;
}

/** "Add Character": the trimmed name when it is new to the cast, else null. */
export function newCastName(cast: readonly string[], typed: string): string | null {
  const name = typed.trim();
  return name !== "" && !cast.includes(name) ? name : null;
}

/** A connection's title: its name, else its notes, else its members joined by " & ". */
export function connectionTitle(link: MotivationLink): string {
  return link.name.trim() || link.notes.trim() || [...new Set(link.entries.map((e) => e.char))].join(" & ");
}

type CardField = { name: string } | { notes: string } | { groupId: string | null } | { isWritten: boolean };

/** A connection card's edit: its name (one line), label notes, group or written mark. */
export function editLink(cmm: CmmState, id: string, change: CardField): CmmState {
  return {
    ...cmm,
    links: cmm.links.map((l) => {
      if (l.id !== id) return l;
      if ("name" in change) return { ...l, name: cutText(change.name.replace(/\r\n?|\n/g, " "), L.linkName) };
      if ("notes" in change) return { ...l, notes: cutText(change.notes, L.notes) };
      if ("isWritten" in change) return { ...l, isWritten: change.isWritten };
      const out = { ...l };
      if (change.groupId === null) delete out.groupId;
      else out.groupId = change.groupId;
      return out;
    }),
  };
}

export function deleteLink(cmm: CmmState, id: string): CmmState {
  return { ...cmm, links: cmm.links.filter((l) => l.id !== id) };
}
