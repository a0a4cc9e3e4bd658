// The export screens and their part of the application: the menu's Export…
// and Story Bible…, answered by the dialogs the planner page hosts.

import { requestStoryBible, toggleExportDialog } from "..";
import { ExportsHost } from "./ExportsHost";

export { ExportDialog, type ExportDialogProps } from "./ExportDialog";
export { StoryBibleDialog, type StoryBibleDialogProps } from "./StoryBibleDialog";
export { ExportsHost } from "./ExportsHost";

export const exportsFeature = {
  id: "exports",
  menu: { exportBoard: toggleExportDialog, storyBible: requestStoryBible },
  toolbar: [{ id: "exports-host", component: ExportsHost }],
} as const;
