// The imports on the page: File ▸ Import MultiMarkdown / OPML…, Import
// Scrivener Project…, Import Fountain / Final Draft… and Import Revisions
// from Word…, the session they work through, and their dialogs drawn over
// every page.

import { bindImportSession, pageImports, pageWordRevisions } from "..";
import { ImportLayer } from "./ImportLayer";

export { ScriptImportSummary, type ScriptImportSummaryProps } from "./ScriptImportSummary";
export { ScrivenerImportDialog, type ScrivenerImportDialogProps } from "./ScrivenerImportDialog";
export { ImportLayer } from "./ImportLayer";
export { EditorialChangesView, type EditorialChangesViewProps } from "./EditorialChangesView";

export const importsFeature = {
  id: "imports",
  menu: {
    importOutline: () => void pageImports.importOutline(),
    importScript: () => void pageImports.importScript(),
    importScrivPlus: () => void pageImports.importScrivener(),
    importWord: () => void pageWordRevisions.start(),
  },
  sessionHooks: bindImportSession,
  providers: [ImportLayer],
} as const;
