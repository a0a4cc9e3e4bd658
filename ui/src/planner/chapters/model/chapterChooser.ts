// The rows of the chapter chooser: the chapters containing the typed text
// (an exact match first), a row to create the typed name, the rename offer
// and a row that removes or resets the card's chapter.

import { renameOfferLabel } from "./chapterOps";

/** One row of the chooser. */
export type ChooserRow =
  | { kind: "chapter"; name: string; current: boolean }
  | { kind: "create"; name: string; label: string }
  | { kind: "rename"; from: string; to: string; label: string }
  | { kind: "remove"; label: string };

/** What the rows are made from. */
export interface ChooserInput {
  typed: string;
  names: readonly string[];
  /** The card's own chapter, or null. */
  current: string | null;
  /** False where only existing chapters may be taken. */
  allowCreate: boolean;
  /** Whether the current chapter may be renamed to the typed name (absent: no rename offer). */
  canRename?: (from: string, to: string) => boolean;
  /** The label of the last row that removes or resets the chapter, or null for none. */
  removeLabel: string | null;
}

/** The rows in order. */
export function chooserRows(input: ChooserInput): ChooserRow[] {
  const typed = input.typed.trim();
  const lower = typed.toLowerCase();
  const matching = input.names.filter((n) => lower === "" || n.toLowerCase().includes(lower));
  const exact = matching.filter((n) => n.toLowerCase() === lower);
  const ordered = [...exact, ...matching.filter((n) => !exact.includes(n))];
  const rows: ChooserRow[] = ordered.map((name) => ({ kind: "chapter", name, current: name === input.current }));
  if (input.allowCreate && typed !== "" && exact.length === 0) {
    rows.push({ kind: "create", name: typed, label: `+ Create "${typed}"` });
  }
  if (input.current && input.canRename && typed !== "" && input.canRename(input.current, typed)) {
    rows.push({ kind: "rename", from: input.current, to: typed, label: renameOfferLabel(input.current, typed) });
  }
  if (input.removeLabel && input.current) rows.push({ kind: "remove", label: input.removeLabel });
  return rows;
}

/** The row Enter takes: the highlighted one, else creating the typed name, else the first. */
export function enterRow(rows: readonly ChooserRow[], highlight: number): ChooserRow | null {
  if (highlight >= 0 && highlight < rows.length) return rows[highlight];
  return rows.find((r) => r.kind === "create") ?? rows[0] ?? null;
}
