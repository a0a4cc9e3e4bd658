// The study deck: the techniques of a stage not yet seen, dealt in random
// order; moving on marks a card seen, moving back changes nothing.

import { parseIdList } from "../../library/model";

/** Where the deck keeps the techniques it has marked seen. */
export const SEEN_KEY = "qm-seen";

export const DECK_STAGES = ["All", "Development", "Structure", "Refining", "Polishing"] as const;
export type DeckStage = (typeof DECK_STAGES)[number];

/** A technique's id and stage, as the deck is built from. */
export interface DeckEntry {
  id: number;
  storyStage: string | null;
}

export interface DeckState {
  stage: DeckStage;
  deck: readonly number[];
  position: number;
  seen: readonly number[];
}

/** The seen list of its stored text; unreadable text is an empty list. */
export const readSeen = (stored: string | null): number[] => parseIdList(stored);

/** A uniform shuffle: each position from the last down to the second swaps with one at or before it. */
export function shuffle<T>(items: readonly T[], random: () => number = Math.random): T[] {
  const out = [...items];
  for (let i = out.length - 1; i >= 1; i--) {
    const j = Math.floor(random() * (i + 1));
    [out[i], out[j]] = [out[j]!, out[i]!];
  }
  return out;
}

/** A fresh deck of the stage: its techniques not seen, shuffled, at its first card. */
export function dealDeck(entries: readonly DeckEntry[], stage: DeckStage, seen: readonly number[], random?: () => number): DeckState {
  const skip = new Set(seen);
  const ids = entries.filter((e) => (stage === "All" || e.storyStage === stage) && !skip.has(e.id)).map((e) => e.id);
  return { stage, deck: shuffle(ids, random), position: 0, seen };
}

/** True once the position has passed the last card. */
export const isFinished = (s: DeckState): boolean => s.deck.length > 0 && s.position >= s.deck.length;

/**
 * Moves on, marking the current card seen. On the last card it marks that
 * card too and goes past it, to the finished state, so the last card is not
 * left unseen for ever.
 */
export function nextCard(s: DeckState): DeckState {
  if (s.position >= s.deck.length) return s;
  const id = s.deck[s.position]!;
  const seen = s.seen.includes(id) ? s.seen : [...s.seen, id];
  return { ...s, seen, position: s.position + 1 };
}

/** Moves back one; the seen list stays as it is. */
export const previousCard = (s: DeckState): DeckState => (s.position > 0 ? { ...s, position: s.position - 1 } : s);

/** The ids to fetch now: the current card and the three after it. */
export const cardsToFetch = (s: DeckState): number[] => s.deck.slice(s.position, s.position + 4);

/** The progress line: what is left and how far through, in whole percent. */
export function deckProgress(s: DeckState): { remaining: number; percent: number } {
  const length = s.deck.length;
  return { remaining: Math.max(0, length - s.position), percent: length === 0 ? 0 : Math.round((s.position / length) * 100) };
}

const SWIPE = 55;

/** A swipe of the card: "next" to the left, "previous" to the right, longer than 55 px and than it is high. */
export function swipeOf(dx: number, dy: number): "next" | "previous" | null {
  if (Math.abs(dx) <= SWIPE || Math.abs(dx) <= Math.abs(dy)) return null;
  return dx < 0 ? "next" : "previous";
}
