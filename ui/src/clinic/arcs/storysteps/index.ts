// Story steps of the open project's boards: the timeline of a board, built
// once per board record, in full and in the Character Map's shape.

import type { Board } from "../../../planner/model";
import { boardStoryTimeline, mapStepsOf, type MapSteps, type StoryTimeline } from "./model";

export * from "./model";

const timelines = new WeakMap<Board, StoryTimeline>();
const locationTimelines = new WeakMap<Board, StoryTimeline>();
const mapSteps = new WeakMap<StoryTimeline, MapSteps>();

/** The character timeline of a board; a board record is read once (edits give a new record). */
export function storyTimelineOf(board: Board): StoryTimeline {
  let t = timelines.get(board);
  if (!t) {
    t = boardStoryTimeline(board);
    timelines.set(board, t);
  }
  return t;
}

/** The location version: the names at a card are its location. */
export function locationTimelineOf(board: Board): StoryTimeline {
  let t = locationTimelines.get(board);
  if (!t) {
    t = boardStoryTimeline(board, "locations");
    locationTimelines.set(board, t);
  }
  return t;
}

/** The board's story steps as the Character Map follows them. */
export function mapStepsOfBoard(board: Board): MapSteps {
  const t = storyTimelineOf(board);
  let m = mapSteps.get(t);
  if (!m) {
    m = mapStepsOf(t);
    mapSteps.set(t, m);
  }
  return m;
}
