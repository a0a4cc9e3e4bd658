// The story band over the Location Map: the map and the story steps meet
// here, on the shell's side, so neither knows the other.

import type { ReactNode } from "react";
import { LocationMapBand } from "../../clinic/arcs/storysteps/view";
import { LocationBandContext } from "../../locations/map/view";

function LocationBandProvider({ children }: { children: ReactNode }) {
  return <LocationBandContext.Provider value={LocationMapBand}>{children}</LocationBandContext.Provider>;
}

export const locationBandFeature = {
  id: "locationBand",
  providers: [LocationBandProvider],
} as const;
