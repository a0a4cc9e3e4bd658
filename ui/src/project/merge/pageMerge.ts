// The page's merge dialog over the open project's session: the session hook
// through which an arrived copy opens it, and the menu's Merge.

import { IS_DESKTOP, hostOpenFile } from "../../bridge";
import type { ProjectSessionApi, SessionHooks } from "../session";
import { sanitizeNoteHtml } from "../../writer/model";
import { MergeDialogStore } from "./mergeDialog";
import { readMergeCopy } from "./model/readMergeCopy";

let session: ProjectSessionApi | null = null;

function currentRecord(): Record<string, unknown> | null {
  const text = session?.projectText() ?? null;
  if (text === null) return null;
  try {
    const parsed: unknown = JSON.parse(text);
    return typeof parsed === "object" && parsed !== null && !Array.isArray(parsed) ? (parsed as Record<string, unknown>) : null;
  } catch {
    return null;
  }
}

/** The browser's file picker for one project file; null when cancelled. */
function pickInBrowser(): Promise<{ content: string } | null> {
  return new Promise((resolve, reject) => {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = ".qlmr";
    input.addEventListener("change", () => {
      const file = input.files?.[0];
      if (!file) return resolve(null);
      file.text().then((content) => resolve({ content }), reject);
    });
    input.addEventListener("cancel", () => resolve(null));
    input.click();
  });
}

/** The page's merge dialog; its session is the one `mergeSessionHooks` was given. */
export const mergeDialog = new MergeDialogStore({
  // The copy passes the load rules before anything reads it: its notes cleaned as an opened file's are.
  readMergeCopy: (text, sourceName, mine) =>
    readMergeCopy(text, sourceName, mine, { sanitize: sanitizeNoteHtml, log: (m) => console.warn(m) }),
  currentRecord,
  pickFile: async () => (IS_DESKTOP ? await hostOpenFile() : await pickInBrowser()),
  saveAs: async () => (session ? session.saveAs() : false),
  openMerged: async (text) => {
    const s = session;
    if (!s) return;
    // No path: the merged text belongs to the file Save As just bound, not to one on disk.
    const outcome = await s.loadFromText(text, s.getState().displayName, null);
    if (outcome.ok) s.markUnsaved();
  },
  showMessage: (text) => session?.showMessage(text),
  now: () => Date.now(),
  beforeReading: () => new Promise((resolve) => setTimeout(resolve, 30)),
});

/** The menu's Merge: the dialog empty, over an open project. */
export function openMergeDialog(): void {
  if (session === null || !session.getState().ready) return;
  mergeDialog.openEmpty();
}

/** The session's hook of merging an arrived text, bound to `target`. */
export function mergeSessionHooks(target: ProjectSessionApi): Partial<SessionHooks> {
  session = target;
  return {
    openMerge: (text: string, sourceName: string) => {
      void mergeDialog.openWith(text, sourceName);
    },
  };
}
