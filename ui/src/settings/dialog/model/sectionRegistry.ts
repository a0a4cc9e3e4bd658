// Parts of the Settings dialog whose rows belong to other subsystems: each
// registers the component that draws its section under the section's id,
// and the dialog draws what is registered. A section not registered reads
// as not available yet, so the tab never shows a control that does nothing.

import type { ComponentType, ReactNode } from "react";
import { KeyedRegistry } from "../../../kit/keyedRegistry";
import type { AppSettings } from "../../model/defaultSettings";

/** The sections other subsystems fill, with the name a missing one is called by. */
export const SETTINGS_SECTIONS = {
  "writing.beatWriter": "The Beat Writer's type settings",
  "writing.lineChecks": "The list of Line Editing checks",
  "writing.styleSheet": "The Line Editing style sheet",
  schedule: "Schedule",
  "sharing.checklist": "The list of what a saved file includes",
} as const;

export type SettingsSectionId = keyof typeof SETTINGS_SECTIONS;

/** The dialog's own rows, handed to sections so they look like the rest of the tab. */
export interface SectionRows {
  SwitchRow: ComponentType<{ label: string; hint?: ReactNode; checked: boolean; onChange(checked: boolean): void }>;
  ChoiceRow: ComponentType<{
    label: string;
    hint?: ReactNode;
    options: readonly { value: string; label: string }[];
    value: string;
    onChange(value: string): void;
  }>;
  NumberRow: ComponentType<{
    label: string;
    hint?: ReactNode;
    value: number;
    min: number;
    max: number;
    step?: number;
    unit?: string;
    onChange(value: number): void;
  }>;
  Group: ComponentType<{ title: string; intro?: string; children: ReactNode }>;
}

/** What every registered section is given. */
export interface SettingsSectionProps {
  /** The writer's settings as they stand; change them through `updateSettings`. */
  settings: AppSettings;
  /** Closes the dialog (a section that opens something else closes it first). */
  onClose(): void;
  rows: SectionRows;
}

/** A registry of settings sections by id. */
export class SettingsSectionRegistry extends KeyedRegistry<SettingsSectionId, ComponentType<SettingsSectionProps>> {}

/** The page-wide registry; the shell fills it from the features' sections. */
export const settingsSections = new SettingsSectionRegistry();

/** What a section that is not there says in its place. */
export function missingSectionText(id: SettingsSectionId): string {
  return `${SETTINGS_SECTIONS[id]} is not available in this version yet.`;
}
