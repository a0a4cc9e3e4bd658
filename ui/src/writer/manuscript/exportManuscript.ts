// Writing the Manuscript's own exports: the save dialog on the desktop, a
// download in a plain browser.

import { IS_DESKTOP, hostSaveTextFile } from "../../bridge";
import { exportFileName, manuscriptMarkdown, manuscriptOpml, type ExportBeat } from "./model/manuscriptExport";

/** Offers the view as OPML or Markdown under the board's name; a cancelled or failed save changes nothing. */
export async function exportManuscript(
  kind: "opml" | "md",
  boardName: string,
  beats: readonly ExportBeat[],
  beatTitles: boolean,
): Promise<void> {
  const name = exportFileName(boardName, kind);
  const title = boardName.trim() || "Untitled";
  const content = kind === "opml" ? manuscriptOpml(title, beats) : manuscriptMarkdown(title, beats, beatTitles);
  if (IS_DESKTOP) {
    await hostSaveTextFile(content, name, "File", [kind]);
    return;
  }
  const url = URL.createObjectURL(new Blob([content], { type: kind === "opml" ? "text/x-opml" : "text/markdown" }));
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}
