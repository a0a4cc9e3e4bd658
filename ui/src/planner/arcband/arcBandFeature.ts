// The arc band's part of the application: the answer to View ▸ Show Chapter
// Arc Band.

import { toggleArcBand } from "./arcBandSwitch";

export const arcBandFeature = {
  id: "arc-band",
  menu: { arcBand: () => toggleArcBand() },
};
