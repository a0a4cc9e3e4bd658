// The Story Timeline's zones as the checks read them: by id, each with its
// rank in the timeline's own order of the board's zones.

import type { Board } from "../../../../planner/model";
import { zonesInOrder, type StoryZone } from "../../../../schedule/storytimeline/model";
import type { ZoneInfo } from "./checkedCards";

/** The zones by id with their ranks. */
export function zoneRanks(zones: readonly StoryZone[], board: Board): Map<string, ZoneInfo> {
  return new Map(zonesInOrder(board, zones).map((z, rank) => [z.id, { name: z.name, color: z.color, rank }]));
}
