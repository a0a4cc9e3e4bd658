// Character and location entries in page form name the scenes they appear
// in by slot (and stack place and uid, in parallel lists); those references
// follow their slots and cards, and leave all three lists when a slot goes.

import { mapProfileEntries, type ProfileEntry, type ProfileMaps } from "./arcAnchors";
import type { PlaceFollower } from "./followCards";
import type { SlotCarrier } from "./slotCarriers";
import type { SlotMap } from "./slotMap";

declare module "./slotMap" {
  interface SlotScope {
    /** Character and location entries in page form; their references to this board follow their slot. */
    profiles?: ProfileMaps;
  }
}

const int = (v: unknown): number | null => (typeof v === "number" && Number.isInteger(v) ? v : null);
const str = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);

function remapRefs(entry: ProfileEntry, map: SlotMap): ProfileEntry {
  const slots = entry.sceneRefs;
  if (!Array.isArray(slots)) return entry;
  const stacks = Array.isArray(entry.sceneRefStacks) ? entry.sceneRefStacks : null;
  const uids = Array.isArray(entry.sceneRefUids) ? entry.sceneRefUids : null;
  const keep: number[] = [];
  const next: unknown[] = [];
  let changed = false;
  slots.forEach((s, i) => {
    if (typeof s !== "number") {
      keep.push(i);
      next.push(s);
      return;
    }
    const n = map.to(s);
    if (n !== s) changed = true;
    if (n !== null) {
      keep.push(i);
      next.push(n);
    }
  });
  if (!changed) return entry;
  const out: ProfileEntry = { ...entry, sceneRefs: next };
  if (stacks) out.sceneRefStacks = keep.map((i) => stacks[i] ?? null);
  if (uids) out.sceneRefUids = keep.map((i) => uids[i] ?? null);
  return out;
}

function followRefs(entry: ProfileEntry, follow: PlaceFollower): ProfileEntry {
  const slots = entry.sceneRefs;
  if (!Array.isArray(slots)) return entry;
  const stacks = Array.isArray(entry.sceneRefStacks) ? entry.sceneRefStacks : [];
  const uids = Array.isArray(entry.sceneRefUids) ? entry.sceneRefUids : [];
  let changed = false;
  const nextSlots = [...slots];
  const nextStacks = slots.map((_, i) => stacks[i] ?? null);
  slots.forEach((s, i) => {
    const slot = int(s);
    if (slot === null) return;
    const at = follow(slot, int(stacks[i]), str(uids[i]));
    if (!at) return;
    if (at.slot !== slot || at.stack !== (int(stacks[i]) ?? null)) changed = true;
    nextSlots[i] = at.slot;
    nextStacks[i] = at.stack;
  });
  return changed ? { ...entry, sceneRefs: nextSlots, sceneRefStacks: nextStacks } : entry;
}

/** The scene references of character and location entries. */
export const profileSlotCarrier: SlotCarrier = {
  id: "profiles",
  remap: (scope, map) => (scope.profiles ? { ...scope, profiles: mapProfileEntries(scope.profiles, (e) => remapRefs(e, map)) } : scope),
  follow: (scope, follow) =>
    scope.profiles ? { ...scope, profiles: mapProfileEntries(scope.profiles, (e) => followRefs(e, follow)) } : scope,
};
