// Choosing the file to bring in: the shell's open dialog on the desktop, the
// page's file input in a browser. Either way the size is known before a byte
// is read, and a file over the limit stays unread.

import { IS_DESKTOP, hostOpenDocxWithin, hostOpenTextWithin, type CheckedBytes, type CheckedText, type FileFilter } from "../../../bridge";

export type { CheckedBytes, CheckedText };

function browserPick(filter: FileFilter, maxBytes: number): Promise<CheckedText | null>;
function browserPick(filter: FileFilter, maxBytes: number, asBytes: true): Promise<CheckedBytes | null>;
function browserPick(filter: FileFilter, maxBytes: number, asBytes = false): Promise<CheckedText | CheckedBytes | null> {
  return new Promise((resolve) => {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = filter.extensions.map((e) => `.${e}`).join(",");
    input.style.display = "none";
    const done = (answer: CheckedText | CheckedBytes | null) => {
      input.remove();
      resolve(answer);
    };
    input.addEventListener("cancel", () => done(null));
    input.addEventListener("change", () => {
      const file = input.files?.[0];
      if (!file) return done(null);
      if (file.size > maxBytes) return done({ kind: "too-large", name: file.name });
      const failed = () => done({ kind: "failed", name: file.name });
      if (asBytes) file.arrayBuffer().then((buffer) => done({ kind: "bytes", name: file.name, bytes: new Uint8Array(buffer) }), failed);
      else file.text().then((content) => done({ kind: "text", name: file.name, content }), failed);
    });
    document.body.append(input);
    input.click();
  });
}

/** The chosen file of `filter` as text, or why it was not read; null when cancelled. */
export function pickImportFile(filter: FileFilter, maxBytes: number): Promise<CheckedText | null> {
  return IS_DESKTOP ? hostOpenTextWithin(filter, maxBytes) : browserPick(filter, maxBytes);
}

/** The chosen Word document's bytes, or why they were not read; null when cancelled. */
export function pickDocxFile(maxBytes: number): Promise<CheckedBytes | null> {
  return IS_DESKTOP ? hostOpenDocxWithin(maxBytes) : browserPick(DOCX_FILTER, maxBytes, true);
}

export const DOCX_FILTER: FileFilter = { name: "Word document", extensions: ["docx"] };
export const OUTLINE_FILTER: FileFilter = { name: "Scrivener Export", extensions: ["opml", "xml", "md", "markdown"] };
export const SCRIPT_FILTER: FileFilter = { name: "Fountain or Final Draft", extensions: ["fountain", "spmd", "fdx"] };
