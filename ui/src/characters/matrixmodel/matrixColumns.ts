// Which characters the matrix shows as columns ("Show"), in which order
// ("Sort"), what it says when none is left, and the grid of entries by
// motivation type.

import { MOTIVATION_TYPES, motivationType, type CharProfiles, type ProfileEntry } from "../model";
import { CORE_MOTIVATION_TYPES, type CmmState, type MatrixGroup, type MotivationLink } from "./cmmRecord";

export type ColumnFilter = "content" | "all" | "needswork" | "inscenes";
export type ColumnOrder = "az" | "connections" | "developed";

export const COLUMN_FILTERS: readonly { id: ColumnFilter; label: string }[] = [
  { id: "content", label: "With content" },
  { id: "all", label: "All" },
  { id: "needswork", label: "Needs work" },
  { id: "inscenes", label: "In scenes" },
];

export const COLUMN_ORDERS: readonly { id: ColumnOrder; label: string }[] = [
  { id: "az", label: "A–Z" },
  { id: "connections", label: "Connections" },
  { id: "developed", label: "Most developed" },
];

export interface ColumnInput {
  /** The cast in pill order. */
  cast: readonly string[];
  profiles: CharProfiles;
  cmm: Pick<CmmState, "groups" | "links">;
  selectedGroupId: string | null;
  hidden: ReadonlySet<string>;
  filter: ColumnFilter;
  order: ColumnOrder;
  /** The names on the slot cards of the active board. */
  namedOnBoard: ReadonlySet<string>;
}

const entriesOf = (profiles: CharProfiles, name: string): readonly ProfileEntry[] => profiles[name] ?? [];

/** How many links each character takes part in. */
export function connectionCounts(links: readonly MotivationLink[]): Map<string, number> {
  const out = new Map<string, number>();
  for (const link of links) for (const name of new Set(link.entries.map((e) => e.char))) out.set(name, (out.get(name) ?? 0) + 1);
  return out;
}

function needsWork(entries: readonly ProfileEntry[]): boolean {
  const has = new Set(entries.map((e) => motivationType(e.type).type));
  return CORE_MOTIVATION_TYPES.some((t) => !has.has(t));
}

const keep: Record<ColumnFilter, (name: string, input: ColumnInput) => boolean> = {
  content: (n, i) => entriesOf(i.profiles, n).length > 0,
  all: () => true,
  needswork: (n, i) => needsWork(entriesOf(i.profiles, n)),
  inscenes: (n, i) => i.namedOnBoard.has(n),
};

function selectedGroup(input: Pick<ColumnInput, "cmm" | "selectedGroupId">): MatrixGroup | null {
  return input.cmm.groups.find((g) => g.id === input.selectedGroupId) ?? null;
}

/** The characters shown as columns, in the chosen order. */
export function matrixColumns(input: ColumnInput): string[] {
  const group = selectedGroup(input);
  const base = group ? group.chars : input.cast;
  const shown = base.filter((n) => !input.hidden.has(n) && keep[input.filter](n, input));
  if (input.order === "az") return [...shown].sort((a, b) => a.localeCompare(b));
  const counts = input.order === "connections" ? connectionCounts(input.cmm.links) : null;
  const weight = (n: string) => (counts ? (counts.get(n) ?? 0) : entriesOf(input.profiles, n).length);
  return [...shown].sort((a, b) => weight(b) - weight(a) || a.localeCompare(b));
}

/** What the matrix says when it shows no column, or null when it shows some. */
export function emptyMatrixText(input: ColumnInput, columns: readonly string[]): string | null {
  if (columns.length > 0) return null;
  const group = selectedGroup(input);
  const base = group ? group.chars : input.cast;
  if (group && base.length === 0) return "Add characters to this group using the bar above";
  if (base.length > 0 && base.every((n) => input.hidden.has(n))) return "All characters are hidden. Use the toggles above to show some.";
  switch (input.filter) {
    case "needswork":
      return "Every visible character has the core motivations filled.";
    case "inscenes":
      return "No characters appear in scenes yet.";
    default:
      return "No characters have motivations yet. Switch to “All” above, or start filling a column.";
  }
}

/** One row of the grid: a motivation type and, per column, that character's entries of it. */
export interface MatrixRow {
  type: string;
  cells: ProfileEntry[][];
}

/** The grid: the ten types in order; an entry of an unknown type sits in the first row, as it is shown as "what". */
export function matrixRows(columns: readonly string[], profiles: CharProfiles): MatrixRow[] {
  const rowOf = new Map(MOTIVATION_TYPES.map((t, i) => [t.type, i]));
  const rows: MatrixRow[] = MOTIVATION_TYPES.map((t) => ({ type: t.type, cells: columns.map(() => []) }));
  columns.forEach((name, col) => {
    for (const entry of entriesOf(profiles, name)) rows[rowOf.get(entry.type as string) ?? 0].cells[col].push(entry);
  });
  return rows;
}
