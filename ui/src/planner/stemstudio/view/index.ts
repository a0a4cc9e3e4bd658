// The Stem Studio's screens and its part of the application: the toolbar's
// "stemStudio" tool and the menu's Stem Studio.

import type { MenuActions } from "../../../menu";
import { requestStemStudio } from "../stemStudioRequests";
import { StemStudio } from "./StemStudio";

export { StemStudio } from "./StemStudio";

/** The Stem Studio's part of the application. */
export const stemStudioFeature = {
  id: "stem-studio",
  panels: [{ id: "stemStudio" as const, component: StemStudio }],
  menu: { openStemStudio: requestStemStudio satisfies MenuActions["openStemStudio"] },
};
