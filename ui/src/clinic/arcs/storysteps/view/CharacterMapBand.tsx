// The story band as the Character Map plays it: the active board's steps,
// the map's position, and the characters it follows.

import type { MapBandProps } from "../../../../characters/map/view";
import { storyTimelineOf } from "..";
import { StoryBand } from "./StoryBand";

export function CharacterMapBand({ context, step, onStep, who, heading, colourOf, ends }: MapBandProps) {
  return (
    <StoryBand
      timeline={storyTimelineOf(context.board)}
      pos={step}
      onPos={onStep}
      who={who}
      heading={heading}
      colourOf={colourOf}
      ends={ends}
    />
  );
}
