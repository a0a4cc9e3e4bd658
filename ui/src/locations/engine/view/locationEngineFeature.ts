// The Location Engine's record in the application's feature list: the
// "locations" panel and the menu's Locations.

import { toggleLocationEngine } from "../engineRequests";
import { LocationEnginePanel } from "./LocationEnginePanel";

export const locationEngineFeature = {
  id: "locationEngine",
  panels: [{ id: "locations" as const, component: LocationEnginePanel }],
  menu: { locations: toggleLocationEngine },
} as const;
