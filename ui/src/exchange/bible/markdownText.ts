// Small pieces every bible file is written with.

import { notePlainParas } from "../boards/sceneProse";

/** A value in double quotes for front matter, its own quotes and backslashes escaped. */
export function quoted(text: string): string {
  return `"${text.replace(/\\/g, "\\\\").replace(/"/g, '\\"').replace(/\r?\n/g, " ")}"`;
}

/** A front matter block. */
export function frontMatter(pairs: readonly (readonly [string, string])[]): string[] {
  return ["---", ...pairs.map(([k, v]) => `${k}: ${quoted(v)}`), "---"];
}

/** A note as plain text: paragraphs as blank-line separated lines, tags and the beat-id marker gone, trimmed. */
export function plainNote(note: string): string {
  return notePlainParas(note)
    .join("\n\n")
    .replace(/\u00a0/g, " ")
    .trim();
}

/** Text quoted as a block ("> " before every line, or `prefix` then "> "). */
export function blockQuote(text: string, prefix = ""): string[] {
  return text.split("\n").map((l) => `${prefix}> ${l}`.trimEnd());
}

/** Text on one line. */
export function oneLine(text: string): string {
  return text.replace(/\s*\r?\n\s*/g, " ").trim();
}
