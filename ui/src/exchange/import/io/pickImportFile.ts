// Choosing the file to bring in: the shell's open dialog on the desktop, the
// page's file input in a browser. Either way the size is known before a byte
// is read, and a file over the limit stays unread.

import { IS_DESKTOP, hostOpenTextWithin, type CheckedText, type FileFilter } from "../../../bridge";

export type { CheckedText };

function browserPick(filter: FileFilter, maxBytes: number): Promise<CheckedText | null> {
  return new Promise((resolve) => {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = filter.extensions.map((e) => `.${e}`).join(",");
    input.style.display = "none";
    const done = (answer: CheckedText | null) => {
      input.remove();
      resolve(answer);
    };
    input.addEventListener("cancel", () => done(null));
    input.addEventListener("change", () => {
      const file = input.files?.[0];
      if (!file) return done(null);
      if (file.size > maxBytes) return done({ kind: "too-large", name: file.name });
      file.text().then(
        (content) => done({ kind: "text", name: file.name, content }),
        () => done({ kind: "failed", name: file.name }),
      );
    });
    document.body.append(input);
    input.click();
  });
}

/** The chosen file of `filter` as text, or why it was not read; null when cancelled. */
export function pickImportFile(filter: FileFilter, maxBytes: number): Promise<CheckedText | null> {
  return IS_DESKTOP ? hostOpenTextWithin(filter, maxBytes) : browserPick(filter, maxBytes);
}

export const OUTLINE_FILTER: FileFilter = { name: "Scrivener Export", extensions: ["opml", "xml", "md", "markdown"] };
export const SCRIPT_FILTER: FileFilter = { name: "Fountain or Final Draft", extensions: ["fountain", "spmd", "fdx"] };
