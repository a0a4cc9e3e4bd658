// Live Reporting's record in the application's feature list: its button at
// the end of the planner's toolbar, and the storage-full notice on every page.

import { LiveReportingControl } from "./LiveReportingControl";
import { StorageFullProvider } from "./StorageFullNotice";

export const liveReportingFeature = {
  id: "live-reporting",
  toolbar: [{ id: "live-reporting", component: LiveReportingControl }],
  providers: [StorageFullProvider],
} as const;
