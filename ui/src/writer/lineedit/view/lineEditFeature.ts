// Line Editing's part of the application: its two sections of the Settings
// dialog's Writing tab.

import { LineChecksSection, StyleSheetSection } from "./settings";

export const lineEditFeature = {
  id: "lineedit",
  settingsSections: [
    { id: "writing.lineChecks" as const, component: LineChecksSection },
    { id: "writing.styleSheet" as const, component: StyleSheetSection },
  ],
};
