// Exporting the open beat or its stack: each choice of the Export menu
// builds its file and saves it through the save dialog (a download in a
// browser), or copies the beat. The answer is the toast to show, or null
// when nothing was saved.

import { IS_DESKTOP } from "../../bridge";
import { compileDocx, downloadCompiled, emptyCompileMeta, type SaveDeps } from "../../exchange";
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

interface Built {
  data: Uint8Array | string;
  suffix: BeatExportSuffix;
  filter: string;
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
      };
    case "md":
      return { data: beatMarkdown(beat.title, beat.note), suffix: ".md", filter: "Markdown" };
    case "html":
    case "meta":
      return {
        data: beatWebPage(beat, choice === "meta"),
        suffix: choice === "meta" ? "-meta.html" : ".html",
        filter: "Web page",
      };
    case "stack":
    case "stackMeta":
      return {
        data: stackWebPage(stackTitle, stack, choice === "stackMeta"),
        suffix: "-stack.html",
        filter: "Web page",
      };
  }
}

/** Saves the chosen export; the toast to show, or null when it was cancelled or failed. */
export async function exportBeat(
  choice: BeatExportChoice,
  beat: OpenBeat,
  stack: { title: string; beats: readonly ExportedBeat[] } | null,
  deps?: SaveDeps,
): Promise<string | null> {
  const built = build(choice, beat, stack?.beats ?? [], stack?.title ?? "");
  const name = beatExportFileName(beat.title, built.suffix);
  try {
    if (!(await downloadCompiled(built.data, name, deps, built.filter))) return null;
  } catch {
    return null;
  }
  return (deps?.desktop ?? IS_DESKTOP) ? `${name} saved` : `${name} saved to Downloads`;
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
