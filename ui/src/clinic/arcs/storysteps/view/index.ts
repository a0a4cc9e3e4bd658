// The story band and its feature record: the band the Character Map plays
// under its timeline.

import { StoryBandLayer } from "./StoryBandLayer";

export { StoryBand, type StoryBandProps } from "./StoryBand";
export { CharacterMapBand } from "./CharacterMapBand";
export { LocationMapBand } from "./LocationMapBand";

/** The story steps on the page: the band handed to the Character Map. */
export const storyStepsFeature = {
  id: "storySteps",
  providers: [StoryBandLayer],
} as const;
