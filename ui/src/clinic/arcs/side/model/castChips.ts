// The character chips of an arc: the cast in rank order (protagonists, then
// the main, secondary and extra zones) when the character records rank it,
// else by name; six at most until the writer asks for the rest, and the
// chosen ones always.

/** Chips shown before "+ {n} more". */
export const CHIPS_SHOWN = 6;

const byName = new Intl.Collator(undefined, { sensitivity: "base" });

/** The cast in the order its chips are offered: by `rank` where it names them, the rest by name after. */
export function castChipOrder(cast: readonly string[], rank: readonly string[] | null): string[] {
  const inCast = new Set(cast);
  const ranked = (rank ?? []).filter((n, i, all) => inCast.has(n) && all.indexOf(n) === i);
  const seen = new Set(ranked);
  const rest = cast.filter((n, i) => !seen.has(n) && cast.indexOf(n) === i).sort(byName.compare);
  return [...ranked, ...rest];
}

/** The chips to draw and how many more there are. Chosen names not in the cast still show, after the others. */
export function visibleChips(order: readonly string[], chosen: readonly string[], expanded: boolean): { shown: string[]; more: number } {
  const all = [...order, ...chosen.filter((c) => !order.includes(c))];
  if (expanded) return { shown: all, more: 0 };
  const top = new Set(order.slice(0, CHIPS_SHOWN));
  const shown = all.filter((n) => top.has(n) || chosen.includes(n));
  return { shown, more: all.length - shown.length };
}

/** The chosen names after a chip is clicked. */
export function toggleName(chosen: readonly string[], name: string): string[] {
  return chosen.includes(name) ? chosen.filter((n) => n !== name) : [...chosen, name];
}
