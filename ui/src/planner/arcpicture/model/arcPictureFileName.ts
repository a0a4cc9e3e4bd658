// The file the board arc picture is saved as.

/** "<board name>_arc.svg", every character but an ASCII letter or digit made "_"; "Story" when the board has no name. */
export function arcPictureFileName(boardName: string | null | undefined): string {
  const name = typeof boardName === "string" && boardName.trim() !== "" ? boardName : "Story";
  return `${name.replace(/[^A-Za-z0-9]/gu, "_")}_arc.svg`;
}
