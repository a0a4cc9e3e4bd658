// The Settings dialog's screens: the dialog, the page's hook that holds its
// open tab, and the shortcuts editor's change event.

export { SettingsDialog, type SettingsDialogProps } from "./SettingsDialog";
export { useSettingsDialog, type SettingsDialogHold } from "./useSettingsDialog";
export { SHORTCUTS_CHANGED_EVENT } from "./useShortcutsEditor";
