// What the script readers give: paragraphs in the application's screenplay
// classes, scenes by heading, acts, title-page facts and the counts of what
// was left out or brought in another form.

import { escapeHtml, type ScriptEl } from "../../../writer/model";

/** A stretch of text with its emphasis. */
export interface ScriptRun {
  text: string;
  b: boolean;
  i: boolean;
  u: boolean;
}

/** One paragraph as imported. */
export interface ParsedPara {
  el: ScriptEl;
  /** The runs as escaped HTML (b outside i outside u). */
  html: string;
  /** Plain text, white space collapsed. */
  text: string;
}

export interface ParsedScene {
  heading: string | null;
  title: string | null;
  synopsis: string | null;
  paras: ParsedPara[];
}

export type ScriptPaper = "a4" | "letter";

export interface ParsedScript {
  title: string;
  author: string;
  contact: string;
  paper: ScriptPaper | null;
  scenes: ParsedScene[];
  acts: { at: number; label: string }[];
  /** Notes and hidden text left out. */
  notes: number;
  /** Dual-dialogue passages, brought in one speech after the other. */
  dual: number;
  /** Lines in a form without an element, brought in as action or dialogue. */
  other: number;
}

/** Why a script was refused, with the sentence to show. */
export class ScriptImportError extends Error {}

export const SCRIPT_TOO_LARGE = "This file is too large to import.";
/** Longest script text read, in characters. */
export const MAX_SCRIPT_CHARS = 10_000_000;

/** A run of plain text. */
export const plainRun = (text: string): ScriptRun => ({ text, b: false, i: false, u: false });

/** Control characters other than tab and line ends. */
export const CONTROL_CHARS = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\u007F-\u009F]/g;

/** The runs' HTML: each run's escaped text inside u, then i, then b. */
export function runsHtml(runs: readonly ScriptRun[]): string {
  return runs
    .map((r) => {
      let h = escapeHtml(r.text);
      if (r.u) h = `<u>${h}</u>`;
      if (r.i) h = `<i>${h}</i>`;
      if (r.b) h = `<b>${h}</b>`;
      return h;
    })
    .join("");
}
