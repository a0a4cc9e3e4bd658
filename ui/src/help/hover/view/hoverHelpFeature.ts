// Hover help in the application's feature list: the cards round the
// controls of every page.

import { HoverHelpProvider } from "./HoverHelpProvider";

export const hoverHelpFeature = {
  id: "hover-help",
  providers: [HoverHelpProvider],
} as const;
