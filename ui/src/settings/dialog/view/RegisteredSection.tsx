// The place of a section another subsystem draws: its registered component,
// or the line that says it is not there yet.

import { useSyncExternalStore } from "react";
import { missingSectionText, settingsSections, type SettingsSectionId, type SettingsSectionRegistry } from "../model/sectionRegistry";
import type { AppSettings } from "../../model/defaultSettings";
import { ChoiceRow, NumberRow, SwitchRow } from "./controls/rows";
import { SettingsGroup } from "./controls/SettingRow";
import type { SectionRows } from "../model/sectionRegistry";

const ROWS: SectionRows = { SwitchRow, ChoiceRow: ChoiceRow as SectionRows["ChoiceRow"], NumberRow, Group: SettingsGroup };

/** Props of `RegisteredSection`. */
export interface RegisteredSectionProps {
  id: SettingsSectionId;
  settings: AppSettings;
  onClose(): void;
  registry?: SettingsSectionRegistry;
}

/** Draws the section registered under `id`, else its not-available line. */
export function RegisteredSection({ id, settings, onClose, registry = settingsSections }: RegisteredSectionProps) {
  useSyncExternalStore(registry.subscribe, registry.version, registry.version);
  const Section = registry.get(id);
  if (!Section) return <p className="qm-settings-missing">{missingSectionText(id)}</p>;
  return <Section settings={settings} onClose={onClose} rows={ROWS} />;
}
