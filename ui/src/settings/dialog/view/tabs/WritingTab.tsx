// Writing: the Beat Writer's type, Line Editing, the Spotlight's long
// sentences, the style sheet, Continuity and the Manuscript view. The Beat
// Writer's form, the Line Editing checks and the style sheet are drawn by
// their own subsystems through the section registry.

import { resetSettings } from "../../../settingsStore";
import { NumberField } from "../controls/NumberField";
import { SettingRow, SettingsGroup } from "../controls/SettingRow";
import { ResetButton, SliderRow, SwitchRow } from "../controls/rows";
import { RegisteredSection } from "../RegisteredSection";
import { setSetting } from "../setSetting";
import type { TabProps } from "./tabProps";

/** The Writing tab. */
export function WritingTab({ settings, onClose }: TabProps) {
  const w = settings.writing;
  const d = settings.docView;
  return (
    <>
      <SettingsGroup title="Beat writer">
        <RegisteredSection id="writing.beatWriter" settings={settings} onClose={onClose} />
      </SettingsGroup>
      <SettingsGroup title="Line Editing" intro="Line Editing shows you what your prose is doing; you decide what to keep.">
        <SwitchRow
          label="Line Editing"
          hint="Amber squiggles under prose an editor would query, in Novel and Non-Fiction beats. Right-click one for the reason and, where it is safe, a fix. Also in View ▸ Line Editing, and beside Spell check in the writing view."
          checked={w.lineEdit}
          onChange={(v) => setSetting("writing", "lineEdit", v)}
        />
        {/* Still usable while Line Editing is off, only quieter. */}
        <div className={w.lineEdit ? "qm-settings-checks" : "qm-settings-checks qm-settings-checks-off"}>
          <RegisteredSection id="writing.lineChecks" settings={settings} onClose={onClose} />
        </div>
      </SettingsGroup>
      <SettingsGroup title="Spotlight">
        <SettingRow
          label="Long sentences"
          hint="In Line Editing’s Spotlight, Long sentences marks every sentence longer than this many words."
        >
          <NumberField
            label="Long sentences"
            value={w.longSentence}
            min={15}
            max={120}
            step={5}
            onChange={(v) => setSetting("writing", "longSentence", v)}
          />
        </SettingRow>
      </SettingsGroup>
      <SettingsGroup title="Style sheet">
        <RegisteredSection id="writing.styleSheet" settings={settings} onClose={onClose} />
      </SettingsGroup>
      <SettingsGroup title="Continuity">
        <SwitchRow
          label="Continuity on cards"
          hint="Shows each scene's story day and any Continuity warning in a section on every card, the story day beside the date in the Beat Writer, and Continuity warnings in Live Reporting. Turning it off only hides them: your story days are kept and still checked, and the Continuity panel is always in More."
          checked={w.continuity}
          onChange={(v) => setSetting("writing", "continuity", v)}
        />
      </SettingsGroup>
      <SettingsGroup title="Manuscript view">
        <SliderRow
          label="Font size"
          hint="The document view that shows every beat in chapter order. Its own toolbar changes the same values."
          min={12}
          max={28}
          step={1}
          value={d.fontSize}
          shown={`${d.fontSize}px`}
          onChange={(v) => setSetting("docView", "fontSize", v)}
        />
        <SliderRow
          label="Line spacing"
          min={1.2}
          max={2.6}
          step={0.1}
          value={d.lineSpacing}
          shown={d.lineSpacing.toFixed(1)}
          onChange={(v) => setSetting("docView", "lineSpacing", Math.round(v * 10) / 10)}
        />
        <ResetButton label="Reset manuscript view" onReset={() => resetSettings("docView")} />
      </SettingsGroup>
    </>
  );
}
