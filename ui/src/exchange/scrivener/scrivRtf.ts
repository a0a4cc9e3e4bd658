// The RTF documents of a package: a fixed header, one group of control words
// per paragraph kind, and text escaped for RTF's 7-bit alphabet.

import type { ScriptEl } from "../../writer/model";

/** Opens a bold span inside a paragraph's text; `SPAN_END` closes it. */
export const BOLD = "\u0001b";
/** Opens an italic span. */
export const ITALIC = "\u0001i";
export const SPAN_END = "\u0002";

/** A paragraph of a document: body text, a heading, a key-value line or a script element. */
export interface RtfPara {
  text: string;
  kind: "p" | "h" | "kv" | ScriptEl;
}

const HEADER =
  "{\\rtf1\\ansi\\ansicpg1252\\cocoartf2870\n" +
  "\\cocoatextscaling0\\cocoaplatform0{\\fonttbl\\f0\\froman\\fcharset0 TimesNewRomanPSMT;\\f1\\fmodern\\fcharset0 Courier;}\n" +
  "{\\colortbl;\\red255\\green255\\blue255;}\n" +
  "{\\*\\expandedcolortbl;;}\n";

const SCRIPT_LAYOUT: Readonly<Record<ScriptEl, string>> = {
  "s-slug": "\\li0\\sb240 ",
  "s-action": "\\li0\\sb240 ",
  "s-char": "\\li3168\\sb240 ",
  "s-dial": "\\li1440\\ri2160 ",
  "s-paren": "\\li2304\\ri2880 ",
  "s-trans": "\\qr\\sb240 ",
};
const UPPER_CASE: ReadonlySet<string> = new Set(["s-slug", "s-char", "s-trans"]);

// One UTF-16 code unit as RTF's signed 16-bit \u escape.
function unitEscape(unit: number): string {
  return `\\uc0\\u${unit > 0x7fff ? unit - 0x10000 : unit} `;
}

/** Plain text as RTF: backslash and braces escaped, line breaks as \line, everything past ASCII as \u escapes (astral characters as their surrogate pair). */
export function rtfEscape(text: string): string {
  let out = "";
  for (let i = 0; i < text.length; i++) {
    const ch = text[i];
    const code = text.charCodeAt(i);
    if (ch === "\\" || ch === "{" || ch === "}") out += `\\${ch}`;
    else if (ch === "\n") out += "\\line ";
    else if (ch === "\r") continue;
    else if (code < 128) out += ch;
    else out += unitEscape(code);
  }
  return out;
}

/** A paragraph's text with its bold and italic spans as RTF groups. */
export function rtfInline(text: string): string {
  let out = "";
  let at = 0;
  while (at < text.length) {
    const open = text.indexOf("\u0001", at);
    if (open < 0) {
      out += rtfEscape(text.slice(at));
      break;
    }
    out += rtfEscape(text.slice(at, open));
    const mark = text[open + 1] === "i" ? "\\i" : "\\b";
    const close = text.indexOf(SPAN_END, open + 2);
    const end = close < 0 ? text.length : close;
    out += `{${mark} ${rtfEscape(text.slice(open + 2, end))}}`;
    at = end + 1;
  }
  return out;
}

function paragraph(p: RtfPara): string {
  if (p.kind.startsWith("s-")) {
    const el = p.kind as ScriptEl;
    const text = UPPER_CASE.has(el) ? p.text.toUpperCase() : p.text;
    return `\\pard${SCRIPT_LAYOUT[el] ?? ""}\\pardirnatural\\partightenfactor0\n\\f1\\fs24 \\cf0 ${rtfInline(text)}\\\n`;
  }
  if (p.kind === "h") return `\\pard\\sb240\\sa120\\pardirnatural\\partightenfactor0\n\\f0\\b\\fs26 \\cf0 ${rtfInline(p.text)}\\b0\\\n`;
  const space = p.kind === "kv" ? "\\sa60" : "\\fi720";
  return `\\pard${space}\\sl264\\slmult1\\pardirnatural\\partightenfactor0\n\\f0\\fs24 \\cf0 ${rtfInline(p.text)}\\\n`;
}

/** A whole RTF document of the paragraphs. */
export function rtfDocument(paras: readonly RtfPara[]): string {
  return HEADER + paras.map(paragraph).join("") + "}";
}
