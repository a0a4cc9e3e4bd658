// Story Reports in the application's feature list: the menu's Reports items
// ask for the window, which the planner page hosts.

import type { MenuActions } from "../../../../menu";
import { requestReports } from "../reportRequests";

export const reportsFeature = {
  id: "reports",
  menu: { openReports: ((id: string | null) => requestReports(id)) satisfies MenuActions["openReports"] },
} as const;
