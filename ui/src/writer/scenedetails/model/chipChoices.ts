// What an "add…" field offers for the text typed into it: the known names
// containing it that the scene does not carry yet, an exact match first, and
// the typed name itself when no known name is exactly it.

/** The most names listed under the field. */
export const CHIP_CHOICES_SHOWN = 8;

/** The rows under the field; `offer` is a new name to add, listed last. */
export interface ChipChoices {
  rows: readonly string[];
  offer: string | null;
}

/** The typed text as a name: trimmed, runs of white space as one space, without a trailing comma (the key that picks it). */
export function typedName(typed: string): string {
  return typed
    .replace(/,+\s*$/, "")
    .replace(/\s+/g, " ")
    .trim();
}

/** The choices for `typed` among `known`, leaving out the names already `chosen` (letter case aside). */
export function chipChoices(typed: string, known: readonly string[], chosen: readonly string[]): ChipChoices {
  const text = typedName(typed);
  if (text === "") return { rows: [], offer: null };
  const lower = text.toLowerCase();
  const taken = new Set(chosen.map((c) => c.toLowerCase()));
  const open = known.filter((n) => !taken.has(n.toLowerCase()) && n.toLowerCase().includes(lower));
  const exact = open.filter((n) => n.toLowerCase() === lower);
  const rest = open.filter((n) => n.toLowerCase() !== lower);
  const named = taken.has(lower) || known.some((n) => n.toLowerCase() === lower);
  return { rows: [...exact, ...rest].slice(0, CHIP_CHOICES_SHOWN), offer: named ? null : text };
}

/** Every choice in the order shown: the rows, then the new name. */
export function choiceList(choices: ChipChoices): string[] {
  return choices.offer === null ? [...choices.rows] : [...choices.rows, choices.offer];
}
