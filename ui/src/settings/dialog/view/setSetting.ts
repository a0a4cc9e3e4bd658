// One setting changed through the store, as every control of the dialog does.

import type { AppSettings, SettingsGroup } from "../../model/defaultSettings";
import { updateSettings } from "../../settingsStore";

type Editable = Exclude<SettingsGroup, "typeUse">;

/** Sets one field of one group at once; the store normalises and keeps it. */
export function setSetting<G extends Editable, F extends keyof AppSettings[G]>(group: G, field: F, value: AppSettings[G][F]): void {
  updateSettings((s) => ({ ...s, [group]: { ...s[group], [field]: value } }));
}
