// The weather painters, all plug-ins of the land painters.

import type { LandPainter } from "../painterTypes";
import { AIR } from "./air";
import { FALLING } from "./falling";
import { SEASONS } from "./seasons";
import { STORMS } from "./storms";

/** The weather kinds' painters by kind. */
export const WEATHER: Readonly<Record<string, LandPainter>> = { ...FALLING, ...AIR, ...STORMS, ...SEASONS };
