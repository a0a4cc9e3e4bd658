// The screens of shared copies, and their feature record: the session's
// hooks of Save As, the sheet and banner over the page, and the Settings
// dialog's checklist.

import { sharingSessionHooks } from "..";
import { SharingChecklistSection } from "./SharingChecklistSection";
import { SharingLayer } from "./SharingLayer";

export { StripGroupChecklist, type StripGroupChecklistProps } from "./StripGroupChecklist";
export { IncludesSheetDialog, type IncludesSheetDialogProps } from "./IncludesSheetDialog";
export { SharedCopyBanner } from "./SharedCopyBanner";
export { SharingLayer } from "./SharingLayer";
export { SharingChecklistSection } from "./SharingChecklistSection";

/** Shared copies on the page. */
export const sharingFeature = {
  id: "sharing",
  sessionHooks: sharingSessionHooks,
  providers: [SharingLayer],
  settingsSections: [{ id: "sharing.checklist" as const, component: SharingChecklistSection }],
} as const;
