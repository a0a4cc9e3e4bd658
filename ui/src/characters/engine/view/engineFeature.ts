// The Character Engine's record in the application's feature list: the
// "characters" panel and the menu's Profiles answers.

import { toggleCharacterEngine, openWideCharacterEngine } from "../engineRequests";
import { CharacterEnginePanel } from "./CharacterEnginePanel";

export const characterEngineFeature = {
  id: "characterEngine",
  panels: [{ id: "characters" as const, component: CharacterEnginePanel }],
  menu: {
    charProfiles: toggleCharacterEngine,
    charProfilesFull: openWideCharacterEngine,
  },
} as const;
