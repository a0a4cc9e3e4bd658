// Who narrates each first-person scene when the writer names the narrators:
// the only one, else the only one tagged, else the one the narration hardly
// names (a narrator rarely calls themself by name).

import { scenePerson } from "./narrationPerson";
import type { DialogueCell } from "./types";

/** Prose scenes that do not read as third person. */
export function firstPersonScenes(cells: readonly DialogueCell[]): DialogueCell[] {
  return cells.filter((c) => !c.script && scenePerson(c) !== "third");
}

const PER_THOUSAND_GAP = 1.5;

/** The narrator worked out for a scene, or null when the text does not tell. */
export function guessNarrator(cell: DialogueCell, narrators: readonly string[]): string | null {
  if (narrators.length === 1) return narrators[0];
  const tagged = narrators.filter((n) => cell.present.includes(n));
  if (tagged.length === 1) return tagged[0];
  if (narrators.length === 0) return null;
  const rate = (n: string) => (1000 * (cell.namedInNarration[n] ?? 0)) / Math.max(cell.narrationWords, 1);
  const ranked = [...narrators].sort((a, b) => rate(a) - rate(b));
  return rate(ranked[1]) - rate(ranked[0]) >= PER_THOUSAND_GAP ? ranked[0] : null;
}
