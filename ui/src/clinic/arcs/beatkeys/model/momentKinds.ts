// The vocabulary of moment kinds, read from its table. The table is plain
// rows (id, colour, height, family, kind, group, meaning) so that a fuller
// vocabulary can be read through the same loader later.

import table from "./momentKinds.json";
import {
  MOMENT_COLOURS,
  MOMENT_FAMILIES,
  MOMENT_GROUPS,
  MOMENT_KIND_KINDS,
  momentWord,
  type MomentColour,
  type MomentGroupId,
  type MomentKind,
  type MomentKindKind,
} from "./momentVocabulary";

const ID = /^[a-z]+(-[a-z]+)*$/;
const FAMILIES = new Set(MOMENT_FAMILIES);
const GROUPS = new Set<string>(MOMENT_GROUPS.map((g) => g.id));

function readRow(row: unknown): MomentKind | null {
  if (!Array.isArray(row) || row.length < 7) return null;
  const [id, colour, height, family, kind, group, meaning] = row as unknown[];
  if (typeof id !== "string" || !ID.test(id)) return null;
  if (typeof colour !== "string" || !Object.hasOwn(MOMENT_COLOURS, colour)) return null;
  if (typeof height !== "number" || !Number.isInteger(height) || height < 1 || height > 5) return null;
  if (typeof family !== "string" || !FAMILIES.has(family)) return null;
  if (typeof kind !== "string" || !MOMENT_KIND_KINDS.includes(kind as MomentKindKind)) return null;
  if (typeof group !== "string" || !GROUPS.has(group)) return null;
  if (typeof meaning !== "string") return null;
  return Object.freeze({
    id,
    word: momentWord(id),
    colour: colour as MomentColour,
    height,
    family,
    kind: kind as MomentKindKind,
    group: group as MomentGroupId,
    meaning,
  });
}

/** The kinds of a table: rows that do not read, and repeated ids, are left out; the order is kept. */
export function readMomentKinds(rows: unknown): MomentKind[] {
  if (!Array.isArray(rows)) return [];
  const seen = new Set<string>();
  const out: MomentKind[] = [];
  for (const row of rows) {
    const k = readRow(row);
    if (!k || seen.has(k.id)) continue;
    seen.add(k.id);
    out.push(k);
  }
  return out;
}

/** Every moment kind, by colour (red to pink) and, within a colour, from the highest down. */
export const MOMENT_KINDS: readonly MomentKind[] = Object.freeze(readMomentKinds(table));

const BY_ID = new Map(MOMENT_KINDS.map((k) => [k.id, k]));

/** The kind with this id, or null (also for an empty id). */
export function momentKindById(id: string | null | undefined): MomentKind | null {
  return id ? (BY_ID.get(id) ?? null) : null;
}
