// An accepted scene's new note: the compared paragraphs laid over the note's
// own blocks, so that its markup (bold, italics, the paragraph's own tag)
// stays where the editor left the words.

import { escapeHtml, sanitizeNoteHtml } from "../../../writer/model";
import { decodeHtmlEntities } from "../../compile/htmlEntities";
import { noteBlocks, type BlockChar, type NoteBlock, type OpenTag } from "./noteBlocks";
import type { DiffPiece } from "./wordDiff";

const isSpace = (ch: string) => /\s/.test(ch);

function keptText(para: readonly DiffPiece[]): string {
  return para
    .filter((p) => p.kind !== "del")
    .map((p) => p.text)
    .join("");
}

function paragraph(text: string): string {
  return `<p>${escapeHtml(text)}</p>`;
}

/** Characters back into markup, each run of characters inside the tags it remembers. */
function emit(chars: readonly BlockChar[]): string {
  let out = "";
  let stack: readonly OpenTag[] = [];
  for (const c of chars) {
    let same = 0;
    while (same < stack.length && same < c.tags.length && stack[same] === c.tags[same]) same++;
    for (let k = stack.length - 1; k >= same; k--) out += `</${stack[k].name}>`;
    for (let k = same; k < c.tags.length; k++) out += c.tags[k].open;
    stack = c.tags;
    if (c.raw !== undefined) out += c.raw;
    else if (c.ch === "\n") out += "<br>";
    else if (c.ch === "\u00A0") out += "&nbsp;";
    else out += escapeHtml(c.ch);
  }
  for (let k = stack.length - 1; k >= 0; k--) out += `</${stack[k].name}>`;
  return out;
}

/**
 * One compared paragraph laid over the blocks from `blocks[k]` on: unchanged
 * characters keep their tags, deleted ones go, inserted ones take the tags of
 * the character before (or after). A paragraph whose mark was deleted in Word
 * runs on into the next block. Returns the new block and the next unused block.
 */
function rebuild(blocks: readonly NoteBlock[], k: number, para: readonly DiffPiece[]): { html: string; text: string; next: number } {
  const first = blocks[k];
  const out: BlockChar[] = [];
  let chars = first.chars;
  let pos = 0;
  let last: BlockChar | null = null;
  const keep = (c: BlockChar) => {
    out.push(c);
    if (c.raw === undefined) last = c;
  };
  const tagsHere = (): readonly OpenTag[] => last?.tags ?? chars.find((c, n) => n >= pos && c.raw === undefined)?.tags ?? [];
  for (const piece of para) {
    for (const ch of piece.text) {
      if (piece.kind === "ins") {
        out.push({ ch, tags: tagsHere() });
        continue;
      }
      for (;;) {
        if (pos >= chars.length) {
          if (k + 1 < blocks.length) {
            chars = blocks[++k].chars;
            pos = 0;
            continue;
          }
          if (piece.kind === "same") out.push({ ch, tags: tagsHere() });
          break;
        }
        const bc = chars[pos];
        if (bc.raw !== undefined) {
          out.push(bc);
          pos++;
          continue;
        }
        if (isSpace(bc.ch) && !isSpace(ch)) {
          // White space the compiled text left out.
          keep(bc);
          pos++;
          continue;
        }
        if (isSpace(ch) && !isSpace(bc.ch)) {
          if (piece.kind === "same") out.push({ ch, tags: tagsHere() });
          break;
        }
        if (piece.kind === "same") keep(bc);
        pos++;
        break;
      }
    }
  }
  for (; pos < chars.length; pos++) out.push(chars[pos]);
  const text = out.map((c) => c.ch).join("");
  return { html: `${first.open}${emit(out)}</${first.name}>`, text, next: k + 1 };
}

const bare = (text: string) => text.replace(/\s+/g, "");

// True when the paragraphs' unchanged and deleted text is the note's own text
// (white space aside) from its start, so each character can be laid back on the note's.
function readsLikeNote(blocks: readonly NoteBlock[], paras: readonly DiffPiece[][]): boolean {
  const sent = paras
    .map((p) =>
      p
        .filter((x) => x.kind !== "ins")
        .map((x) => x.text)
        .join(""),
    )
    .join("");
  // Blocks after the last one that came back are kept as they are.
  return bare(blocks.map((b) => b.text).join("")).startsWith(bare(sent));
}

/**
 * The note with the compared paragraphs written in, before the note allow-list.
 * When the note no longer reads as the text the copy was made from (the writer
 * changed it since), laying the editor's marks on it character by character
 * would cut the wrong words, so the result is the returned text in plain
 * paragraphs; the note as it was is kept as a version when the scene lands.
 */
export function mergeIntoNote(note: string, paras: readonly DiffPiece[][]): string {
  const read = noteBlocks(note) ?? [];
  const blocks = readsLikeNote(read, paras) ? read : [];
  const out: string[] = [];
  if (blocks.length === 0) {
    // Text made here, escaped into paragraphs, so nothing in it reads as markup.
    for (const p of paras) {
      const text = keptText(p);
      if (text.trim() !== "") out.push(paragraph(text));
    }
    return out.join("");
  }
  let k = 0;
  for (const para of paras) {
    const text = keptText(para);
    if (para.every((p) => p.kind === "ins")) {
      if (text.trim() !== "") out.push(paragraph(text));
      continue;
    }
    // The compiled copy leaves empty paragraphs out, so they pair with nothing that came back.
    if (para.some((p) => p.text.trim() !== "")) {
      while (k < blocks.length && blocks[k].text.trim() === "" && !blocks[k].chars.some((c) => c.raw !== undefined)) k++;
    }
    if (k >= blocks.length) {
      if (text.trim() !== "") out.push(paragraph(text));
      continue;
    }
    if (para.every((p) => p.kind === "del")) {
      k++;
      continue;
    }
    const built = rebuild(blocks, k, para);
    k = built.next;
    if (built.text.trim() !== "") out.push(built.html);
  }
  for (; k < blocks.length; k++) out.push(blocks[k].html);
  return out.join("");
}

/** The merged note as it may land: through the note allow-list. */
export function mergedNoteHtml(note: string, paras: readonly DiffPiece[][]): string {
  return sanitizeNoteHtml(mergeIntoNote(note, paras));
}

/** The plain text of a note for comparing: blocks and line breaks as spaces, no tags, entities decoded, white space collapsed. */
export function notePlainText(html: string): string {
  const text = html
    .replace(/<br\s*\/?>/gi, " ")
    .replace(/<\/(?:p|div|h[1-6]|li|blockquote|pre)\s*>/gi, " ")
    .replace(/<[^>]*>/g, "");
  return decodeHtmlEntities(text).replace(/\s+/g, " ").trim();
}
