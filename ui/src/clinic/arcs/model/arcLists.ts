// The three arc lists as one record, and the edits made by id: patch, replace,
// delete. Deleting an arc also takes its reference out of the quick notes of
// every board, so no note points at an arc that is gone.

import { type ArcItem, type ArcLists, type Board } from "../../../planner/model";
import type { ArcKind } from "./arcKinds";

export type { ArcLists };

/** The list key of each kind. */
export const ARC_LIST_KEY: Readonly<Record<ArcKind, keyof ArcLists>> = { sq: "storyQuestions", pp: "plantPayoffs", kn: "knowledgeItems" };

/** The reference other records use for an arc: "<kind>:<id>". */
export function arcRef(kind: ArcKind, id: string): string {
  return `${kind}:${id}`;
}

/** True for an entry every view can read: an object with a text id. Anything else is kept but skipped. */
export function isArcEntry(v: unknown): v is ArcItem & { id: string } {
  return typeof v === "object" && v !== null && !Array.isArray(v) && typeof (v as { id?: unknown }).id === "string";
}

/** The arc of a kind with an id, or null. */
export function findArc(lists: ArcLists, kind: ArcKind, id: string): ArcItem | null {
  return (lists[ARC_LIST_KEY[kind]] ?? []).find((a) => isArcEntry(a) && a.id === id) ?? null;
}

/** The lists with one arc's changed fields merged in; unchanged lists when no arc has the id. */
export function patchArc(lists: ArcLists, kind: ArcKind, id: string, patch: Readonly<Record<string, unknown>>): ArcLists {
  return replaceArc(lists, kind, id, (a) => ({ ...a, ...patch, id }));
}

/** The lists with one arc rewritten by `fn`; unchanged lists when no arc has the id. */
export function replaceArc(lists: ArcLists, kind: ArcKind, id: string, fn: (arc: ArcItem) => ArcItem): ArcLists {
  const key = ARC_LIST_KEY[kind];
  const list = lists[key] ?? [];
  const i = list.findIndex((a) => isArcEntry(a) && a.id === id);
  if (i < 0) return lists;
  const next = [...list];
  next[i] = fn(list[i]);
  return { ...lists, [key]: next };
}

/** The lists with one kind's list replaced whole. */
export function replaceArcList(lists: ArcLists, kind: ArcKind, list: readonly ArcItem[]): ArcLists {
  return { ...lists, [ARC_LIST_KEY[kind]]: [...list] };
}

/** The lists with the arc appended. */
export function appendArc(lists: ArcLists, kind: ArcKind, arc: ArcItem): ArcLists {
  const key = ARC_LIST_KEY[kind];
  return { ...lists, [key]: [...(lists[key] ?? []), arc] };
}

/** The lists without the arc; unchanged when no arc has the id. */
export function deleteArc(lists: ArcLists, kind: ArcKind, id: string): ArcLists {
  const key = ARC_LIST_KEY[kind];
  const list = lists[key] ?? [];
  const next = list.filter((a) => !(isArcEntry(a) && a.id === id));
  return next.length === list.length ? lists : { ...lists, [key]: next };
}

/** Quick notes without `ref` in their `arcs`; a list left empty becomes null. The same array when no note named it. */
export function withoutArcRef<T extends Record<string, unknown>>(notes: readonly T[], ref: string): readonly T[] {
  let changed = false;
  const out = notes.map((n) => {
    if (!Array.isArray(n.arcs) || !n.arcs.includes(ref)) return n;
    changed = true;
    const arcs = n.arcs.filter((r) => r !== ref);
    return { ...n, arcs: arcs.length > 0 ? arcs : null };
  });
  return changed ? out : notes;
}

/** Every board with `ref` taken out of its quick notes; boards whose notes did not name it are returned as they were. */
export function withoutArcRefOnBoards(boards: readonly Board[], ref: string): Board[] {
  return boards.map((b) => {
    if (!Array.isArray(b.stickyNotes)) return b;
    const notes = withoutArcRef(b.stickyNotes, ref);
    return notes === b.stickyNotes ? b : { ...b, stickyNotes: [...notes] };
  });
}
