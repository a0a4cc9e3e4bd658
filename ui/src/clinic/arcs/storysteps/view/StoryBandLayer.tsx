// Hands the story steps and the band to the Character Map on every page.

import type { ReactNode } from "react";
import { MapBandContext, type MapStorySteps } from "../../../../characters/map/view";
import { mapStepsOfBoard } from "..";
import { CharacterMapBand } from "./CharacterMapBand";

const CHARACTER_STEPS: MapStorySteps = { stepsOf: mapStepsOfBoard, Band: CharacterMapBand };

export function StoryBandLayer({ children }: { children: ReactNode }) {
  return <MapBandContext.Provider value={CHARACTER_STEPS}>{children}</MapBandContext.Provider>;
}
