// The beat ids a project's notes name: a namespace copied for a new file or
// a separate copy takes these beats' draft versions along.

import type { Board } from "../../../planner/model";

/** Every beat id named by a card or stack note of the boards, once each. */
export function beatIdsOf(boards: readonly Board[], beatIdOf: (note: string) => string | null): string[] {
  const ids = new Set<string>();
  const take = (n: unknown) => {
    if (typeof n !== "string") return;
    const id = beatIdOf(n);
    if (id) ids.add(id);
  };
  for (const b of boards) {
    for (const n of b.notes ?? []) take(n);
    for (const list of (b.stackNotes as unknown[] | undefined) ?? []) if (Array.isArray(list)) list.forEach(take);
  }
  return [...ids];
}
