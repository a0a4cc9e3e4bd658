// The Settings dialog's pure parts: its tabs, the registry of sections other
// subsystems fill, chords and the shortcuts editor's rules, number entry.

export {
  SETTINGS_TABS,
  isSettingsTabId,
  afterSettingsChoice,
  afterShortcutsChoice,
  type SettingsTab,
  type SettingsTabId,
} from "./settingsTabs";
export {
  SETTINGS_SECTIONS,
  SettingsSectionRegistry,
  settingsSections,
  missingSectionText,
  type SettingsSectionId,
  type SettingsSectionProps,
  type SectionRows,
} from "./sectionRegistry";
export { normaliseChord, sameChord, chordSymbols, chordOfKey, chordHere, isReservedChord, RESERVED_CHORDS, type ChordKey } from "./chords";
export { SHORTCUT_ROWS, UNLISTED_SHORTCUTS, shortcutSections, type ShortcutRow } from "./shortcutCatalogue";
export {
  SHORTCUTS_CHANGED_EVENT,
  RESERVED_TEXT,
  chordIn,
  fieldHolding,
  recordChord,
  canSaveDraft,
  type ShortcutsRecord,
} from "./shortcutsDraft";
