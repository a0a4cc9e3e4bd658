// Sharing: the ticks a saved file's checklist starts with (the checklist
// itself is the collaboration subsystem's section).

import { resetSettings } from "../../../settingsStore";
import { SettingsGroup } from "../controls/SettingRow";
import { RegisteredSection } from "../RegisteredSection";
import { ResetButton } from "../controls/rows";
import type { TabProps } from "./tabProps";

/** The Sharing tab. */
export function SharingTab({ settings, onClose }: TabProps) {
  return (
    <SettingsGroup
      title="What a saved file includes"
      intro="A project file carries more than the manuscript. Every Save As, and every Save for Collaboration, shows this list one step after you choose where to save, so you always know what you are handing over. These are the ticks it starts with. Untick anything here and the sheet opens with it unticked; you can still change it there each time."
    >
      <RegisteredSection id="sharing.checklist" settings={settings} onClose={onClose} />
      <p className="qm-settings-group-intro">
        Untick anything on the sheet and the file is written as a separate copy, with a note inside saying what was removed. Your open
        project keeps everything, so you can never strip your own history by accident.
      </p>
      <ResetButton label="Keep everything by default" onReset={() => resetSettings("sharing")} />
    </SettingsGroup>
  );
}
