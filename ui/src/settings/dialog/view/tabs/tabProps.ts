// What the dialog gives every tab.

import type { AppSettings } from "../../../model/defaultSettings";

/** Props of every tab of the Settings dialog. */
export interface TabProps {
  settings: AppSettings;
  onClose(): void;
  /** Opens the Restore Earlier Version dialog (the Settings dialog closes first); absent while that dialog is not there. */
  onOpenRestore?: () => void;
}
