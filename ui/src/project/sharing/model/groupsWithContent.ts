// Which material groups a record actually holds: the ones whose removal would
// change it. Save As asks this first, so a project with nothing to leave out
// goes straight to a normal save without the sheet.

import type { ProjectFile } from "../../record";
import { STRIP_GROUPS, stripSaveData, type StripGroupId } from "./stripGroups";

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);

/** Null, absent, "", false, and lists or objects holding only such values. */
export function isEmptyValue(value: unknown): boolean {
  if (value === null || value === undefined || value === "" || value === false) return true;
  if (Array.isArray(value)) return value.every(isEmptyValue);
  if (isObject(value)) return Object.values(value).every(isEmptyValue);
  return false;
}

/** The value with every object member whose value is empty removed, at every depth. */
function pruned(value: unknown): unknown {
  if (Array.isArray(value)) return value.map(pruned);
  if (!isObject(value)) return value;
  const out: Record<string, unknown> = {};
  for (const [key, member] of Object.entries(value)) if (!isEmptyValue(member)) out[key] = pruned(member);
  return out;
}

/** Two values read alike when they are the same, both empty, or equal once their empty members are gone. */
export function valuesAlike(a: unknown, b: unknown): boolean {
  if (a === b) return true;
  const emptyA = isEmptyValue(a);
  if (emptyA !== isEmptyValue(b)) return false;
  if (emptyA) return true;
  return JSON.stringify(pruned(a)) === JSON.stringify(pruned(b));
}

const unionKeys = (a: Record<string, unknown>, b: Record<string, unknown>): Set<string> => new Set([...Object.keys(a), ...Object.keys(b)]);

function changesRecord(record: ProjectFile, stripped: ProjectFile): boolean {
  for (const key of unionKeys(record, stripped)) {
    if (key === "planners" || key === "sharedCopy") continue;
    if (!valuesAlike(record[key], stripped[key])) return true;
  }
  const before: unknown[] = Array.isArray(record.planners) ? record.planners : [];
  const after: unknown[] = Array.isArray(stripped.planners) ? stripped.planners : [];
  return before.some((board, i) => {
    const other = after[i];
    if (board === other) return false;
    if (!isObject(board) || !isObject(other)) return !valuesAlike(board, other);
    for (const key of unionKeys(board, other)) if (!valuesAlike(board[key], other[key])) return true;
    return false;
  });
}

/** The ids of the groups whose removal would change the record, in the groups' order. */
export function groupsWithContent(record: ProjectFile): StripGroupId[] {
  const epoch = () => new Date(0);
  return STRIP_GROUPS.map((g) => g.id).filter((id) => changesRecord(record, stripSaveData(record, [id], epoch)));
}
