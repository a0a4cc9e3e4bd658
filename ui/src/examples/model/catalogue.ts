// The Welcome screen's shelf of examples: one card per example that ships
// and is not hidden, with counts read from the example itself so a card
// never claims more than its project holds.

import type { StoryExample } from "./storyExample";

/** One entry of the catalogue. */
export interface StoryExampleCard {
  title: string;
  form: string;
  byline: string;
  lead: string;
  explore: readonly { heading: string; body: string }[];
  footer: string;
  openLabel: string;
  /** Under the examples' picture folder. */
  image: string;
}

/** "<n> <label>", the label taking an "s" for any count but 1. */
export function countLabel(n: number, label: string): string {
  return `${n} ${n === 1 ? label : `${label}s`}`;
}

/** The counts row of an example's card. */
export function exampleCounts(example: StoryExample): string[] {
  const out = [countLabel(example.planners.length, "board")];
  const first = example.planners[0];
  if (first) {
    const tracks = (first.chapterTitles ?? []).filter((t) => typeof t === "string" && t.trim() !== "").length;
    if (tracks > 1) out.push(countLabel(tracks, "track"));
    out.push(countLabel(first.slotIds.length, "scene"));
    const acts = first.actLabels?.length ?? 0;
    if (acts > 1) out.push(countLabel(acts, "act"));
  }
  const profiles = example.values.charProfiles;
  const characters =
    profiles && typeof profiles === "object" ? Object.values(profiles).filter((l) => Array.isArray(l) && l.length > 0).length : 0;
  if (characters > 0) out.push(countLabel(characters, "character"));
  return out;
}

/** The catalogue's entries, in its order, whose example exists and is not hidden, each with its example. */
export function shownCatalogue(
  cards: readonly StoryExampleCard[],
  examples: readonly StoryExample[],
): { card: StoryExampleCard; example: StoryExample }[] {
  return cards.flatMap((card) => {
    const example = examples.find((e) => e.title === card.title);
    return example && !example.hidden ? [{ card, example }] : [];
  });
}
