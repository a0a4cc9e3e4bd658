// A scene's own motivations (the board's `slotCharMotivations`) and the
// characters' profile entries linked to that scene kept in step: what a
// scene lists is linked to it, what it no longer lists is unlinked.

import { fieldOf, type Board } from "../../planner/model";
import { isPlainObject } from "../../kit/json";

/** One motivation of a character in a scene. */
export interface SlotMotivation {
  id: string;
  type: string;
  text: string;
  [key: string]: unknown;
}

/** Character name → the motivations that hold for one scene. */
export type SlotMotivationMap = Record<string, SlotMotivation[]>;

export type ProfileEntry = Record<string, unknown>;
export type CharProfiles = Record<string, ProfileEntry[]>;

const list = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

function refersTo(entry: ProfileEntry, slot: number): boolean {
  return list(entry.sceneRefs).includes(slot);
}

/** The entry with one more reference to `slot` (parallel stack and uid lists kept in step). */
function linked(entry: ProfileEntry, slot: number, uid: string | null): ProfileEntry {
  const refs = list(entry.sceneRefs);
  const stacks = Array.isArray(entry.sceneRefStacks) ? entry.sceneRefStacks : refs.map(() => null);
  const uids = Array.isArray(entry.sceneRefUids) ? entry.sceneRefUids : refs.map(() => null);
  return { ...entry, sceneRefs: [...refs, slot], sceneRefStacks: [...stacks, null], sceneRefUids: [...uids, uid] };
}

/** The entry without any reference to `slot`; the same entry when it had none. */
function unlinked(entry: ProfileEntry, slot: number): ProfileEntry {
  const refs = list(entry.sceneRefs);
  if (!refs.includes(slot)) return entry;
  const keep = refs.map((r, i) => (r === slot ? -1 : i)).filter((i) => i >= 0);
  const out: ProfileEntry = { ...entry, sceneRefs: keep.map((i) => refs[i]) };
  if (Array.isArray(entry.sceneRefStacks)) out.sceneRefStacks = keep.map((i) => (entry.sceneRefStacks as unknown[])[i] ?? null);
  if (Array.isArray(entry.sceneRefUids)) out.sceneRefUids = keep.map((i) => (entry.sceneRefUids as unknown[])[i] ?? null);
  return out;
}

/** A scene's motivations as stored: entries that are objects with a text id, per character. */
export function normaliseSlotMotivations(value: unknown): SlotMotivationMap {
  const out: SlotMotivationMap = {};
  if (!isPlainObject(value)) return out;
  for (const [name, entries] of Object.entries(value)) {
    const kept = list(entries).filter((e): e is SlotMotivation => isPlainObject(e) && typeof e.id === "string");
    if (kept.length > 0) out[name] = kept;
  }
  return out;
}

/**
 * Links exactly the map's entries to slot `slot` in the characters' profiles:
 * listed entries gain a reference to the slot (those missing are appended),
 * every other entry loses its references to it. References compare by slot
 * number only, so a link to a stacked card of the slot counts as linked.
 */
export function linkSlotMotivations(profiles: CharProfiles, slot: number, map: SlotMotivationMap, slotUid: string | null): CharProfiles {
  let out: CharProfiles | null = null;
  const set = (name: string, entries: ProfileEntry[]) => {
    out ??= { ...profiles };
    out[name] = entries;
  };
  for (const [name, entries] of Object.entries(profiles)) {
    const listed = new Set((map[name] ?? []).map((e) => e.id));
    let changed = false;
    const next = list(entries).map((e) => {
      if (!isPlainObject(e)) return e;
      const after = listed.has(e.id as string) ? (refersTo(e, slot) ? e : linked(e, slot, slotUid)) : unlinked(e, slot);
      if (after !== e) changed = true;
      return after;
    }) as ProfileEntry[];
    if (changed) set(name, next);
  }
  for (const [name, entries] of Object.entries(map)) {
    const have = new Set(list((out ?? profiles)[name]).map((e) => (isPlainObject(e) ? e.id : undefined)));
    const missing = entries.filter((e) => !have.has(e.id));
    if (missing.length === 0) continue;
    set(name, [
      ...list((out ?? profiles)[name]),
      ...missing.map((e) => ({ ...e, sceneRefs: [slot], sceneRefStacks: [null], sceneRefUids: [slotUid] })),
    ] as ProfileEntry[]);
  }
  return out ?? profiles;
}

/** The board with slot `slot`'s own motivations replaced (null when the map is empty). */
export function withSlotMotivations(board: Board, slot: number, map: SlotMotivationMap): Board {
  const arr = [...fieldOf(board, "slotCharMotivations")];
  while (arr.length <= slot) arr.push(null);
  arr[slot] = Object.keys(map).length > 0 ? map : null;
  return { ...board, slotCharMotivations: arr as Board["slotCharMotivations"] };
}

/**
 * Every scene's own motivations folded into the profiles once a board is
 * read: an entry the character's list lacks is appended with a reference to
 * the scene, one that is there but not linked to it gains the reference.
 */
export function carryOverMotivations(profiles: CharProfiles, board: Board): CharProfiles {
  let out = profiles;
  fieldOf(board, "slotCharMotivations").forEach((raw, slot) => {
    for (const [name, entries] of Object.entries(normaliseSlotMotivations(raw))) {
      let current = list(out[name]) as ProfileEntry[];
      let changed = false;
      for (const entry of entries) {
        const at = current.findIndex((e) => isPlainObject(e) && e.id === entry.id);
        if (at < 0) {
          current = [...current, { ...entry, sceneRefs: [slot], sceneRefStacks: [null], sceneRefUids: [null] }];
          changed = true;
        } else if (!refersTo(current[at], slot)) {
          current = current.map((e, i) => (i === at ? linked(e, slot, null) : e));
          changed = true;
        }
      }
      if (changed) out = { ...out, [name]: current };
    }
  });
  return out;
}
