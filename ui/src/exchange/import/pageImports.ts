// The page's imports: the flows over the shell's dialogs and this page's
// beat-version store, bound to the session the page hands its hooks.

import { hostReadScrivPackage } from "../../bridge";
import type { ProjectSessionApi, SessionHooks } from "../../project/session";
import { beatVersionStore, landRevision } from "../../writer/versions";
import { normaliseExportSnapshots } from "../compile/exportSnapshot";
import { ImportFlows, type ImportSession } from "./importFlows";
import { WordRevisionFlow, type RevisionSession } from "./word/wordRevisionFlow";
import { OUTLINE_FILTER, SCRIPT_FILTER, pickDocxFile, pickImportFile } from "./io/pickImportFile";

let session: ImportSession | null = null;
let revisionSession: RevisionSession | null = null;

export const pageImports = new ImportFlows(() => session, {
  pickOutline: (max) => pickImportFile(OUTLINE_FILTER, max),
  pickScript: (max) => pickImportFile(SCRIPT_FILTER, max),
  readScrivPackage: (onChosen) => hostReadScrivPackage(onChosen),
  pause: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
  saveVersions: (beatId, list) => beatVersionStore().save(list, beatId),
  now: () => Date.now(),
});

export const pageWordRevisions = new WordRevisionFlow(() => revisionSession, {
  pickDocx: (max) => pickDocxFile(max),
  loadVersions: (beatId) => beatVersionStore().load(beatId),
  landRevision: (beatId, req) => landRevision({ ...req, beatId }),
  pause: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
  now: () => Date.now(),
});

/** Binds the imports to the page's session; they add no hook of their own. */
export function bindImportSession(target: ProjectSessionApi): Partial<SessionHooks> {
  session = target;
  revisionSession = {
    activeBoard: () => target.getState().activeBoard,
    exportSnapshots: () => normaliseExportSnapshots(target.projectValue("exportSnapshots")),
    saveAs: () => target.saveAs(),
    updateBoard: (id, edit) => target.updateBoard(id, edit),
    markUnsaved: () => target.markUnsaved(),
    showMessage: (text) => target.showMessage(text),
  };
  return {};
}
