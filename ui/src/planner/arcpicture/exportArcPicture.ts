// Saving the board arc picture: the save dialog on the desktop, a download in
// a plain browser. The export dialog calls it with the board as the page
// shows it.

import { IS_DESKTOP, hostSaveTextFile } from "../../bridge";
import { arcPictureFileName, boardArcPicture, type ArcPictureInput } from "./model";

/** Builds the picture of the board and offers it as "<board name>_arc.svg"; a cancelled save changes nothing. */
export async function exportBoardArcPicture(input: ArcPictureInput): Promise<void> {
  const svg = boardArcPicture(input);
  const name = arcPictureFileName(input.board.name);
  if (IS_DESKTOP) {
    await hostSaveTextFile(svg, name, "SVG Image", ["svg"]);
    return;
  }
  const url = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  a.click();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}
