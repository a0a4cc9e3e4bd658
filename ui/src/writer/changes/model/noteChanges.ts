// What changed in a beat since it was opened: the plain text of both, paired
// paragraph by paragraph in order, each pair compared word by word.

import { diffLinesHtml, diffWords, type DiffPiece } from "../../../exchange/diff";
import { noteHtmlToLines } from "../../model";

export type NoteChanges = { kind: "empty" } | { kind: "unchanged" } | { kind: "changed"; html: string };

function paragraphs(note: string): string[] {
  const lines = noteHtmlToLines(note).replace(/\u00a0/g, " ");
  return lines === "" ? [] : lines.split("\n").map((l) => l.trim());
}

export function noteChanges(opening: string, current: string): NoteChanges {
  const before = paragraphs(opening);
  const after = paragraphs(current);
  if (before.length === 0 && after.length === 0) return { kind: "empty" };
  if (before.join("\n") === after.join("\n")) return { kind: "unchanged" };
  const lines: DiffPiece[][] = [];
  for (let i = 0; i < Math.max(before.length, after.length); i++) {
    if (i >= before.length) lines.push([{ kind: "ins", text: after[i] }]);
    else if (i >= after.length) lines.push([{ kind: "del", text: before[i] }]);
    else lines.push(diffWords(before[i], after[i]));
  }
  return { kind: "changed", html: diffLinesHtml(lines) };
}
