// The place panel: the Location Map's side panel for one location.

export { PlacePanel } from "./PlacePanel";
export type { PlacePanelProps, PlaceStory } from "./placePanelProps";
export { usePlaceStory, PlotThreadsContext, type PlotSource } from "./usePlaceStory";
export { StoriedPlacePanel, type StoriedPlacePanelProps } from "./StoriedPlacePanel";
