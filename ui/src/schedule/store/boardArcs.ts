// Where the Schedule's chapter housekeeping reads the open project's story
// questions and plants: the planner page hands over its arcs while mounted,
// so the schedule needs nothing of the arcs' screens.

import type { ArcLists } from "../../planner/model";

type ArcSource = () => Pick<ArcLists, "storyQuestions" | "plantPayoffs">;

let source: ArcSource | null = null;

/** Makes `read` the source of the open project's arcs; answers the function that takes it back. */
export function provideBoardArcs(read: ArcSource): () => void {
  source = read;
  return () => {
    if (source === read) source = null;
  };
}

/** The open project's questions and plants, or null while no planner has handed them over. */
export function boardArcs(): Pick<ArcLists, "storyQuestions" | "plantPayoffs"> | null {
  return source ? source() : null;
}
