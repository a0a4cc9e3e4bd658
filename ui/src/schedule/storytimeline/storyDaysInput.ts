// The story days of the active board as the timeline reads them, worked out
// from the board and the project's `storyDays` entries. The one place that
// knows how the days are obtained.

import { createStoryDaysMemo, normaliseStoryDays, type StoryDays } from "../../clinic/arcs/storydays/model";
import type { Board } from "../../planner/model";
import type { ContributedKey } from "../../project/record";
import type { TimelineDays } from "./model";

/** What the days are read from. */
export interface StoryDaysSession {
  projectValue(key: ContributedKey): unknown;
}

export type StoryDaysInput = (board: Board) => TimelineDays;

const inputs = new WeakMap<object, StoryDaysInput>();

/** The days of a session's active board, remembered while the board and the entries stay as they are. */
export function storyDaysInput(session: StoryDaysSession): StoryDaysInput {
  let input = inputs.get(session);
  if (!input) {
    const memo = createStoryDaysMemo();
    let raw: unknown = undefined;
    let entries: StoryDays = {};
    input = (board) => {
      const now = session.projectValue("storyDays");
      if (now !== raw) {
        raw = now;
        entries = normaliseStoryDays(now);
      }
      return memo(board, entries);
    };
    inputs.set(session, input);
  }
  return input;
}
