// The imports on the page: File ▸ Import MultiMarkdown / OPML… and Import
// Fountain / Final Draft…, the session they start new projects through, and
// the script summary drawn over every page.

import { bindImportSession, pageImports } from "..";
import { ImportLayer } from "./ImportLayer";

export { ScriptImportSummary, type ScriptImportSummaryProps } from "./ScriptImportSummary";
export { ImportLayer } from "./ImportLayer";

export const importsFeature = {
  id: "imports",
  menu: {
    importOutline: () => void pageImports.importOutline(),
    importScript: () => void pageImports.importScript(),
  },
  sessionHooks: bindImportSession,
  providers: [ImportLayer],
} as const;
