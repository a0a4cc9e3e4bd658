// What every panel of the Dashboard is given: the link to the planner with
// its mirror, and how to close the panel.

import type { DashboardState } from "../../../schedule";
import type { DashboardLink } from "../useDashboardLink";

export interface DashboardFormProps {
  link: DashboardLink & { state: DashboardState };
  onClose(): void;
}
