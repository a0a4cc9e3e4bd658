// The imports on the page: File ▸ Import MultiMarkdown / OPML…, Import
// Scrivener Project… and Import Fountain / Final Draft…, the session they
// start new projects through, and their dialogs drawn over every page.

import { bindImportSession, pageImports } from "..";
import { ImportLayer } from "./ImportLayer";

export { ScriptImportSummary, type ScriptImportSummaryProps } from "./ScriptImportSummary";
export { ScrivenerImportDialog, type ScrivenerImportDialogProps } from "./ScrivenerImportDialog";
export { ImportLayer } from "./ImportLayer";

export const importsFeature = {
  id: "imports",
  menu: {
    importOutline: () => void pageImports.importOutline(),
    importScript: () => void pageImports.importScript(),
    importScrivPlus: () => void pageImports.importScrivener(),
  },
  sessionHooks: bindImportSession,
  providers: [ImportLayer],
} as const;
