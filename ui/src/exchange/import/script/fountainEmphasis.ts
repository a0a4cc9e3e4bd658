// Fountain's emphasis within one line: "***" bold italics, "**" bold, "*"
// italics, "_" underline; "\*" and "\_" are the characters themselves, and a
// mark with no closer later in the line stays as text.

import type { ScriptRun } from "./scriptModel";

type Mark = "***" | "**" | "*" | "_";

const MARK_AT = /\\[*_]|\*\*\*|\*\*|\*|_/g;

// Marks later in the line, escaped ones masked so they never close anything.
function closerAhead(line: string, from: number, mark: Mark): boolean {
  const rest = line.slice(from).replace(/\\[*_]/g, "  ");
  if (mark === "_") return rest.includes("_");
  return rest.includes(mark);
}

/** The runs of one line of Fountain. */
export function fountainRuns(line: string): ScriptRun[] {
  const runs: ScriptRun[] = [];
  let b = false;
  let i = false;
  let u = false;
  let text = "";
  const flush = () => {
    if (text !== "") runs.push({ text, b, i, u });
    text = "";
  };
  let at = 0;
  for (const m of line.matchAll(MARK_AT)) {
    text += line.slice(at, m.index);
    at = m.index + m[0].length;
    const token = m[0];
    if (token.startsWith("\\")) {
      text += token[1];
      continue;
    }
    const mark = token as Mark;
    const open: boolean = mark === "***" ? b && i : mark === "**" ? b : mark === "*" ? i : u;
    if (!open && !closerAhead(line, at, mark)) {
      text += token;
      continue;
    }
    flush();
    if (mark === "***") {
      b = !open;
      i = !open;
    } else if (mark === "**") b = !b;
    else if (mark === "*") i = !i;
    else u = !u;
  }
  text += line.slice(at);
  flush();
  return runs;
}

/** A line's text with its emphasis marks removed. */
export function withoutEmphasis(line: string): string {
  return fountainRuns(line)
    .map((r) => r.text)
    .join("");
}
