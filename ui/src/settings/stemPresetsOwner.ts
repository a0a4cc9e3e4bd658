// The project file's stem presets join the writer's own, and every save
// writes the writer's current ones.

import type { ProjectKeyOwner } from "../project/session";
import { mergeStemPresets } from "./model/normaliseStemPresets";
import { getSettings, updateSettings } from "./settingsStore";

/** The owner of the project key `stemPresets`. */
export function stemPresetsOwner(): ProjectKeyOwner {
  return {
    owner: "stem presets",
    keys: ["stemPresets"],
    receive: (values) => {
      const merged = mergeStemPresets(getSettings().appearance.stemPresets, values.stemPresets);
      if (merged) updateSettings((s) => ({ ...s, appearance: { ...s.appearance, stemPresets: merged } }));
    },
    read: () => ({ stemPresets: getSettings().appearance.stemPresets }),
    reset: () => {},
  };
}

/** The settings' part in the project file. */
export const stemPresetsFeature = { id: "stem-presets", owner: stemPresetsOwner } as const;
