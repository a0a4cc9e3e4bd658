// The story days of the active board as the timeline reads them: the page's
// story-days store, which follows the board and the writer's entries. The
// one place that knows where the days come from.

import { storyDaysOf, type StoryDaysSession } from "../../clinic/arcs/storydays";
import type { TimelineDays } from "./model";

export type { StoryDaysSession };

export interface StoryDaysInput {
  /** The active board's card sequence and inferred days; the same object while neither changes. */
  days(): TimelineDays;
  subscribe(listener: () => void): () => void;
}

export function storyDaysInput(session: StoryDaysSession): StoryDaysInput {
  const store = storyDaysOf(session);
  return { days: () => store.current(), subscribe: (listener) => store.subscribe(listener) };
}
