// Names a card's title and synopsis mention that the card does not carry yet:
// characters by their first word, places by their whole name.

import { holdsWholeWord } from "../../../kit/wordPattern";

/** How long after the last change of the title or synopsis the card looks for names. */
export const MENTION_DELAY_MS = 600;

const ARTICLES: ReadonlySet<string> = new Set(["the", "a", "an"]);

function occurs(text: string, name: string): boolean {
  return holdsWholeWord(text, name) || holdsWholeWord(text, name.toUpperCase());
}

/** What the card may offer. */
export interface MentionInput {
  title: string;
  synopsis: string;
  knownChars: readonly string[];
  cardChars: readonly string[];
  knownLocations: readonly string[];
  location: string | null;
  dismissed: ReadonlySet<string>;
}

/** At most four characters (by their first word) and, for a card without a place, three places (by their whole name) named in the title or synopsis. */
export function mentionSuggestions(input: MentionInput): { chars: string[]; locations: string[] } {
  const text = `${input.title} ${input.synopsis}`;
  const chars: string[] = [];
  for (const name of input.knownChars) {
    if (chars.length >= 4) break;
    if (input.cardChars.includes(name) || input.dismissed.has(name)) continue;
    // "The innkeeper" is found by "innkeeper": a leading article would match half the titles on a board.
    const words = name.trim().split(/\s+/);
    const first = (words.length > 1 && ARTICLES.has(words[0].toLowerCase()) ? words[1] : words[0]) ?? "";
    if (occurs(text, first)) chars.push(name);
  }
  const locations: string[] = [];
  if (input.location === null) {
    for (const name of input.knownLocations) {
      if (locations.length >= 3) break;
      if (input.dismissed.has(`📍${name}`)) continue;
      if (occurs(text, name.trim())) locations.push(name);
    }
  }
  return { chars, locations };
}
