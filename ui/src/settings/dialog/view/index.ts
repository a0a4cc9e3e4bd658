// The Settings dialog's screens: the dialog and the page's hook that holds
// its open tab.

export { SettingsDialog, type SettingsDialogProps } from "./SettingsDialog";
export { useSettingsDialog, type SettingsDialogHold } from "./useSettingsDialog";
