// A note's top-level blocks read character by character, each character with
// the inline tags open around it, so an edited paragraph can be rebuilt with
// its bold and italics where they were.

import { isHtmlNote, plainTextParagraphs, stripBeatIdMarker, stripZeroWidth } from "../../../writer/model";
import { decodeHtmlEntities } from "../../compile/htmlEntities";

/** An inline element open around a character; one object per element, so equal stacks share them. */
export interface OpenTag {
  name: string;
  open: string;
}

/** One character of a block: a text character, or markup kept where it stands (`raw`). */
export interface BlockChar {
  ch: string;
  tags: readonly OpenTag[];
  raw?: string;
}

export interface NoteBlock {
  /** The block's opening tag as written. */
  open: string;
  name: string;
  /** The whole block as written. */
  html: string;
  chars: BlockChar[];
  text: string;
}

const VOID = new Set(["br", "img", "hr", "wbr", "input"]);
const TOKEN = /<!--[\s\S]*?-->|<\/?([A-Za-z][A-Za-z0-9-]*)\b[^>]*>|[^<]+|</g;
const ZERO_WIDTH = /[\u200B-\u200D\u2060\uFEFF]/;

function charsOf(inner: string): BlockChar[] {
  const out: BlockChar[] = [];
  let stack: OpenTag[] = [];
  for (const m of inner.matchAll(TOKEN)) {
    const token = m[0];
    const name = m[1]?.toLowerCase();
    if (token.startsWith("<!--")) continue;
    if (name === undefined) {
      for (const ch of decodeHtmlEntities(token)) out.push(ZERO_WIDTH.test(ch) ? { ch: "", tags: stack, raw: ch } : { ch, tags: stack });
      continue;
    }
    if (token.startsWith("</")) {
      const at = stack.map((t) => t.name).lastIndexOf(name);
      if (at >= 0) stack = stack.slice(0, at);
    } else if (name === "br") out.push({ ch: "\n", tags: stack });
    else if (VOID.has(name) || token.endsWith("/>")) out.push({ ch: "", tags: stack, raw: token });
    else stack = [...stack, { name, open: token }];
  }
  return out;
}

/** The note's top-level elements as blocks, or null for a plain-text note. */
export function noteBlocks(note: string): NoteBlock[] | null {
  const html = stripBeatIdMarker(note);
  if (!isHtmlNote(html)) return null;
  const blocks: NoteBlock[] = [];
  let depth = 0;
  let start = -1;
  let open = "";
  let openName = "";
  let innerStart = 0;
  for (const m of html.matchAll(TOKEN)) {
    const token = m[0];
    const name = m[1]?.toLowerCase();
    if (name === undefined || token.startsWith("<!--") || VOID.has(name) || token.endsWith("/>")) continue;
    const at = m.index!;
    if (!token.startsWith("</")) {
      if (depth === 0) {
        start = at;
        open = token;
        openName = name;
        innerStart = at + token.length;
      }
      depth++;
      continue;
    }
    depth = Math.max(0, depth - 1);
    if (depth === 0 && start >= 0) {
      const chars = charsOf(html.slice(innerStart, at));
      blocks.push({ open, name: openName, html: html.slice(start, at + token.length), chars, text: chars.map((c) => c.ch).join("") });
      start = -1;
    }
  }
  return blocks;
}

/** The note's paragraphs as plain text: its blocks, or its lines. */
export function noteParagraphTexts(note: string): string[] {
  const blocks = noteBlocks(note);
  if (blocks !== null) return blocks.map((b) => b.text);
  return plainTextParagraphs(stripZeroWidth(stripBeatIdMarker(note)));
}
