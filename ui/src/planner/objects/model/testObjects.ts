// Small boards and objects for the objects' tests and benchmark.

import type { Board } from "../../model";
import { newObject, type ObjectStep, type StoryObject } from "./objectRecord";

/** A board of `n` slots with cards "u0", "u1", …; slots in `empty` hold none. */
export function sceneBoard(n: number, empty: readonly number[] = [], extra: Partial<Board> = {}): Board {
  const none = new Set(empty);
  return {
    id: "b1",
    name: "Board",
    slotIds: Array.from({ length: n }, (_, i) => (none.has(i) ? null : -1)),
    slotUids: Array.from({ length: n }, (_, i) => (none.has(i) ? null : `u${i}`)),
    ...extra,
  };
}

/** An object tagged on the given cards, with steps by uid. */
export function taggedObject(
  name: string,
  uids: readonly string[],
  steps: Record<string, Partial<ObjectStep>> = {},
  more: Partial<StoryObject> = {},
): StoryObject {
  const full: Record<string, ObjectStep> = {};
  for (const [uid, s] of Object.entries(steps)) full[uid] = { note: "", color: null, event: null, holder: null, ...s };
  return { ...newObject(name, 1, `obj-${name}`), cardUids: [...uids], steps: full, ...more };
}
