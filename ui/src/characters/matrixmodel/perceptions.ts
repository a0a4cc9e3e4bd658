// Perceptions: how the others in a group see one character's motivation.
// An item per (group, focal character, entry) holds the reactions; items
// whose entry still exists and that hold a typed reaction form the stacks
// of the sidebar.

import type { CharProfiles, ProfileEntry } from "../model";
import type { IdSource } from "../mapmodel";
import type { CmmState, LinkTypeId, PerceptionItem, PerceptionResponse } from "./cmmRecord";

/** Which motivation a perception is about. */
export interface FocalEntry {
  groupId: string | null;
  focalChar: string;
  focalType: string;
  focalEntryId: string;
}

const isItemOf = (item: PerceptionItem, f: FocalEntry) =>
  item.groupId === f.groupId && item.focalChar === f.focalChar && item.focalEntryId === f.focalEntryId;

/** The item of a focal entry, if there is one. */
export function perceptionItem(cmm: CmmState, focal: FocalEntry): PerceptionItem | null {
  return (cmm.focusItems ?? []).find((i) => isItemOf(i, focal)) ?? null;
}

/** Saving a reaction: added to the entry's item, which is made when it does not exist yet. Blank text changes nothing. */
export function addReaction(cmm: CmmState, focal: FocalEntry, char: string, text: string, ids: IdSource): CmmState {
  const trimmed = text.trim();
  if (trimmed === "") return cmm;
  const response: PerceptionResponse = { id: ids("fr-"), char, text: trimmed, linkType: null };
  const items = cmm.focusItems ?? [];
  const existing = items.find((i) => isItemOf(i, focal));
  if (existing) return { ...cmm, focusItems: items.map((i) => (i === existing ? { ...i, responses: [...i.responses, response] } : i)) };
  return { ...cmm, focusItems: [...items, { id: ids("fr-"), ...focal, responses: [response] }] };
}

function withResponse(
  cmm: CmmState,
  itemId: string,
  responseId: string,
  change: (r: PerceptionResponse) => PerceptionResponse | null,
): CmmState {
  const focusItems = (cmm.focusItems ?? []).map((item) => {
    if (item.id !== itemId) return item;
    const responses = item.responses.flatMap((r) => {
      if (r.id !== responseId) return [r];
      const next = change(r);
      return next ? [next] : [];
    });
    return { ...item, responses };
  });
  return { ...cmm, focusItems };
}

/** "How does <name> see it?": choosing a kind sets it; choosing the one it has clears it. */
export function toggleReactionType(cmm: CmmState, itemId: string, responseId: string, type: LinkTypeId): CmmState {
  return withResponse(cmm, itemId, responseId, (r) => ({ ...r, linkType: r.linkType === type ? null : type }));
}

export function deleteReaction(cmm: CmmState, itemId: string, responseId: string): CmmState {
  return withResponse(cmm, itemId, responseId, () => null);
}

const entryOf = (profiles: CharProfiles, char: string, id: string): ProfileEntry | undefined =>
  (profiles[char] ?? []).find((e) => e.id === id);

/** The reactions to a focal character's entries of one type in a group; an item whose entry is gone counts none. */
export function reactionCount(cmm: CmmState, profiles: CharProfiles, groupId: string | null, focalChar: string, type: string): number {
  return (cmm.focusItems ?? [])
    .filter(
      (i) => i.groupId === groupId && i.focalChar === focalChar && i.focalType === type && entryOf(profiles, focalChar, i.focalEntryId),
    )
    .reduce((n, i) => n + i.responses.length, 0);
}

/** The others of the group split into those who reacted to this entry and those yet to, in the group's order. */
export function reactionSplit(
  members: readonly string[],
  focal: string,
  item: PerceptionItem | null,
): { reacted: string[]; yet: string[] } {
  const done = new Set((item?.responses ?? []).map((r) => r.char));
  const others = members.filter((n) => n !== focal);
  return { reacted: others.filter((n) => done.has(n)), yet: others.filter((n) => !done.has(n)) };
}

/** One stack of the sidebar. */
export interface PerceptionStack {
  item: PerceptionItem;
  entryText: string;
  /** The reactions with a kind and a text. */
  views: PerceptionResponse[];
}

/** The items whose focal entry exists and that hold at least one reaction with a kind and a text. */
export function perceptionStacks(cmm: CmmState, profiles: CharProfiles): PerceptionStack[] {
  return (cmm.focusItems ?? []).flatMap((item) => {
    const entry = entryOf(profiles, item.focalChar, item.focalEntryId);
    if (!entry) return [];
    const views = item.responses.filter((r) => r.linkType !== null && r.text.trim() !== "");
    return views.length > 0 ? [{ item, entryText: typeof entry.text === "string" ? entry.text : "", views }] : [];
  });
}

/** The sidebar's threads: per group its stacks and links; "Ungrouped" takes those with no group or a group that no longer exists. */
export function sidebarThreads(cmm: CmmState, stacks: readonly PerceptionStack[]) {
  const known = new Set(cmm.groups.map((g) => g.id));
  const home = (id: string | null | undefined) => (id && known.has(id) ? id : null);
  const of = (id: string | null) => ({
    stacks: stacks.filter((s) => home(s.item.groupId) === id),
    links: cmm.links.filter((l) => home(l.groupId) === id),
  });
  return { groups: cmm.groups.map((g) => ({ group: g, ...of(g.id) })), ungrouped: of(null) };
}
