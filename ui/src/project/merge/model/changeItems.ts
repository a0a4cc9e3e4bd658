// The change list: every difference between a collaborator's copy and the
// project as it is now, in the order the merge dialog groups them.

import { beatVersionRows } from "./beatVersionChanges";
import { boardRows } from "./boardChanges";
import type { ChangeItem } from "./changeList";
import { ChangeRows, type Moves, type Sides } from "./changeRows";
import { characterRows, locationRows } from "./characterChanges";
import { fingerprintOf, type Fingerprint } from "./fingerprint";
import { arcGroupRows, itemChangeRows, mapRows, moveRow, removalRows } from "./itemChanges";

/** What the list compares: the copy (after the load rules), the project, and the fingerprints involved. */
export interface ChangeSides {
  theirs: Readonly<Record<string, unknown>>;
  mine: Readonly<Record<string, unknown>>;
  /** The project's fingerprint; made from `mine` when not given. */
  base?: Fingerprint;
  /** The fingerprint the copy was sent with, or null. */
  sent: Fingerprint | null;
  /** The collaborator's name. */
  who: string;
}

/**
 * The rows of the change list. Where the copy still holds what was sent, a
 * difference is the writer's own edit since sending and gives no row;
 * removals are told only through what was sent.
 */
export function changeItems(input: ChangeSides): ChangeItem[] {
  const sides: Sides = {
    theirs: input.theirs as Record<string, unknown>,
    mine: input.mine as Record<string, unknown>,
    t: fingerprintOf(input.theirs),
    base: input.base ?? fingerprintOf(input.mine),
    sent: input.sent,
    who: input.who.trim(),
  };
  const rows = new ChangeRows();
  const moves: Moves = [];
  characterRows(sides, rows);
  locationRows(sides, rows);
  itemChangeRows(sides, rows, moves);
  removalRows(sides, rows);
  beatVersionRows(sides, rows);
  arcGroupRows(sides, rows);
  moveRow(rows, moves);
  mapRows(sides, rows);
  boardRows(sides, rows);
  return rows.items;
}
