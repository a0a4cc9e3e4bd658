// The writing style's word for chapters, put into tour texts in place of
// "{Groups}", "{groups}", "{Group}" and "{group}".

import type { WritingStyle } from "../../writer/model";

/** The plural and singular word for chapters in a style. */
export function groupWords(style: WritingStyle | null | undefined): { plural: string; singular: string } {
  return style === "script" || style === "play" ? { plural: "Scenes", singular: "Scene" } : { plural: "Chapters", singular: "Chapter" };
}

/** `text` with its placeholders replaced by the style's words. */
export function fillGroupWords(text: string, style: WritingStyle | null | undefined): string {
  const { plural, singular } = groupWords(style);
  return text
    .replaceAll("{Groups}", plural)
    .replaceAll("{groups}", plural.toLowerCase())
    .replaceAll("{Group}", singular)
    .replaceAll("{group}", singular.toLowerCase());
}
