// The studio's settings in the open project: read through the normaliser,
// written back whole (the project becomes unsaved).

import { normaliseStudioSettings, type StudioSettings } from "../stems";

/** What the store needs of the session. */
export interface StudioSettingsHost {
  projectValue(key: "stemStudio"): unknown;
  setHeldValue(key: "stemStudio", value: unknown): boolean;
}

export function readStudioSettings(host: StudioSettingsHost): StudioSettings {
  return normaliseStudioSettings(host.projectValue("stemStudio"));
}

export function writeStudioSettings(host: StudioSettingsHost, next: StudioSettings): void {
  host.setHeldValue("stemStudio", next);
}
