// What every step of applying a merge works on: the writer's record being
// rewritten (a copy, never the one handed in), the collaborator's copy, and
// the ticked rows after widening.

import { isPlainObject } from "../../../kit/json";
import type { ChangeItem, ChangeKind } from "./changeList";

export type Rec = Record<string, unknown>;

export interface MergeContext {
  /** The writer's record, rewritten in place by the steps. */
  mine: Rec;
  theirs: Rec;
  /** The ticked rows with those that follow them. */
  items: readonly ChangeItem[];
  /** "Ann's copy", or "Their copy". */
  source: string;
  now: number;
}

export function ofKind(ctx: MergeContext, ...kinds: ChangeKind[]): ChangeItem[] {
  return ctx.items.filter((i) => kinds.includes(i.kind));
}

export function hasKind(ctx: MergeContext, ...kinds: ChangeKind[]): boolean {
  return ctx.items.some((i) => kinds.includes(i.kind));
}

/** The object at `key`, made (and stored) when absent. */
export function mapAt(rec: Rec, key: string): Rec {
  const v = rec[key];
  if (isPlainObject(v)) return v;
  const made: Rec = {};
  rec[key] = made;
  return made;
}

/** The object at `key` or an empty one, never stored. */
export function mapOf(rec: Rec, key: string): Rec {
  const v = rec[key];
  return isPlainObject(v) ? v : {};
}

export function listOf(value: unknown): unknown[] {
  return Array.isArray(value) ? value : [];
}

/** The id of a listed item, or null. */
export function idOf(value: unknown): string | null {
  return isPlainObject(value) && typeof value.id === "string" ? value.id : null;
}

/** The ids the ticked rows of these kinds name. */
export function affectedIds(items: readonly ChangeItem[]): Set<string> {
  return new Set(items.flatMap((i) => i.affected ?? []));
}

/**
 * The items a list takes: those of THEIRS named by ticked "new" rows (a row
 * without an id takes every item MINE lacks) or by replacing rows, each
 * replacing MINE's item of that id in place or appended after MINE's.
 */
export function takeListItems(
  mine: readonly unknown[],
  theirs: readonly unknown[],
  newRows: readonly ChangeItem[],
  replacing: ReadonlySet<string>,
): unknown[] {
  const mineIds = new Set(mine.map(idOf).filter((id): id is string => id !== null));
  const wanted = new Set(replacing);
  for (const row of newRows) {
    const ids = row.affected ?? [];
    if (ids.length > 0) for (const id of ids) wanted.add(id);
    else for (const item of theirs) if (idOf(item) !== null && !mineIds.has(idOf(item) as string)) wanted.add(idOf(item) as string);
  }
  if (wanted.size === 0) return [...mine];
  const theirsById = new Map<string, unknown>();
  for (const item of theirs) {
    const id = idOf(item);
    if (id !== null && wanted.has(id) && !theirsById.has(id)) theirsById.set(id, item);
  }
  const out = mine.map((item) => {
    const id = idOf(item);
    return id !== null && theirsById.has(id) ? theirsById.get(id) : item;
  });
  for (const [id, item] of theirsById) if (!mineIds.has(id)) out.push(item);
  return out;
}
