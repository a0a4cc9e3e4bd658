// The paragraphs of a package's documents, read from the project's notes and
// plain texts: notes through the one reading every writer compiles from.

import { noteToParas } from "../compile/noteToParas";
import { BOLD, ITALIC, SPAN_END, type RtfPara } from "./scrivRtf";

/** A note's paragraphs: script elements keep their class, bold and italic runs their marks; empty ones dropped. */
export function noteParas(note: unknown): RtfPara[] {
  if (typeof note !== "string" || note.trim() === "") return [];
  const out: RtfPara[] = [];
  for (const para of noteToParas(note)) {
    const text = para.runs
      .map((r) => (r.b ? `${BOLD}${r.text}${SPAN_END}` : r.i ? `${ITALIC}${r.text}${SPAN_END}` : r.text))
      .join("")
      .trim();
    if (para.runs.every((r) => r.text.trim() === "")) continue;
    out.push({ text, kind: para.el ?? "p" });
  }
  return out;
}

/** Plain text as one paragraph per non-empty line. */
export function lineParas(text: unknown, kind: RtfPara["kind"] = "p"): RtfPara[] {
  if (typeof text !== "string") return [];
  return text
    .split(/\r?\n/)
    .map((l) => l.trim())
    .filter((l) => l !== "")
    .map((l) => ({ text: l, kind }));
}

/** A bold label and its value as one line: "Goal: …". */
export function labelled(label: string, value: string, kind: RtfPara["kind"] = "p"): RtfPara {
  return { text: `${BOLD}${label}${SPAN_END} ${value}`, kind };
}
