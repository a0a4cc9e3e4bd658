// The story's located cards in step order, read from the board's two
// timelines (characters and locations walk the same cards in the same
// order), as the journeys and the map's story steps take them.

import type { Board } from "../../../planner/model";
import { locationTimelineOf, storyTimelineOf } from "../../../clinic/arcs/storysteps";
import type { StepCard } from "../../model";

export interface MapStoryStep {
  label: string;
  title: string;
  /** The locations of the step's cards, once each. */
  locations: string[];
}

export interface MapStory {
  cards: StepCard[];
  steps: MapStoryStep[];
}

const story = new WeakMap<Board, MapStory>();

/** The board's cards in story order with their places and travellers, and its steps; read once per board record. */
export function mapStoryOf(board: Board): MapStory {
  const known = story.get(board);
  if (known) return known;
  const people = storyTimelineOf(board);
  const places = locationTimelineOf(board);
  const cards: StepCard[] = [];
  places.steps.forEach((step, i) => {
    step.cards.forEach((place, j) => {
      cards.push({
        uid: `${place.slot}:${place.stack ?? -1}`,
        location: step.cardChars[j]?.[0] ?? null,
        chars: people.steps[i]?.cardChars[j] ?? [],
        tension: step.cardTension[j] ?? null,
        step: i,
      });
    });
  });
  const steps = places.steps.map((s) => ({ label: s.label, title: s.title, locations: [...s.chars] }));
  const out = { cards, steps };
  story.set(board, out);
  return out;
}

/** How many of the board's story cards are set at each location. */
export function sceneCounts(storyCards: readonly StepCard[]): Map<string, number> {
  const out = new Map<string, number>();
  for (const c of storyCards) if (c.location) out.set(c.location, (out.get(c.location) ?? 0) + 1);
  return out;
}
