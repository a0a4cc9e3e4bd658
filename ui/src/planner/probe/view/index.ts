// Probe's screens: the palette, and its part of the application (the hosted
// window under the toolbar's Probe tool, and the menu's Probe).

import { toggleProbe } from "../probeRequests";
import { ProbePanel } from "./ProbePanel";

export { ProbePalette, PROBE_PLACEHOLDER, type ProbePaletteProps } from "./ProbePalette";
export { ProbePanel } from "./ProbePanel";

/** Probe's part of the application: the panel of its tool and the menu's Probe (Command-K comes as the same answer). */
export const probeFeature = {
  id: "probe",
  panels: [{ id: "probe" as const, component: ProbePanel }],
  menu: { probe: () => toggleProbe() },
};
