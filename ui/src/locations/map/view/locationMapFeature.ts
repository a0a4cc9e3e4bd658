// The Location Map in the application's feature list: the toolbar's
// Location Map tool opens it over the boards, and so does the View menu.

import type { HostedPanelProps } from "../../../planner/toolbar";
import { createElement } from "react";
import { toggleLocationMap } from "../mapRequests";
import { LocationMapView } from "./LocationMapView";

function LocationMapPanel({ context, onClose }: HostedPanelProps) {
  return createElement(LocationMapView, { context, onClose });
}

export const locationMapFeature = {
  id: "locationMap",
  panels: [{ id: "locationMap" as const, component: LocationMapPanel }],
  menu: { locationMap: toggleLocationMap },
} as const;
