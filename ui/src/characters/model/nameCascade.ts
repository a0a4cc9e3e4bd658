// Renaming and removing a character or a location everywhere: one walk over
// the name table for both. A rename onto a name that another character (or
// location) already has, ignoring case, is refused and names the clash.

import type { Board } from "../../planner/model";
import { NAME_FIELDS, type NameKind } from "./nameFields";

/** What a cascade works on: every board (the active one live) and the project keys that hold names. */
export interface NameScope {
  boards: readonly Board[];
  records: Readonly<Record<string, unknown>>;
}

/** What a cascade changed: the boards, which of them, and the project keys, each written once. */
export interface CascadeChange {
  boards: Board[];
  changedBoards: string[];
  records: Record<string, unknown>;
}

/** The outcome of a rename. */
export type RenameOutcome =
  { kind: "unchanged" } | { kind: "clash"; name: string } | { kind: "renamed"; name: string; change: CascadeChange };

function cascade(kind: NameKind, scope: NameScope, name: string, to: string | null): CascadeChange {
  const fields = NAME_FIELDS.filter((f) => f.kind === kind);
  const boardFields = fields.filter((f) => f.on === "board");
  const changedBoards: string[] = [];
  const boards = scope.boards.map((board) => {
    let out: Board | null = null;
    for (const f of boardFields) {
      const before = (out ?? board)[f.key];
      const after = f.rewrite(before, name, to);
      if (after === before) continue;
      out ??= { ...board };
      out[f.key] = after;
    }
    if (!out) return board;
    changedBoards.push(board.id);
    return out;
  });
  const records: Record<string, unknown> = {};
  for (const f of fields) {
    if (f.on !== "record") continue;
    const before = f.key in records ? records[f.key] : scope.records[f.key];
    if (before === undefined) continue;
    const after = f.rewrite(before, name, to);
    if (after !== before) records[f.key] = after;
  }
  return { boards, changedBoards, records };
}

/** The known name that `next` would duplicate ignoring case, or null; the old name itself never clashes. */
export function nameClash(next: string, old: string, known: Iterable<string>): string | null {
  const lower = next.toLowerCase();
  for (const k of known) if (k !== old && k.toLowerCase() === lower) return k;
  return null;
}

/**
 * Renames a name of a kind everywhere. Nothing happens for an empty new name
 * or the old one; a name another one already has (ignoring case) is refused,
 * while a change of case alone goes ahead.
 */
export function renameName(kind: NameKind, scope: NameScope, old: string, next: string, known: Iterable<string>): RenameOutcome {
  const name = next.trim();
  if (name === "" || name === old) return { kind: "unchanged" };
  const clash = nameClash(name, old, known);
  if (clash !== null) return { kind: "clash", name: clash };
  return { kind: "renamed", name, change: cascade(kind, scope, old, name) };
}

/** Removes a name of a kind from everything that holds it. */
export function removeName(kind: NameKind, scope: NameScope, name: string): CascadeChange {
  return cascade(kind, scope, name, null);
}
