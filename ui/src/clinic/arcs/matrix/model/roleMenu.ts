// The role menu of a Matrix cell: the three roles with the current one
// ticked, then what a waiting beat can do (place it, move it within the
// arc), "Show on board" and "Remove from arc", each with its hover text.

import type { ArcCellRole } from "../../reading/model";
import type { ArcRole } from "../../model";

/** What a menu item does. */
export type RoleMenuAction =
  | { kind: "role"; role: ArcRole }
  | { kind: "place" }
  | { kind: "show" }
  | { kind: "move"; direction: "earlier" | "later" }
  | { kind: "remove" };

/** One item of the menu. */
export interface RoleMenuItem {
  label: string;
  /** A line under the label. */
  detail?: string;
  title?: string;
  checked?: boolean;
  disabled?: boolean;
  action: RoleMenuAction;
}

/** The cell the menu is opened on. */
export interface RoleMenuCell {
  role: ArcCellRole;
  waiting: boolean;
  /** Its place among the arc's listed steps. */
  index: number;
  count: number;
}

const ROLE_LINES: Readonly<Record<ArcRole, string>> = { start: "the start", mid: "a step", end: "the end" };

const MOVE_TITLE = "Move this beat within the arc. Nothing in the story moves until you place it.";

/** The items of the role menu of `cell`, whose arc calls its roles `words`. */
export function roleMenuItems(cell: RoleMenuCell, words: { start: string; mid: string; end: string }): RoleMenuItem[] {
  const roles: ArcRole[] = ["start", "mid", "end"];
  const items: RoleMenuItem[] = roles.map((role) => ({
    label: words[role],
    detail: ROLE_LINES[role],
    checked: cell.role === role || (cell.role === "both" && role !== "mid"),
    action: { kind: "role", role },
  }));
  if (cell.waiting)
    items.push({
      label: "Place after…",
      title: "Put this beat into the story: choose the scene it comes after, and it joins that scene's stack",
      action: { kind: "place" },
    });
  items.push({
    label: "Show on board",
    title: cell.waiting ? "Go to this beat's card in Orphan Scenes" : "Go to this step's card on the board",
    action: { kind: "show" },
  });
  if (cell.waiting) {
    items.push(
      { label: "Move earlier", title: MOVE_TITLE, disabled: cell.index === 0, action: { kind: "move", direction: "earlier" } },
      { label: "Move later", title: MOVE_TITLE, disabled: cell.index >= cell.count - 1, action: { kind: "move", direction: "later" } },
    );
  }
  items.push({
    label: "Remove from arc",
    title: cell.waiting
      ? "Take this beat out of the arc and delete its card in Orphan Scenes"
      : "Take this step out of the arc. The scene stays where it is in the story.",
    action: { kind: "remove" },
  });
  return items;
}

/** True when choosing `role` on a cell changes the arc: choosing the current role again does nothing, except on a cell that is both start and end. */
export function roleChoiceChanges(cell: ArcCellRole, role: ArcRole): boolean {
  return cell === "both" || cell !== role;
}
