// The schedule's part of the application: Today and the Schedule window under
// their tools, the menu's Schedule, the settings' Schedule tab, and the
// schedule following a renamed project file.

import { ScheduleSection } from "../../settings/view";
import { renameProjectPath, requestScheduleWindow } from "../../store";
import { TodayPanel } from "../../today/view";
import { ScheduleWindowPanel } from "./ScheduleWindowPanel";

export const scheduleFeature = {
  id: "schedule",
  panels: [
    { id: "today" as const, component: TodayPanel },
    { id: "schedule" as const, component: ScheduleWindowPanel },
  ],
  menu: { schedule: () => requestScheduleWindow("toggle") },
  settingsSections: [{ id: "schedule" as const, component: ScheduleSection }],
  sessionHooks: () => ({ renameProjectPath }),
};
