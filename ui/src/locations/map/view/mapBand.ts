// The story band the Location Map plays while its timeline is on. It belongs
// to the story steps; the page hands it in through this context, so the map
// uses it without knowing whose it is.

import { createContext, type ComponentType } from "react";
import type { Board } from "../../../planner/model";

/** What the map gives the band: the board, the step it shows and the place it follows. */
export interface LocationBandProps {
  board: Board;
  /** −1 before the first step, the number of steps after the last. */
  step: number;
  onStep(step: number): void;
  /** The selected location, when one is. */
  who: readonly string[];
  colourOf(name: string): string;
  /** The hover texts of the start and end cells. */
  ends: { start: string; end: string };
}

/** None leaves the map its plain step bar. */
export const LocationBandContext = createContext<ComponentType<LocationBandProps> | null>(null);
