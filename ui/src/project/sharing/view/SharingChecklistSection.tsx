// The Settings dialog's list of what a saved file includes: the first ticks
// of every sheet, kept in the sharing settings.

import type { SettingsSectionProps } from "../../../settings/dialog/model";
import { updateSettings } from "../../../settings";
import type { StripGroupId } from "../model";
import { StripGroupChecklist } from "./StripGroupChecklist";

function setKept(id: StripGroupId, keep: boolean): void {
  updateSettings((s) => ({ ...s, sharing: { ...s.sharing, [id]: keep } }));
}

/** The six ticks bound to the sharing settings. */
export function SharingChecklistSection({ settings }: SettingsSectionProps) {
  return <StripGroupChecklist kept={settings.sharing} onChange={setKept} label="What a saved file includes" />;
}
