// The names stem images are saved under. Downloads makes a taken name free
// by adding " 2", " 3" … before the extension, so these need not.

// Characters no file name may carry on the systems writers share files with, and control characters.
const UNSAFE = /[\\/:*?"<>|\u0000-\u001f\u007f]/g;

/** A stem's text as part of a file name: one line, safe characters, at most `limit` long and cut back to a whole word. */
export function stemNamePart(text: string, limit: number): string {
  const cleaned = text.replace(/\s+/g, " ").trim().replace(UNSAFE, "");
  let cut = cleaned.slice(0, limit).trim();
  // A name that filled the limit probably broke a word in two: the broken word goes.
  if (cut.length === limit) {
    const space = cut.search(/\s\S*$/);
    if (space > 0) cut = cut.slice(0, space).trim();
  }
  return cut === "" ? "Untitled" : cut;
}

/** The stem sheet's PNG: "Stem - <text up to 48>.png". */
export function sheetFileName(text: string): string {
  return `Stem - ${stemNamePart(text, 48)}.png`;
}

/** What a studio card's name says besides the text. */
export interface CardNameParts {
  ratio: string;
  format: "png" | "jpeg" | "transparent";
  layout: string;
}

/** A studio card: "Stem - <text up to 40> - 4x5[ clear][ context].png" (or ".jpg"). */
export function cardFileName(text: string, { ratio, format, layout }: CardNameParts): string {
  const tags = `${ratio.replace(":", "x")}${format === "transparent" ? " clear" : ""}${layout === "context" ? " context" : ""}`;
  return `Stem - ${stemNamePart(text, 40)} - ${tags}.${format === "jpeg" ? "jpg" : "png"}`;
}

const pad = (n: number) => String(n).padStart(2, "0");

/** The batch's sub-folder: "Stem Studio - <title> - 2026-12-15 11.30" in local time. */
export function batchFolderName(title: string, now: Date): string {
  const day = `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
  const name = title.trim() === "" ? "Stems" : title.trim();
  return `Stem Studio - ${name.replace(UNSAFE, "")} - ${day} ${pad(now.getHours())}.${pad(now.getMinutes())}`;
}
