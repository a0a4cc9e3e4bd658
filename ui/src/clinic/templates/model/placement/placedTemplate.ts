// What the board operations need of a template: a catalogue sheet or a
// custom template used as a story structure.

import type { SpeedWord } from "../../../../library/sdt";
import type { SheetCategory } from "../templateSheet";

/** A template as the board operations read it. */
export interface PlacedTemplate {
  category: SheetCategory;
  name: string;
  beats: readonly string[];
  beatDescriptions: readonly string[];
  guideWave: readonly number[];
  beatSpeed: readonly (SpeedWord | null)[];
  actMarkers: readonly number[];
  actLabels: readonly string[] | null;
  description: string;
}
