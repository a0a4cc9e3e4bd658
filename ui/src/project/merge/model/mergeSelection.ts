// Which rows the dialog offers, what "Take everything" takes, and how a
// choice widens before applying: rows that only follow others are never
// offered but join whatever they follow. Boards are told apart by id, never
// by name, so two boards called alike are patched each on its own.

import type { ChangeItem, ChangeKind } from "./changeList";
import { actionOf, boardKeyOf } from "./mergeGroups";

const STRUCTURAL: ReadonlySet<ChangeKind> = new Set<ChangeKind>(["board-new", "slot-added", "slot-changed", "board-structure"]);

/** True for a row that follows others and is never shown: moves, and the structure of a board that gained scenes. */
export function followsOthers(item: ChangeItem, items: readonly ChangeItem[]): boolean {
  if (item.kind === "elements-moved") return true;
  if (item.kind !== "board-structure") return false;
  const key = boardKeyOf(item);
  return items.some((o) => o.kind === "slot-added" && boardKeyOf(o) === key);
}

/** The rows shown in the dialog (removals included). */
export function shownItems(items: readonly ChangeItem[]): ChangeItem[] {
  return items.filter((i) => !followsOthers(i, items));
}

/** The offer: every shown row but removals; what "Take everything" takes. */
export function offeredItems(items: readonly ChangeItem[]): ChangeItem[] {
  return shownItems(items).filter((i) => actionOf(i.kind) !== "remove");
}

/** The chosen rows with those that follow them. */
export function widenSelection(items: readonly ChangeItem[], selectedIds: Iterable<string>): ChangeItem[] {
  const chosen = new Set(selectedIds);
  const picked = items.filter((i) => chosen.has(i.id));
  if (picked.some((i) => STRUCTURAL.has(i.kind))) {
    for (const i of items) if (i.kind === "elements-moved") chosen.add(i.id);
  }
  const grown = new Set(picked.filter((i) => i.kind === "slot-added").map(boardKeyOf));
  for (const i of items) if (i.kind === "board-structure" && grown.has(boardKeyOf(i))) chosen.add(i.id);
  return items.filter((i) => chosen.has(i.id));
}
