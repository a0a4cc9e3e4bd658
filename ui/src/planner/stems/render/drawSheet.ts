// The stem sheet as an image: the line alone on its paper, set as large as
// it fits and centred in the height.

import { fitFontSize, stemTheme, wrapLines } from "../model";
import { drawPaper, type Ctx } from "./paper";
import { canvasFace } from "./typefaceFont";

export interface SheetArt {
  text: string;
  color: string | null;
  font: string;
  /** How wide the sheet shows on screen, so the grid keeps its look; 435 when unknown. */
  shownWidth?: number;
}

/** The sheet's font range for a width: from max(10, 4.2 %) to 17 % of it. */
export function sheetFontRange(width: number): { min: number; max: number } {
  return { min: Math.max(10, 0.042 * width), max: 0.17 * width };
}

export function drawStemSheet(ctx: Ctx, width: number, height: number, art: SheetArt): void {
  const theme = stemTheme(art.color);
  drawPaper(ctx, width, height, theme, 0.016 * height, art.shownWidth && art.shownWidth > 0 ? art.shownWidth : 435);
  const face = canvasFace(art.font);
  const text = face.caps ? art.text.trim().toUpperCase() : art.text.trim();
  if (text === "") return;
  const pad = 0.09 * width;
  const box = { width: width - 2 * pad, height: height - 2 * pad, lineHeight: face.line, ...sheetFontRange(width) };
  const measure = (t: string, size: number) => {
    ctx.font = face.font(size);
    return ctx.measureText(t).width + face.tracking * size * Math.max(0, t.length - 1);
  };
  const size = fitFontSize(text, box, measure);
  const lines = wrapLines(text, size, box.width, measure);
  const step = size * face.line;
  const top = pad + (box.height - lines.length * step) / 2;
  ctx.font = face.font(size);
  if ("letterSpacing" in ctx) (ctx as Ctx & { letterSpacing: string }).letterSpacing = `${face.tracking * size}px`;
  ctx.fillStyle = theme.ink;
  ctx.textBaseline = "alphabetic";
  lines.forEach((line, i) => ctx.fillText(line, pad, top + i * step + size * 0.8 + (step - size) / 2));
}
