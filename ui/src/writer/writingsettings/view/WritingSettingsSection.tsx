// The Settings dialog's Beat Writer section: the form bound to the writer's
// own settings (a project's fonts are set in Project Info).

import { updateSettings } from "../../../settings";
import type { SettingsSectionProps } from "../../../settings/dialog/model";
import { useTheme } from "../../../settings/hooks";
import { WritingSettingsForm } from "./WritingSettingsForm";

/** The form in the Settings dialog's Writing tab. */
export function WritingSettingsSection({ settings }: SettingsSectionProps) {
  const dark = useTheme().theme === "obsidian";
  return (
    <WritingSettingsForm
      settings={settings.writing}
      onChange={(writing) => updateSettings((s) => ({ ...s, writing }))}
      tone={dark ? "dark" : "light"}
    />
  );
}
