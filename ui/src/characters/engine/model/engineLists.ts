// What the panel lists beside the entries: a character's tagged notes, the
// wide view's filters over the entries, and the pills dragged into a new order.

import type { ProfileEntry } from "../../model";
import { linkCount } from "./entryLinks";

/** The parts of a sticky note the strip reads. */
export interface TaggedNote {
  id: string;
  text: string;
  chars: readonly string[];
  done: boolean;
  createdAt: number;
  stem: unknown;
}

/** The notes tagged with a character, stems left out: not done first, then newest first. */
export function taggedNotes<N extends TaggedNote>(notes: readonly N[], name: string): N[] {
  return notes
    .filter((n) => (n.stem === null || n.stem === undefined) && n.chars.includes(name))
    .sort((a, b) => Number(a.done) - Number(b.done) || b.createdAt - a.createdAt);
}

export type LinkFilter = "all" | "unused" | "used";

/** The wide view's filters: a case-insensitive piece of the text, and whether the entry is linked to a scene. */
export function entryPasses(entry: ProfileEntry, text: string, link: LinkFilter): boolean {
  const needle = text.trim().toLowerCase();
  if (
    needle !== "" &&
    !String(entry.text ?? "")
      .toLowerCase()
      .includes(needle)
  )
    return false;
  if (link === "all") return true;
  return link === "used" ? linkCount(entry) > 0 : linkCount(entry) === 0;
}

/** The pills after one is dropped before or after another; unchanged for a drop on itself or an unknown pill. */
export function movedPill(order: readonly string[], dragged: string, target: string, side: "before" | "after"): string[] {
  if (dragged === target || !order.includes(dragged) || !order.includes(target)) return [...order];
  const rest = order.filter((n) => n !== dragged);
  const at = rest.indexOf(target) + (side === "after" ? 1 : 0);
  return [...rest.slice(0, at), dragged, ...rest.slice(at)];
}

/** The side of a drop from the pointer's place over the target: the first half is "before". */
export function dropSide(pointer: number, start: number, size: number): "before" | "after" {
  return pointer < start + size / 2 ? "before" : "after";
}
