// The Card Dock's part of the application: the owner of the project key
// `transit` and the menu's View ▸ Card Dock.

import type { ProjectSessionApi } from "../../project/session";
import { toggleCardDock, transitOf } from "./model/dockPage";

export const cardDockFeature = {
  id: "card-dock",
  owner: (session: ProjectSessionApi) => transitOf(session).owner(),
  menu: { cardDock: () => toggleCardDock() },
} as const;
