// The story band and the plot threads of the Location Map: the map, the
// story steps and the arcs meet here, on the shell's side, so none of them
// knows the others.

import type { ReactNode } from "react";
import { LocationMapBand } from "../../clinic/arcs/storysteps/view";
import { arcsOf } from "../../clinic/arcs/view";
import { LocationBandContext } from "../../locations/map/view";
import { PlotThreadsContext } from "../../locations/place/view";

function LocationBandProvider({ children }: { children: ReactNode }) {
  return <LocationBandContext.Provider value={LocationMapBand}>{children}</LocationBandContext.Provider>;
}

function PlotThreadsProvider({ children }: { children: ReactNode }) {
  return <PlotThreadsContext.Provider value={arcsOf}>{children}</PlotThreadsContext.Provider>;
}

export const locationBandFeature = {
  id: "locationBand",
  providers: [LocationBandProvider, PlotThreadsProvider],
} as const;
