// The schedule's screens, and its part of the application: Today under the toolbar's Today tool.

import { renameProjectPath } from "../../store";
import { TodayPanel } from "./TodayPanel";

export { TodayPanel, TODAY_PANEL_W } from "./TodayPanel";
export { JobRow, titleTag } from "./JobRow";
export { JobEditor, findScenes } from "./JobEditor";
export { OverdueCard } from "./OverdueCard";
export { SuggestionList } from "./SuggestionList";

/** The schedule's part of the application: Today under its tool, and the schedule following a renamed project file. */
export const scheduleFeature = {
  id: "schedule",
  panels: [{ id: "today" as const, component: TodayPanel }],
  sessionHooks: () => ({ renameProjectPath }),
};
