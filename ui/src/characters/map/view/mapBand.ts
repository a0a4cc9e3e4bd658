// The story steps the map's timeline follows and the band that plays them.
// Both belong to the story steps; the page hands them in through this
// context, so the map uses them without knowing whose they are.

import { createContext, type ComponentType } from "react";
import type { PanelContext } from "../../../planner/toolbar";
import type { Board } from "../../../planner/model";
import type { MapTimeline } from "../model";

/** What the map gives the band: the step it shows, whom it follows and how they look. */
export interface MapBandProps {
  context: PanelContext;
  /** −1 before the first step, the number of steps after the last. */
  step: number;
  onStep(step: number): void;
  who: readonly string[];
  /** Over the chips: the selected relationship's label, when the band follows one. */
  heading: string | null;
  colourOf(name: string): string;
  /** The hover texts of the start and end cells. */
  ends: { start: string; end: string };
}

/** What the page supplies: the steps of a board (the same value while the board is unchanged) and the band. */
export interface MapStorySteps {
  stepsOf(board: Board): MapTimeline;
  Band: ComponentType<MapBandProps>;
}

/** None gives the map no timeline and no band. */
export const MapBandContext = createContext<MapStorySteps | null>(null);
