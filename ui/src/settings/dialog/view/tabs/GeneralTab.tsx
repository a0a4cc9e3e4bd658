// General: the spell-check language and the reset of every setting.

import { resetSettings } from "../../../settingsStore";
import { SettingRow, SettingsGroup } from "../controls/SettingRow";
import { ChoiceRow } from "../controls/rows";
import { TwoStepButton } from "../controls/TwoStepButton";
import { setSetting } from "../setSetting";
import type { TabProps } from "./tabProps";

const LANGS = [
  { value: "en-GB", label: "English (UK)" },
  { value: "en-US", label: "English (US)" },
] as const;

/** The General tab. */
export function GeneralTab({ settings }: TabProps) {
  return (
    <>
      <SettingsGroup title="Language">
        <ChoiceRow
          label="Spell check"
          hint="The dictionary used for squiggles and the walk-through. The native Set Language menu changes the same setting."
          options={LANGS}
          value={settings.general.spellLang}
          onChange={(v) => setSetting("general", "spellLang", v)}
        />
      </SettingsGroup>
      <SettingsGroup title="Reset">
        <SettingRow
          label="Reset every setting to its default"
          hint="Every tab here. Keyboard shortcuts have their own reset on the Shortcuts tab. Your projects are not touched."
        >
          <TwoStepButton label="Reset all settings" armedLabel="Click again to reset" onConfirm={() => resetSettings()} />
        </SettingRow>
      </SettingsGroup>
    </>
  );
}
