// A difference drawn as HTML: one paragraph per line, insertions on a pale
// green ground, deletions struck through on a pale red one, every text escaped.

import { escapeHtml } from "../../writer/model";
import type { DiffPiece } from "./diffWords";

const INS = '<ins style="background:#d1fae5;text-decoration:none">';
const DEL = '<del style="background:#fee2e2;text-decoration:line-through">';
const EMPTY_LINE = "<p>\u00a0</p>";

function pieceHtml(p: DiffPiece): string {
  let html = escapeHtml(p.text);
  if (p.underline) html = `<span style="text-decoration:underline">${html}</span>`;
  if (p.italic) html = `<em>${html}</em>`;
  if (p.bold) html = `<strong>${html}</strong>`;
  if (p.kind === "ins") return `${INS}${html}</ins>`;
  if (p.kind === "del") return `${DEL}${html}</del>`;
  return html;
}

/** The lines of a difference, each a list of pieces, as paragraphs. */
export function diffLinesHtml(lines: readonly (readonly DiffPiece[])[]): string {
  if (lines.length === 0) return EMPTY_LINE;
  return lines.map((pieces) => (pieces.length === 0 ? EMPTY_LINE : `<p>${pieces.map(pieceHtml).join("")}</p>`)).join("");
}
