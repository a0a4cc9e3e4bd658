// The place panel with the location's story read from the active board and
// the arcs, as the map mounts it.

import type { Board } from "../../../planner/model";
import { PlacePanel } from "./PlacePanel";
import type { PlacePanelProps } from "./placePanelProps";
import { usePlaceStory } from "./usePlaceStory";

export type StoriedPlacePanelProps = Omit<PlacePanelProps, "story"> & { board: Board; session: object };

export function StoriedPlacePanel({ board, session, ...props }: StoriedPlacePanelProps) {
  const story = usePlaceStory(board, session, props.name);
  return <PlacePanel {...props} story={story} />;
}
