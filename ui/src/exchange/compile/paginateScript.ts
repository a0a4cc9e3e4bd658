// Screenplay lines broken into pages before any HTML exists, the way script
// pages have always been counted: 12-point lines, six to the inch, 54 to a
// page, each element at its own indent and width. Speeches that run over a
// page end with "(MORE)" and resume under the cue and " (CONT'D)"; headings
// are never left at the foot of a page; long action splits at a sentence.

import { contdCues, geomFor, lineCols, PAGE, SCRIPT_LINE_PT, TEXT_WIDTH_IN, type ScriptEl } from "../../writer/model";

/** Lines to the inch at 12-point lines. */
export const LINES_PER_IN = 72 / SCRIPT_LINE_PT;
/** Lines on a screenplay page: the height inside one-inch margins of US Letter. */
export const LINES_PER_PAGE = Math.round((PAGE.heightIn - PAGE.top - PAGE.bottom) * LINES_PER_IN);

/** One screenplay paper: its label and size in inches. */
export interface ScriptPaper {
  label: string;
  widthIn: number;
  heightIn: number;
}

/** The two screenplay papers. */
export const SCRIPT_PAPER: Readonly<Record<"letter" | "a4", ScriptPaper>> = {
  letter: { label: "US Letter", widthIn: 8.5, heightIn: 11 },
  a4: { label: "A4", widthIn: 210 / 25.4, heightIn: 297 / 25.4 },
};

/** A paper with the text block placed on it, in inches. */
export interface ScriptPageBox extends ScriptPaper {
  left: number;
  right: number;
  top: number;
  bottom: number;
}

/** The page box of a paper: the same 54 lines and text width on either, centred top to bottom. */
export function scriptPageBox(paper: "letter" | "a4" | string | null | undefined): ScriptPageBox {
  const p = paper === "a4" ? SCRIPT_PAPER.a4 : SCRIPT_PAPER.letter;
  const v = (p.heightIn - LINES_PER_PAGE / LINES_PER_IN) / 2;
  return { ...p, left: PAGE.left, right: p.widthIn - PAGE.left - TEXT_WIDTH_IN, top: v, bottom: v };
}

/** A paragraph of the script to paginate. */
export interface ScriptLine {
  el?: ScriptEl | null;
  text: string;
  key?: string;
}

/** A line on a page; a blank line has empty text. */
export interface PageLine {
  el: ScriptEl;
  text: string;
  key?: string;
  /** The repeated cue at the top of a continued speech. */
  contd?: boolean;
  /** A cue that is shown with " (CONT'D)" after it. */
  autoContd?: boolean;
  /** The "(MORE)" under a speech that goes on overleaf. */
  more?: boolean;
}

/** One screenplay page. */
export interface ScriptPage {
  number: number;
  lines: PageLine[];
}

const CONTD = " (CONT'D)";

/** Hyphenated words break after their hyphens: "well-known" is "well-" and "known". */
function pieces(word: string): string[] {
  if (word.length <= 1) return [word];
  return word.match(/[^-]*-+|[^-]+/g) ?? [word];
}

/** Text broken into lines of at most `width` characters (a piece ending in a hyphen may take one more). */
export function breakLines(text: string, width: number, caps = false): string[] {
  const words = (caps ? text.toUpperCase() : text).split(/\s+/).filter(Boolean);
  const out: string[] = [];
  let line = "";
  const w = Math.max(1, width);
  for (const word of words) {
    pieces(word).forEach((piece, k) => {
      const limit = piece.endsWith("-") ? w + 1 : w;
      const joined = line === "" ? piece : line + (k === 0 ? " " : "") + piece;
      if (joined.length <= limit) {
        line = joined;
        return;
      }
      if (line !== "") out.push(line);
      let rest = piece;
      while (rest.length > (rest.endsWith("-") ? w + 1 : w)) {
        out.push(rest.slice(0, w));
        rest = rest.slice(w);
      }
      line = rest;
    });
  }
  if (line !== "") out.push(line);
  return out;
}

const SENTENCE = /[^.!?]*[.!?]+["'”’)\]]*\s*|[^.!?]+$/g;

/** The sentences of a text, each with its closing marks and the space after it. */
function sentencesOf(text: string): string[] {
  return text.match(SENTENCE)?.filter((s) => s !== "") ?? [text];
}

/**
 * The element's text split at a sentence so that the head takes at most `max`
 * and at least `min` lines and the tail at least two; null when no such split exists.
 */
export function splitAtSentence(
  text: string,
  width: number,
  caps: boolean,
  max: number,
  min: number,
): { head: string[]; tail: string[] } | null {
  const sentences = sentencesOf(text);
  for (let k = sentences.length - 1; k >= 1; k--) {
    const head = breakLines(sentences.slice(0, k).join(""), width, caps);
    if (head.length > max) continue;
    if (head.length < min) return null;
    const tail = breakLines(sentences.slice(k).join(""), width, caps);
    if (tail.length < 2) continue;
    return { head, tail };
  }
  return null;
}

interface Elem {
  el: ScriptEl;
  text: string;
  key?: string;
  lines: string[];
  blank: number;
  width: number;
  caps: boolean;
  autoContd: boolean;
}

type Unit = { kind: "block"; elem: Elem; whole: boolean } | { kind: "speech"; cue: Elem; parts: Elem[]; continued: boolean };

function blankFree(elem: Elem): Elem {
  return { ...elem, blank: 0 };
}

function unitsOf(lines: readonly ScriptLine[], style: string): Unit[] {
  const geom = geomFor(style);
  const kept = lines
    .map((l) => ({ el: l.el ?? "s-action", text: (l.text ?? "").replace(/\s+/g, " ").trim(), key: l.key }))
    .filter((l) => l.text !== "");
  const marks = style === "script" ? contdCues(kept) : kept.map(() => false);
  const units: Unit[] = [];
  let speech: Extract<Unit, { kind: "speech" }> | null = null;
  kept.forEach((l, k) => {
    const g = geom[l.el];
    const width = lineCols(g);
    let broken: string[];
    if (marks[k]) {
      // Room is kept for the suffix; the page shows it after the last line.
      broken = breakLines(l.text + CONTD, width, g.caps);
      const last = broken.length - 1;
      broken[last] = broken[last].replace(/ ?\(CONT'D\)$/, "");
    } else {
      broken = breakLines(l.text, width, g.caps);
    }
    const elem: Elem = {
      el: l.el,
      text: g.caps ? l.text.toUpperCase() : l.text,
      key: l.key,
      lines: broken,
      blank: g.blankBefore,
      width,
      caps: g.caps,
      autoContd: marks[k],
    };
    if (l.el === "s-char") {
      speech = { kind: "speech", cue: elem, parts: [], continued: false };
      units.push(speech);
    } else if (speech && (l.el === "s-dial" || l.el === "s-paren")) {
      speech.parts.push(elem);
    } else {
      speech = null;
      units.push({ kind: "block", elem, whole: true });
    }
  });
  return units;
}

function elemHeight(elem: Elem, pageHasLines: boolean): number {
  return (pageHasLines ? elem.blank : 0) + elem.lines.length;
}

class Pager {
  readonly pages: ScriptPage[] = [];
  lines: PageLine[] = [];
  counted = 0;
  /** Where each whole unit placed on this page begins, for a transition that takes it along. */
  starts: { at: number; counted: number; unit: Unit }[] = [];

  constructor(readonly perPage: number) {}

  get empty(): boolean {
    return this.lines.length === 0;
  }

  get room(): number {
    return this.perPage - this.counted;
  }

  push(line: PageLine, counts = true): void {
    this.lines.push(line);
    if (counts) this.counted++;
  }

  putElem(elem: Elem, lines: readonly string[] = elem.lines): void {
    if (!this.empty) for (let b = 0; b < elem.blank; b++) this.push({ el: elem.el, text: "" });
    lines.forEach((text, k) => {
      const line: PageLine = { el: elem.el, text };
      if (elem.key !== undefined) line.key = elem.key;
      if (elem.autoContd && k === lines.length - 1) line.autoContd = true;
      this.push(line);
    });
  }

  putCue(unit: Extract<Unit, { kind: "speech" }>): void {
    if (unit.continued) {
      const line: PageLine = { el: "s-char", text: unit.cue.lines[0] ?? "", contd: true };
      if (unit.cue.key !== undefined) line.key = unit.cue.key;
      this.push(line, false);
    } else {
      this.putElem(unit.cue);
    }
  }

  putUnit(unit: Unit): void {
    this.starts.push({ at: this.lines.length, counted: this.counted, unit });
    if (unit.kind === "block") this.putElem(unit.elem);
    else {
      this.putCue(unit);
      for (const p of unit.parts) this.putElem(p);
    }
  }

  close(): void {
    if (this.empty) return;
    this.pages.push({ number: this.pages.length + 1, lines: this.lines });
    this.lines = [];
    this.counted = 0;
    this.starts = [];
  }

  /** Takes the last whole unit off this page, when something stays on the page without it. */
  takeBackLast(): Unit | null {
    const last = this.starts[this.starts.length - 1];
    if (!last || last.at === 0 || (last.unit.kind === "speech" && last.unit.continued) || (last.unit.kind === "block" && !last.unit.whole))
      return null;
    this.lines.length = last.at;
    this.counted = last.counted;
    this.starts.pop();
    return last.unit;
  }
}

function unitHeight(unit: Unit, pageHasLines: boolean): number {
  if (unit.kind === "block") return elemHeight(unit.elem, pageHasLines);
  let h = unit.continued ? 0 : elemHeight(unit.cue, pageHasLines);
  for (const p of unit.parts) h += elemHeight(p, true);
  return h;
}

/** What a scene heading must have room for below it: the start of the next unit. */
function startOf(next: Unit | undefined): number {
  if (!next) return 0;
  if (next.kind === "speech") return next.cue.blank + next.cue.lines.length + (next.parts[0] ? next.parts[0].blank + 1 : 0);
  return next.elem.blank + Math.min(3, next.elem.lines.length);
}

interface SpeechSplit {
  kept: { elem: Elem; lines: string[] }[];
  rest: Elem[];
}

function splitSpeech(unit: Extract<Unit, { kind: "speech" }>, pager: Pager): SpeechSplit | null {
  const cueHeight = unit.continued ? 0 : elemHeight(unit.cue, !pager.empty);
  let room = pager.room - cueHeight;
  const kept: { elem: Elem; lines: string[] }[] = [];
  let rest: Elem[] = [];
  let keptLines = 0;
  for (let k = 0; k < unit.parts.length; k++) {
    const p = unit.parts[k];
    const h = p.blank + p.lines.length;
    if (h <= room) {
      kept.push({ elem: p, lines: p.lines });
      room -= h;
      keptLines += p.lines.length;
      continue;
    }
    rest = unit.parts.slice(k + 1);
    if (p.el === "s-dial") {
      const split = splitAtSentence(p.text, p.width, p.caps, room - p.blank, Math.max(1, 2 - keptLines));
      if (split) {
        kept.push({ elem: p, lines: split.head });
        rest = [{ ...blankFree(p), lines: split.tail }, ...rest];
        break;
      }
    }
    rest = [p, ...rest];
    break;
  }
  // A parenthetical never ends a page: it goes over with the words it belongs to.
  while (kept.length && kept[kept.length - 1].elem.el === "s-paren") {
    const moved = kept.pop()!;
    rest = [moved.lines === moved.elem.lines ? moved.elem : { ...moved.elem, lines: moved.lines }, ...rest];
  }
  if (!kept.some((k) => k.elem.el === "s-dial" && k.lines.length > 0) || rest.length === 0) return null;
  return { kept, rest };
}

function placeSplitSpeech(unit: Extract<Unit, { kind: "speech" }>, split: SpeechSplit, pager: Pager): Unit {
  pager.putCue(unit);
  for (const k of split.kept) pager.putElem(k.elem, k.lines);
  const more: PageLine = { el: "s-char", text: "(MORE)", more: true };
  if (unit.cue.key !== undefined) more.key = unit.cue.key;
  pager.push(more, false);
  pager.close();
  const name = unit.cue.lines.join(" ").replace(/\s*\((?:CONT'D|CONT’D|CONTD|CONTINUED)\)\s*$/i, "");
  const cue: Elem = { ...unit.cue, blank: 0, autoContd: false, lines: [name + CONTD] };
  return { kind: "speech", cue, parts: split.rest, continued: true };
}

/** Screenplay lines broken into pages of `linesPerPage` lines (54 unless given). */
export function paginateScript(
  lines: readonly ScriptLine[],
  style: string = "script",
  linesPerPage: number = LINES_PER_PAGE,
): ScriptPage[] {
  const perPage = Math.max(4, Math.floor(linesPerPage) || LINES_PER_PAGE);
  const queue = unitsOf(lines, style);
  const pager = new Pager(perPage);
  let guard = 0;
  const limit = 20 * (queue.length + 10) + lines.length * 200;
  while (queue.length) {
    if (++guard > limit) break;
    const unit = queue[0];
    const next = queue[1];
    const extra = unit.kind === "block" && unit.elem.el === "s-slug" ? startOf(next) : 0;
    if (unitHeight(unit, !pager.empty) + extra <= pager.room) {
      pager.putUnit(unit);
      queue.shift();
      continue;
    }
    if (pager.empty) {
      queue.shift();
      if (unit.kind === "block") {
        // Fills the page and runs on overleaf, with no blank lines before.
        const fit = Math.min(pager.room, unit.elem.lines.length);
        pager.putUnit({ ...unit, elem: { ...unit.elem, lines: unit.elem.lines.slice(0, fit) } });
        const rest = unit.elem.lines.slice(fit);
        if (rest.length) {
          pager.close();
          queue.unshift({ kind: "block", elem: { ...blankFree(unit.elem), lines: rest }, whole: false });
        }
        continue;
      }
      const split = splitSpeech(unit, pager);
      if (split) queue.unshift(placeSplitSpeech(unit, split, pager));
      else {
        pager.putUnit(unit);
        pager.close();
      }
      continue;
    }
    if (unit.kind === "block" && unit.elem.el === "s-trans") {
      const before = pager.takeBackLast();
      if (before) {
        pager.close();
        queue.unshift(before);
        continue;
      }
    }
    if (unit.kind === "block" && unit.elem.el === "s-action") {
      const max = pager.room - unit.elem.blank;
      const split = splitAtSentence(unit.elem.text, unit.elem.width, unit.elem.caps, max, 3);
      if (split) {
        queue.shift();
        pager.putUnit({ ...unit, elem: { ...unit.elem, lines: split.head } });
        pager.close();
        queue.unshift({ kind: "block", elem: { ...blankFree(unit.elem), lines: split.tail }, whole: false });
        continue;
      }
    }
    if (unit.kind === "speech") {
      const split = splitSpeech(unit, pager);
      if (split) {
        queue.shift();
        queue.unshift(placeSplitSpeech(unit, split, pager));
        continue;
      }
    }
    pager.close();
  }
  pager.close();
  return pager.pages;
}
