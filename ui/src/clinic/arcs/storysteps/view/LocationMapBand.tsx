// The story band as the Location Map plays it: the active board's location
// steps, the map's position, and the place it follows.

import type { Board } from "../../../../planner/model";
import { locationTimelineOf, type BandEndTexts } from "..";
import { StoryBand } from "./StoryBand";

export interface LocationMapBandProps {
  board: Board;
  step: number;
  onStep(step: number): void;
  who: readonly string[];
  colourOf(name: string): string;
  ends: BandEndTexts;
}

export function LocationMapBand({ board, step, onStep, who, colourOf, ends }: LocationMapBandProps) {
  return <StoryBand timeline={locationTimelineOf(board)} pos={step} onPos={onStep} who={who} colourOf={colourOf} ends={ends} />;
}
