// A beat's note read as paragraphs of formatted runs, the one reading every
// writer (Word, EPUB, scripts, the printed book) compiles from.
//
// The note is read with a small tokenizer rather than a live DOM: it runs the
// same in the web view, in a worker and under Node (tests, benchmarks), it is
// quick on a whole manuscript, and it can only ever produce text. Notes are
// sanitised editor HTML, so the handful of rules below give the paragraphs a
// browser's DOM walk gives.

import {
  GAP_CLASS,
  GAP_FILLED_ATTR,
  GAP_GLYPH,
  GAP_LABEL_ATTR,
  isHtmlNote,
  isScriptEl,
  plainTextParagraphs,
  stripBeatIdMarker,
  stripZeroWidth,
  type GapExportMode,
  type ScriptEl,
} from "../../writer/model";
import { decodeHtmlEntities } from "./htmlEntities";

/** A run of text with its bold, italic and underline flags. */
export interface Run {
  text: string;
  b: boolean;
  i: boolean;
  u: boolean;
}

/** A paragraph: its script element class (null for prose) and its runs. */
export interface Para {
  el: ScriptEl | null;
  runs: Run[];
}

let gapMode: GapExportMode = "marker";

/** Sets how open gaps leave every note read from now on: "[…]", their label, or nothing. */
export function setGapExportMode(mode: GapExportMode): void {
  gapMode = mode === "label" || mode === "omit" ? mode : "marker";
}

/** The gap mode notes are read with now. */
export function gapExportMode(): GapExportMode {
  return gapMode;
}

const BLOCKS = new Set(["p", "div", "h1", "h2", "h3", "h4", "li", "blockquote"]);
const VOID = new Set(["br", "img", "hr", "input", "wbr", "meta", "link", "col", "area", "base", "embed", "source", "track", "param"]);
// Elements whose content is raw text, never markup.
const RAW = new Set(["script", "style", "textarea", "title", "iframe", "xmp", "noembed", "noframes"]);
// Elements whose content is never prose (raw or not).
const SKIPPED = new Set([...RAW, "template", "noscript", "object", "svg", "math"]);
const ZERO_WIDTH = /\u200B|\u200C|\u200D|\uFEFF/g;
// HTML's collapsible white space (not the no-break space).
const COLLAPSIBLE = /[ \t\n\f\r]+/g;

interface Attrs {
  [name: string]: string;
}

const ATTR_TOKEN = /([^\s"'<>/=]+)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'=<>`]+)))?/g;

function readAttrs(text: string): Attrs {
  const out: Attrs = {};
  for (const m of text.matchAll(ATTR_TOKEN)) {
    const name = m[1].toLowerCase();
    if (!(name in out)) out[name] = decodeHtmlEntities(m[2] ?? m[3] ?? m[4] ?? "");
  }
  return out;
}

function classesOf(attrs: Attrs): string[] {
  return (attrs.class ?? "").split(/\s+/).filter(Boolean);
}

interface Open {
  name: string;
  b: boolean;
  i: boolean;
  u: boolean;
  /** The script class of the nearest block at or above this element. */
  el: ScriptEl | null;
  block: boolean;
}

/** Builds paragraphs from text and breaks, keeping runs of equal flags together. */
class ParaBuilder {
  readonly paras: Para[] = [];
  private runs: Run[] = [];
  private el: ScriptEl | null = null;

  text(text: string, b: boolean, i: boolean, u: boolean, el: ScriptEl | null): void {
    if (text === "") return;
    if (this.runs.length === 0) this.el = el;
    const last = this.runs[this.runs.length - 1];
    if (last && last.b === b && last.i === i && last.u === u) last.text += text;
    else this.runs.push({ text, b, i, u });
  }

  end(): void {
    if (this.runs.length === 0) return;
    const runs = collapseRuns(this.runs);
    if (runs.some((r) => r.text.trim() !== "")) this.paras.push({ el: this.el, runs });
    this.runs = [];
    this.el = null;
  }
}

// White space as a page shows it: runs of spaces, tabs and line feeds read as
// one space, none at the start or end of a paragraph.
function collapseRuns(runs: Run[]): Run[] {
  const out: Run[] = [];
  let spaceBefore = true;
  for (const r of runs) {
    let text = r.text.replace(ZERO_WIDTH, "").replace(COLLAPSIBLE, " ");
    if (spaceBefore && text.startsWith(" ")) text = text.slice(1);
    if (text === "") continue;
    spaceBefore = text.endsWith(" ");
    out.push({ ...r, text });
  }
  for (let k = out.length - 1; k >= 0; k--) {
    out[k].text = out[k].text.replace(/ $/, "");
    if (out[k].text !== "") break;
    out.pop();
  }
  return out;
}

type Token =
  { kind: "text"; text: string } | { kind: "start"; name: string; attrs: Attrs; selfClosing: boolean } | { kind: "end"; name: string };

const TAG = /<(\/?)([A-Za-z][A-Za-z0-9:-]*)((?:\s+[^\s"'<>/=]+(?:\s*=\s*(?:"[^"]*"|'[^']*'|[^\s"'=<>`]+))?)*)\s*(\/?)>/y;

/** The tokens of an HTML fragment: text (references decoded), start and end tags; comments and declarations dropped. */
function* tokens(html: string): Generator<Token> {
  let pos = 0;
  let text = "";
  const n = html.length;
  while (pos < n) {
    const lt = html.indexOf("<", pos);
    if (lt < 0) {
      text += html.slice(pos);
      break;
    }
    text += html.slice(pos, lt);
    if (html.startsWith("<!--", lt)) {
      const close = html.indexOf("-->", lt + 4);
      pos = close < 0 ? n : close + 3;
      continue;
    }
    if (html[lt + 1] === "!" || html[lt + 1] === "?") {
      const close = html.indexOf(">", lt + 2);
      pos = close < 0 ? n : close + 1;
      continue;
    }
    TAG.lastIndex = lt;
    const m = TAG.exec(html);
    if (!m) {
      // A "<" that opens no tag is text, as in a browser.
      text += "<";
      pos = lt + 1;
      continue;
    }
    if (text) {
      yield { kind: "text", text: decodeHtmlEntities(text) };
      text = "";
    }
    const name = m[2].toLowerCase();
    pos = TAG.lastIndex;
    if (m[1] === "/") {
      yield { kind: "end", name };
      continue;
    }
    yield { kind: "start", name, attrs: readAttrs(m[3]), selfClosing: m[4] === "/" };
    if (RAW.has(name)) {
      // Raw content: up to the matching end tag, never read as markup or prose.
      const close = html.toLowerCase().indexOf(`</${name}`, pos);
      pos = close < 0 ? n : close;
    }
  }
  if (text) yield { kind: "text", text: decodeHtmlEntities(text) };
}

interface GapState {
  depth: number;
  /** The text that stands for the gap, or null to take its own text (a filled gap). */
  replacement: string | null;
  own: string;
}

// "/>" closes only foreign elements; on an HTML element it is ignored, as in a browser.
function closesItself(name: string, selfClosing: boolean): boolean {
  return selfClosing && (name === "svg" || name === "math");
}

function readHtmlNote(html: string, mode: GapExportMode): Para[] {
  const out = new ParaBuilder();
  const stack: Open[] = [];
  const top = (): Open => stack[stack.length - 1] ?? { name: "", b: false, i: false, u: false, el: null, block: false };
  let skipDepth = 0;
  let gap: GapState | null = null;

  const closeTo = (index: number) => {
    for (let k = stack.length - 1; k >= index; k--) {
      const popped = stack.pop();
      if (popped?.block) out.end();
      if (gap && stack.length < gap.depth) {
        const g = gap;
        gap = null;
        const t = top();
        out.text(g.replacement ?? g.own, t.b, t.i, t.u, t.el);
      }
    }
  };

  for (const tok of tokens(html)) {
    if (skipDepth > 0) {
      if (tok.kind === "end" && SKIPPED.has(tok.name)) skipDepth--;
      else if (tok.kind === "start" && SKIPPED.has(tok.name) && !closesItself(tok.name, tok.selfClosing)) skipDepth++;
      continue;
    }
    if (tok.kind === "text") {
      if (gap) gap.own += tok.text;
      else {
        const t = top();
        out.text(tok.text, t.b, t.i, t.u, t.el);
      }
      continue;
    }
    if (tok.kind === "start") {
      const { name, attrs } = tok;
      if (SKIPPED.has(name)) {
        if (!closesItself(name, tok.selfClosing)) skipDepth++;
        continue;
      }
      if (gap) {
        // A gap reads as one piece of text; markup inside it only nests.
        if (!VOID.has(name)) stack.push({ ...top(), name, block: false });
        continue;
      }
      if (name === "br") {
        out.end();
        continue;
      }
      if (VOID.has(name)) continue;
      const t = top();
      const block = BLOCKS.has(name);
      if (block) out.end();
      const classes = classesOf(attrs);
      const own = block ? (classes.find(isScriptEl) ?? null) : null;
      stack.push({
        name,
        b: t.b || name === "b" || name === "strong",
        i: t.i || name === "i" || name === "em",
        u: t.u || name === "u",
        el: own ?? t.el,
        block,
      });
      if (name === "span" && classes.includes(GAP_CLASS)) {
        const filled = attrs[GAP_FILLED_ATTR] === "1";
        const label = (attrs[GAP_LABEL_ATTR] ?? "").trim();
        const replacement = filled ? null : mode === "omit" ? "" : mode === "label" && label ? `[${label}]` : GAP_GLYPH;
        gap = { depth: stack.length, replacement, own: "" };
      }
      continue;
    }
    // An end tag closes the nearest open element of its name and all inside it;
    // a stray one is ignored. </p> and </br> without an opening act as breaks.
    let index = -1;
    for (let k = stack.length - 1; k >= 0; k--) {
      if (stack[k].name === tok.name) {
        index = k;
        break;
      }
    }
    if (index >= 0) closeTo(index);
    else if (tok.name === "br" || tok.name === "p") out.end();
  }
  closeTo(0);
  out.end();
  return out.paras;
}

// Every writer and the word counts read the same notes, often more than once in
// one compile, so readings are kept by mode and note. Callers never change them.
const CACHE_LIMIT = 6000;
const cache = new Map<string, readonly Para[]>();

/** Drops the kept readings (a compile is over, or a measurement wants a cold start). */
export function forgetNoteReadings(): void {
  cache.clear();
}

/** The paragraphs of a note (HTML, or older plain text); blank paragraphs are left out. Treat the result as read-only. */
export function noteToParas(note: string | null | undefined): Para[] {
  if (!note || note.trim() === "") return [];
  const key = gapMode + "\u0000" + note;
  const hit = cache.get(key);
  if (hit) return hit as Para[];
  const bare = stripBeatIdMarker(note);
  const paras = isHtmlNote(bare)
    ? readHtmlNote(bare, gapMode)
    : plainTextParagraphs(stripZeroWidth(bare)).map((text) => ({ el: null, runs: [{ text, b: false, i: false, u: false }] }));
  // Shared between callers, so frozen: a writer that changed one would change them all.
  for (const p of paras) {
    for (const r of p.runs) Object.freeze(r);
    Object.freeze(p.runs);
    Object.freeze(p);
  }
  Object.freeze(paras);
  if (cache.size >= CACHE_LIMIT) cache.clear();
  cache.set(key, paras);
  return paras;
}

/** The text of a paragraph: its runs joined. */
export function paraText(para: Para): string {
  return para.runs.map((r) => r.text).join("");
}

/** A note's paragraphs as plain text, one line each. */
export function beatPlainText(note: string | null | undefined): string {
  return noteToParas(note).map(paraText).join("\n");
}

/** The words of a note: over its paragraphs, the white-space separated words of each trimmed text. */
export function noteParaWords(paras: readonly Para[]): number {
  let words = 0;
  for (const p of paras) {
    const text = paraText(p).trim();
    if (text !== "") words += text.split(/\s+/).length;
  }
  return words;
}
