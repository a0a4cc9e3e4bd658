// The rows of the location list: names with a comma join the group named by
// the part before it, when that group has two members, or one member and a
// location of the group's own name. A group shows once, where its head or
// first member falls in the sorted list: its head, then its members indented
// and shown by the part after the comma.

import { placeGroup } from "../../../clinic/arcs/storydays/model";

export type LocationRow =
  /** A location: `label` is what the row shows (a member shows only the part after its comma). */
  | { kind: "place"; name: string; label: string; member: boolean }
  /** A group whose head is not itself a location: only a filter box and the head's name. */
  | { kind: "group"; head: string };

/** The part of a grouped name after its first comma. */
function memberLabel(name: string): string {
  return name.slice(name.indexOf(",") + 1).trim();
}

/** The list's rows for locations already in sorted order. */
export function locationRows(sorted: readonly string[]): LocationRow[] {
  const known = new Set(sorted);
  const members = new Map<string, string[]>();
  for (const name of sorted) {
    const head = placeGroup(name);
    if (head === null) continue;
    const list = members.get(head);
    if (list) list.push(name);
    else members.set(head, [name]);
  }
  const shown = (head: string | null): head is string => {
    if (head === null) return false;
    const n = members.get(head)?.length ?? 0;
    return n >= 2 || (n === 1 && known.has(head));
  };
  const rows: LocationRow[] = [];
  const emitted = new Set<string>();
  const emitGroup = (head: string) => {
    emitted.add(head);
    rows.push(known.has(head) ? { kind: "place", name: head, label: head, member: false } : { kind: "group", head });
    for (const m of members.get(head) ?? []) rows.push({ kind: "place", name: m, label: memberLabel(m), member: true });
  };
  for (const name of sorted) {
    const head = placeGroup(name);
    if (shown(head)) {
      if (!emitted.has(head)) emitGroup(head);
    } else if (members.has(name) && shown(name)) {
      if (!emitted.has(name)) emitGroup(name);
    } else rows.push({ kind: "place", name, label: name, member: false });
  }
  return rows;
}

/** The title of a row's filter box. */
export function filterBoxTitle(row: LocationRow, filter: string | null): string {
  const name = row.kind === "group" ? row.head : row.name;
  if (filter === name) return "Remove filter";
  return row.kind === "group" ? `Filter by every place in ${row.head}` : "Filter by location";
}
