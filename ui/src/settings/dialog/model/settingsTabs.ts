// The tabs of the Settings dialog, in the order the tab column shows them.

/** One tab: the id the page keeps while it shows, and its label. */
export interface SettingsTab {
  readonly id: SettingsTabId;
  readonly label: string;
}

export type SettingsTabId = "general" | "appearance" | "writing" | "schedule" | "autosave" | "sharing" | "publishing" | "shortcuts";

export const SETTINGS_TABS: readonly SettingsTab[] = [
  { id: "general", label: "General" },
  { id: "appearance", label: "Appearance" },
  { id: "writing", label: "Writing" },
  { id: "schedule", label: "Schedule" },
  { id: "autosave", label: "Autosave & Backup" },
  { id: "sharing", label: "Sharing" },
  { id: "publishing", label: "Publishing" },
  { id: "shortcuts", label: "Shortcuts" },
];

/** True for a known tab id (the Project Info dialog and the links name tabs by id). */
export function isSettingsTabId(id: unknown): id is SettingsTabId {
  return SETTINGS_TABS.some((t) => t.id === id);
}

/** The open tab after the Settings choice (menu or Ctrl+Comma): it closes an open dialog, else opens General. */
export function afterSettingsChoice(open: SettingsTabId | null): SettingsTabId | null {
  return open === null ? "general" : null;
}

/** The open tab after the Keyboard Shortcuts choice: it closes the Shortcuts tab, else opens it. */
export function afterShortcutsChoice(open: SettingsTabId | null): SettingsTabId | null {
  return open === "shortcuts" ? null : "shortcuts";
}
