import { ICON_PATHS, circlePath, roundRectPath } from "../../../kit/Icon";
import type { PanelId } from "../model/toolbarLayout";

/** The drawing of each tool's button: stroked paths on a 24 × 24 grid. */
export const PANEL_ICON_PATHS: Readonly<Record<PanelId, readonly string[]>> = {
  // A person.
  characters: [circlePath(12, 7.5, 4), "M4.5 21v-1.5a5.5 5.5 0 0 1 5.5-5.5h4a5.5 5.5 0 0 1 5.5 5.5V21"],
  // Two people joined by a link.
  charMap: [
    circlePath(6, 8, 2.8),
    circlePath(18, 8, 2.8),
    "M1.5 19.5v-1a4.5 4.5 0 0 1 9 0v1",
    "M13.5 19.5v-1a4.5 4.5 0 0 1 9 0v1",
    "M9.5 8h5",
  ],
  // A grid: characters against motivations.
  cmm: [roundRectPath(3.5, 3.5, 17, 17, 2), "M3.5 9.2h17", "M3.5 14.8h17", "M9.2 3.5v17", "M14.8 3.5v17"],
  // A story arc: rising to its peak, falling, and on to its end.
  arcs: ["M3 19C6.5 19 8.5 5 14 5c3.4 0 5 5.4 6.2 11.5", "M17.4 14.6l2.8 1.9 1.3-3.2"],
  locations: ICON_PATHS.pin,
  // A map folded in three.
  locationMap: ["M3 6.5l6-3 6 3 6-3v14l-6 3-6-3-6 3z", "M9 3.5v14", "M15 6.5v14"],
  // A cut stone.
  objects: ["M12 2.5l8.5 9.5-8.5 9.5-8.5-9.5z", "M3.5 12h17"],
  // A question mark in a circle.
  sq: [circlePath(12, 12, 9), "M9.3 9.3a2.8 2.8 0 0 1 5.4.9c0 1.9-2.7 2.5-2.7 4", "M12 17.3v.1"],
  // A sprout: what is planted now pays off later.
  pp: ["M12 21v-9.5", "M12 11.5C12 7.5 9.5 5 5 5c0 4.5 2.5 6.5 7 6.5z", "M12 14c0-3.5 2.2-6 6.5-6 0 4-2.2 6-6.5 6z", "M7.5 21h9"],
  // A lightbulb: what the reader and the characters know.
  kn: ["M9 18h6", "M10 21h4", "M12 3a6 6 0 0 0-3.8 10.6c.6.6.8 1.3.8 2.1V18h6v-2.3c0-.8.2-1.5.8-2.1A6 6 0 0 0 12 3z"],
  // A time line with ticks.
  timeline: ["M3 12h18", "M3 7.5v9", "M21 7.5v9", "M9 9.5v5", "M15 9.5v5"],
  // Two chain links.
  continuity: [
    "M10 13.5a4.5 4.5 0 0 0 6.8.5l3-3a4.5 4.5 0 0 0-6.4-6.4l-1.6 1.6",
    "M14 10.5a4.5 4.5 0 0 0-6.8-.5l-3 3a4.5 4.5 0 0 0 6.4 6.4l1.6-1.6",
  ],
  // Stacked pages.
  templates: [roundRectPath(8, 3, 12.5, 15, 1.5), "M5 7v12.5A1.5 1.5 0 0 0 6.5 21H16", "M11 7.5h6.5", "M11 10.5h6.5", "M11 13.5h4"],
  // A page with a pencil.
  notes: ["M11 4H6a2 2 0 0 0-2 2v12a2 2 0 0 0 2 2h12a2 2 0 0 0 2-2v-5", "M17.5 3.5a2.1 2.1 0 0 1 3 3L13 14l-4 1 1-4z"],
  // A hash: counting.
  wordCount: ["M4.5 9h15", "M4.5 15h15", "M10 4L8 20", "M16 4l-2 16"],
  sprint: ICON_PATHS.stopwatch,
  // A sun.
  today: [
    circlePath(12, 12, 4),
    "M12 2.5v2",
    "M12 19.5v2",
    "M2.5 12h2",
    "M19.5 12h2",
    "M5.3 5.3l1.4 1.4",
    "M17.3 17.3l1.4 1.4",
    "M5.3 18.7l1.4-1.4",
    "M17.3 6.7l1.4-1.4",
  ],
  probe: ICON_PATHS.search,
  filter: ICON_PATHS.filter,
  // A gauge with its needle.
  dashboard: ["M3.5 17.5a9 9 0 1 1 17 0", "M12 14.5l4-4.5", circlePath(12, 14.5, 1.3), "M6.5 17.5h11"],
  // A pen nib.
  techniques: ["M9 3h6l3.5 8.5L12 21l-6.5-9.5z", "M12 21v-7.2", circlePath(12, 12, 1.6)],
  // A heart.
  psychology: ["M12 20C6.2 16.2 3 12.6 3 9a4.5 4.5 0 0 1 9-1 4.5 4.5 0 0 1 9 1c0 3.6-3.2 7.2-9 11z"],
  // A stem that branches.
  stemStudio: [
    "M12 21.5V7.3",
    circlePath(12, 5, 2.3),
    "M12 17c0-3-3-3.5-5.5-4.5",
    circlePath(5, 11, 2.1),
    "M12 13.5c0-2.5 2.5-3 5.2-3.7",
    circlePath(19, 8.5, 2.1),
  ],
  schedule: ICON_PATHS.calendar,
  // A ticked box.
  tasks: [roundRectPath(3.5, 3.5, 17, 17, 3), "M8 12.3l2.8 2.8L16.2 9"],
};
