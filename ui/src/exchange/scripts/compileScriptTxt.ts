// A script as plain text on a typewriter page: 60 columns, ten to the inch
// across the six-inch text width, each element at its own indent and width,
// the way the script pages set it.

import { cols, geomFor, textIndents, TEXT_WIDTH_IN, type ScriptEl } from "../../writer/model";
import { noticeLine, type CompileInput } from "../compile/compileInput";
import { paraText } from "../compile/noteToParas";
import { breakLines } from "../compile/paginateScript";
import { compiledScriptParas } from "./scriptParas";

/** Columns across the text width. */
export const SCRIPT_TEXT_COLS = cols(TEXT_WIDTH_IN);

function titleBlock(input: CompileInput): string[] {
  const out: string[] = [];
  if (input.watermark) out.push(noticeLine(input.watermark).toUpperCase(), "");
  out.push(input.title.toUpperCase(), "", "written by", "");
  const author = input.meta.author.trim();
  if (author) out.push(author, "");
  for (const line of input.meta.contact.split(/\r?\n/)) if (line.trim()) out.push(line.trim());
  out.push("", "");
  return out;
}

/** The lines of one paragraph of element `el` in `style`: its blank lines before, then its text wrapped and placed; none for an empty one. */
export function scriptTextLines(text: string, el: ScriptEl | null, style: string): string[] {
  const g = geomFor(style)[el ?? "s-action"];
  const ind = textIndents(g);
  const left = cols(ind.left);
  const width = Math.max(10, SCRIPT_TEXT_COLS - left - cols(ind.right));
  const lines = breakLines(text, width, g.caps);
  if (lines.length === 0) return [];
  const out: string[] = Array.from({ length: g.blankBefore }, () => "");
  for (const line of lines) {
    const free = Math.max(0, width - line.length);
    const shift = g.rightAlign ? free : g.center ? Math.floor(free / 2) : 0;
    out.push(" ".repeat(left + shift) + line);
  }
  return out;
}

/** The compile input of a script-like board as plain text on 60 columns, ending with one line break. */
export function compileScriptTxt(input: CompileInput): string {
  const style = input.writingStyle ?? "script";
  const out = titleBlock(input);
  for (const para of compiledScriptParas(input, style === "script")) out.push(...scriptTextLines(paraText(para), para.el, style));
  return out.join("\n") + "\n";
}
