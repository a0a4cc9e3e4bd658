// Appearance: theme, smooth scrolling and the writing view's paper.

import { resetSettings } from "../../../settingsStore";
import { SettingsGroup } from "../controls/SettingRow";
import { ChoiceRow, ResetButton } from "../controls/rows";
import { setSetting } from "../setSetting";
import type { TabProps } from "./tabProps";

const THEMES = [
  { value: "auto", label: "Automatic" },
  { value: "light", label: "Light" },
  { value: "obsidian", label: "Dark" },
] as const;

const SCROLLING = [
  { value: "off", label: "Off" },
  { value: "gentle", label: "Gentle" },
  { value: "buttery", label: "Like butter" },
] as const;

const SURFACES = [
  { value: "light", label: "Automatic" },
  { value: "paper", label: "Light" },
  { value: "warm", label: "Warm" },
  { value: "sepia", label: "Sepia" },
  { value: "dark", label: "Dark" },
] as const;

/** The Appearance tab. */
export function AppearanceTab({ settings }: TabProps) {
  const a = settings.appearance;
  return (
    <>
      <SettingsGroup title="App">
        <ChoiceRow
          label="Theme"
          hint="Automatic follows your Mac, light by day and dark by night when your Mac is set to Auto. View ▸ Theme offers the same three, and ⌘⇧D steps through them."
          options={THEMES}
          value={a.themeMode}
          onChange={(v) => setSetting("appearance", "themeMode", v)}
        />
        <ChoiceRow
          label="Smooth scrolling"
          hint="The tracks in Develop and Chapters, and the Manuscript, glide when you scroll and ease to a stop. Like butter coasts long and slippery, Gentle stops sooner. Off when your Mac is set to Reduce Motion, and less smooth in Low Power Mode, which halves the frame rate."
          options={SCROLLING}
          value={a.smoothScroll}
          onChange={(v) => setSetting("appearance", "smoothScroll", v)}
        />
      </SettingsGroup>
      <SettingsGroup title="Writing surface">
        <ChoiceRow
          label="Paper the writing view opens with"
          hint="The colour of the page in the beat writer. Automatic is Light when the app is light and Warm when it is dark. The writer's own colour button changes the page for the session without changing this."
          options={SURFACES}
          value={a.writingSurface}
          onChange={(v) => setSetting("appearance", "writingSurface", v)}
        />
      </SettingsGroup>
      <ResetButton label="Reset to defaults" onReset={() => resetSettings("appearance")} />
    </>
  );
}
