// The map's selection: at most ten characters or one relationship, the
// members being edited, and what dims while characters are selected.

import type { Relationship } from "./relTreeRecord";

export const MAX_SELECTION = 10;
export const DIMMED_OPACITY = 0.15;

/** Clicking a node: it leaves the selection, or joins it unless ten are selected. */
export function toggleSelected(selection: readonly string[], name: string): string[] {
  if (selection.includes(name)) return selection.filter((n) => n !== name);
  return selection.length >= MAX_SELECTION ? [...selection] : [...selection, name];
}

/** Clicking a node while editing a relationship's members: added, or removed while more than two remain. */
export function toggleMember(chars: readonly string[], name: string): string[] {
  if (!chars.includes(name)) return chars.length >= MAX_SELECTION ? [...chars] : [...chars, name];
  return chars.length > 2 ? chars.filter((n) => n !== name) : [...chars];
}

/** What is dimmed: nothing without a selection. */
export interface Dimming {
  nodes: Set<string>;
  lines: Set<string>;
}

/**
 * One selected: every line not touching it and every node not linked to it.
 * Several: every line not wholly among them and every node not among them.
 */
export function dimmedBySelection(selection: readonly string[], cast: readonly string[], relationships: readonly Relationship[]): Dimming {
  const nodes = new Set<string>();
  const lines = new Set<string>();
  if (selection.length === 0) return { nodes, lines };
  const chosen = new Set(selection);
  if (selection.length === 1) {
    const [one] = selection;
    const linked = new Set([one]);
    for (const r of relationships) {
      if (r.chars.includes(one)) for (const n of r.chars) linked.add(n);
      else lines.add(r.id);
    }
    for (const n of cast) if (!linked.has(n)) nodes.add(n);
    return { nodes, lines };
  }
  for (const r of relationships) if (!r.chars.every((n) => chosen.has(n))) lines.add(r.id);
  for (const n of cast) if (!chosen.has(n)) nodes.add(n);
  return { nodes, lines };
}

/** The relationships of a selection of several: for two, every one holding both; for more, those with exactly these members. */
export function relationshipsOfSelection(selection: readonly string[], relationships: readonly Relationship[]): Relationship[] {
  if (selection.length < 2) return [];
  if (selection.length === 2) return relationships.filter((r) => selection.every((n) => r.chars.includes(n)));
  const chosen = new Set(selection);
  return relationships.filter((r) => r.chars.length === chosen.size && r.chars.every((n) => chosen.has(n)));
}
