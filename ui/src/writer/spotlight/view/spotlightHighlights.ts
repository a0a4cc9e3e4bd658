// The named highlight of each Spotlight view and sense on a surface tone,
// and which paints over which where two cover one letter.

import { SENSES, type Sense, type SpotlightView } from "../model";

export type SpotlightMark = SpotlightView | Sense;

export const ALL_SPOTLIGHT_MARKS: readonly SpotlightMark[] = ["long", "dialogue", "chars", "objs", ...SENSES.map((s) => s.id)];

export function spotlightHighlightOf(mark: SpotlightMark, tone: string): { name: string; priority: number } {
  switch (mark) {
    case "long":
      return { name: "qm-view-long", priority: 0 };
    case "dialogue":
      return { name: `qm-dlg-dim-${tone}`, priority: 2 };
    case "chars":
      return { name: `qm-view-chars-${tone}`, priority: 4 };
    case "objs":
      return { name: `qm-view-objs-${tone}`, priority: 4 };
    default:
      return { name: `qm-sense-${mark}`, priority: 1 };
  }
}
