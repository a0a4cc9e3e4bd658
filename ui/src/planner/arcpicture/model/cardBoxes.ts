// The row of boxes: a card's box with its title, name, category and pace
// mark, or an empty slot's box with its title alone.

import type { TechniqueSummary } from "../../model";
import { SDT, SPEED_GLYPH, isSpeedWord } from "../../../library/sdt";
import { ink } from "./pictureInk";
import { svgEl, svgText, type SvgAttrs } from "./svgMarkup";
import { lineLimit, wrapWords } from "./wrapWords";

/** What the picture reads of a slot's card: its display record (a placed card will do). */
export type ArcPictureCard = Pick<
  TechniqueSummary,
  "name" | "categoryName" | "lensColor" | "pacingDelta" | "cognitiveLoad" | "powerSuspense"
>;

const INK = "#2c3e50";
const PACE_MARK_COLOR: Readonly<Record<string, string>> = { Acceleration: SDT.S.color, Deceleration: SDT.D.color };

/** A text as a string, anything else as empty. */
export function textOf(v: unknown): string {
  return typeof v === "string" ? v : "";
}

function lines(texts: readonly string[], x: number, y0: number, step: number, attrs: SvgAttrs): string {
  return texts.map((t, k) => svgText({ x, y: y0 + step * k, ...attrs }, t)).join("");
}

function boxAt(x: number): SvgAttrs {
  return { x: x + 3, y: 20, width: 194, height: 160, rx: 8 };
}

/** The box of a slot at `x` holding `card`, with the slot's title and its number of stacked cards. */
export function cardBox(x: number, card: ArcPictureCard, title: string, stacked: number): string {
  const lens = textOf(card.lensColor);
  const start = lens !== "" ? x + 13 : x + 9;
  const limit = lineLimit(x, start);
  let out = svgEl("rect", { ...boxAt(x), fill: "#ffffff", stroke: "#e2e8f0", "stroke-width": 1 });
  if (lens !== "") out += svgEl("rect", { x: x + 3, y: 20, width: 4, height: 160, rx: 4, fill: lens, opacity: 0.7 });
  if (stacked > 0) {
    out += svgText({ x: x + 191, y: 33, "text-anchor": "end", "font-size": 7, "font-weight": 700, fill: ink(0.45) }, `×${stacked + 1}`);
  }
  const hasTitle = title.trim() !== "";
  if (hasTitle) out += lines(wrapWords(title, limit, 3), start, 36, 12, { "font-size": 8.5, "font-weight": 700, fill: INK });
  const nameAttrs = { "font-size": 10, "font-weight": 700, "font-family": "Georgia,serif", fill: INK };
  out += lines(wrapWords(textOf(card.name), limit + 2, 2), start, hasTitle ? 76 : 40, 13, nameAttrs);
  const category = Array.from(textOf(card.categoryName)).slice(0, 28).join("");
  if (category !== "") out += svgText({ x: start, y: 168, "font-size": 7.5, fill: ink(0.45) }, category);
  const pace = textOf(card.pacingDelta);
  if (pace !== "") {
    const mark = isSpeedWord(pace) ? SPEED_GLYPH[pace] : SPEED_GLYPH.Static;
    const fill = PACE_MARK_COLOR[pace] ?? "#94a3b8";
    out += svgText({ x: x + 191, y: 168, "text-anchor": "end", "font-size": 8, "font-weight": 700, fill }, mark);
  }
  return out;
}

/** The box of an empty slot at `x`: dashed, with its title when it has one. */
export function emptyBox(x: number, title: string): string {
  if (title.trim() === "") {
    return svgEl("rect", { ...boxAt(x), fill: "#f4f5f7", stroke: ink(0.1), "stroke-width": 1, "stroke-dasharray": "4 4" });
  }
  const start = x + 9;
  return (
    svgEl("rect", { ...boxAt(x), fill: "#f8f9fb", stroke: ink(0.22), "stroke-width": 1, "stroke-dasharray": "5 3" }) +
    lines(wrapWords(title, lineLimit(x, start) + 2, 6), start, 36, 13, { "font-size": 8.5, fill: ink(0.65) })
  );
}
