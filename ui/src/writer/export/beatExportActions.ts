// Exporting the open beat or its stack: each choice of the Export menu
// builds its file and saves it through the save dialog (a download in a
// browser), or copies the beat. The answer is the toast to show, or null
// when nothing was saved.

import { compileDocx, emptyCompileMeta } from "../../exchange";
import { hostSaveBinaryFile, IS_DESKTOP } from "../../bridge";
import { isScriptLike, noteHtmlToText, type WritingStyle } from "../model";
import {
  beatExportFileName,
  beatMarkdown,
  beatWebPage,
  noteAsPageHtml,
  stackWebPage,
  type BeatDetails,
  type BeatExportSuffix,
  type ExportedBeat,
} from "./model";

export type BeatExportChoice = "docx" | "md" | "html" | "meta" | "stack" | "stackMeta";

/** The open beat as the menu exports it. */
export interface OpenBeat extends ExportedBeat {
  style: WritingStyle;
  words: number;
  research: boolean;
  slotIdx: number;
  stackIdx: number;
  details: BeatDetails;
}

/** What exporting needs of the shell or the browser; tests hand in their own. */
export interface ExportDeps {
  desktop: boolean;
  save(bytes: Uint8Array, name: string, filterName: string, extensions: string[]): Promise<boolean>;
  download(bytes: Uint8Array, name: string, mime: string): void;
}

function browserDownload(bytes: Uint8Array, name: string, mime: string): void {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type: mime }));
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  a.rel = "noopener";
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

export const SHELL_EXPORT: ExportDeps = {
  desktop: IS_DESKTOP,
  save: (b, n, f, e) => hostSaveBinaryFile(b, n, f, e),
  download: browserDownload,
};

interface Built {
  data: Uint8Array | string;
  suffix: BeatExportSuffix;
  filter: string;
  ext: string;
  mime: string;
}

function build(choice: BeatExportChoice, beat: OpenBeat, stack: readonly ExportedBeat[], stackTitle: string): Built {
  switch (choice) {
    case "docx":
      return {
        data: compileDocx({
          title: beat.title,
          meta: emptyCompileMeta(),
          writingStyle: isScriptLike(beat.style) ? beat.style : null,
          chapters: [
            {
              name: "",
              beats: [
                {
                  slotIdx: beat.slotIdx,
                  stackIdx: beat.stackIdx,
                  title: beat.title,
                  html: beat.note,
                  isResearch: false,
                  words: beat.words,
                },
              ],
            },
          ],
        }),
        suffix: ".docx",
        filter: "Word document",
        ext: "docx",
        mime: "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
      };
    case "md":
      return { data: beatMarkdown(beat.title, beat.note), suffix: ".md", filter: "Markdown", ext: "md", mime: "text/markdown" };
    case "html":
    case "meta":
      return {
        data: beatWebPage(beat, choice === "meta"),
        suffix: choice === "meta" ? "-meta.html" : ".html",
        filter: "Web page",
        ext: "html",
        mime: "text/html",
      };
    case "stack":
    case "stackMeta":
      return {
        data: stackWebPage(stackTitle, stack, choice === "stackMeta"),
        suffix: "-stack.html",
        filter: "Web page",
        ext: "html",
        mime: "text/html",
      };
  }
}

/** Saves the chosen export; the toast to show, or null when it was cancelled or failed. */
export async function exportBeat(
  choice: BeatExportChoice,
  beat: OpenBeat,
  stack: { title: string; beats: readonly ExportedBeat[] } | null,
  deps: ExportDeps = SHELL_EXPORT,
): Promise<string | null> {
  const built = build(choice, beat, stack?.beats ?? [], stack?.title ?? "");
  const name = beatExportFileName(beat.title, built.suffix);
  const bytes = typeof built.data === "string" ? new TextEncoder().encode(built.data) : built.data;
  try {
    if (deps.desktop) return (await deps.save(bytes, name, built.filter, [built.ext])) ? `${name} saved` : null;
    deps.download(bytes, name, built.mime);
    return `${name} saved to Downloads`;
  } catch {
    return null;
  }
}

/** Copies the beat as HTML and plain text together; false when the clipboard refused. */
export async function copyBeat(note: string): Promise<boolean> {
  const html = noteAsPageHtml(note);
  const text = noteHtmlToText(note);
  try {
    if (typeof ClipboardItem === "undefined" || !navigator.clipboard?.write) return false;
    await navigator.clipboard.write([
      new ClipboardItem({ "text/html": new Blob([html], { type: "text/html" }), "text/plain": new Blob([text], { type: "text/plain" }) }),
    ]);
    return true;
  } catch {
    return false;
  }
}
