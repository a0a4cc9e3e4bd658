// Whose voice the narration is in, from how many of its sentences hold "I".

import type { DialogueCell } from "./types";

export type NarrationPerson = "first" | "third" | "unsure";

export function narrationPerson(firstPersonSentences: number, narrationSentences: number): NarrationPerson {
  if (narrationSentences < 10) return "unsure";
  const share = firstPersonSentences / narrationSentences;
  return share > 0.08 ? "first" : share < 0.02 ? "third" : "unsure";
}

/** The book's person over its prose cells. */
export function bookPerson(cells: readonly DialogueCell[]): NarrationPerson {
  const prose = cells.filter((c) => !c.script);
  return narrationPerson(
    prose.reduce((n, c) => n + c.firstPersonSentences, 0),
    prose.reduce((n, c) => n + c.narrationSentences, 0),
  );
}

export const scenePerson = (c: DialogueCell): NarrationPerson => narrationPerson(c.firstPersonSentences, c.narrationSentences);
