// Writing Settings' screens: the form, the Beat Writer's dialog and tool,
// the Settings dialog's section, Project Info's font choice, and the hook
// the editors draw their type with.

import { WritingSettingsSection } from "./WritingSettingsSection";

export { WritingSettingsForm, type WritingSettingsFormProps } from "./WritingSettingsForm";
export { WritingSettingsDialog, PROJECT_FONTS_NOTE, type WritingSettingsDialogProps } from "./WritingSettingsDialog";
export { useWritingSettingsTool } from "./useWritingSettingsTool";
export { useEditorWriting, useProjectFont } from "./useProjectFont";
export { ProjectFontsChoice } from "./ProjectFontsChoice";

/** Writing Settings' part of the application: the Beat Writer section of the Settings dialog's Writing tab. */
export const writingSettingsFeature = {
  id: "writingsettings",
  settingsSections: [{ id: "writing.beatWriter" as const, component: WritingSettingsSection }],
};
