// The visual posters of a board: rows of drawn cards with, under each row,
// the Speed, Demand and Tension curves through the card centres. As an SVG
// picture (A4 or A3 landscape) or wrapped in a print page.

import { SDT, SPEED_GLYPH, isSpeedWord, tensionStep } from "../../library/sdt";
import { buildPath } from "../../kit/buildPath";
import { escapeXml } from "../docx/xmlText";
import { lensColour } from "./boardDataSheet";
import { actBoundaries, actNames, britishDate, fileStem, isEmptyScene, sceneNumber, type ExportScene } from "./exportScenes";
import { posterFontFace } from "./posterFont";
import type { ExportFile } from "./boardText";

export type PosterPaper = "a4" | "a3";

const PAPER: Readonly<Record<PosterPaper, { w: number; h: number; perRow: number; css: string }>> = {
  a4: { w: 1123, h: 794, perRow: 8, css: "A4" },
  a3: { w: 1587, h: 1123, perRow: 12, css: "A3" },
};
const MARGIN = 32;
const HEADER = 52;
const BAND = 72;
// The curve heights are given on a 112 px scale (16, 56, 96) and drawn inside the 72 px band.
const BAND_SCALE = BAND / 112;
const TITLE_FONT = `Marcellus, Georgia, serif`;

const h = escapeXml;
const num = (n: number): string => String(Math.round(n * 10) / 10);

function attrs(a: Readonly<Record<string, string | number>>): string {
  return Object.entries(a)
    .map(([k, v]) => ` ${k}="${h(typeof v === "number" ? num(v) : v)}"`)
    .join("");
}

const el = (tag: string, a: Readonly<Record<string, string | number>>, inner = ""): string =>
  inner === "" ? `<${tag}${attrs(a)}/>` : `<${tag}${attrs(a)}>${inner}</${tag}>`;
const txt = (a: Readonly<Record<string, string | number>>, text: string): string => `<text${attrs(a)}>${h(text)}</text>`;

/** Text cut to fit `width` at 0.55 × the font size a character, with "…". */
export function fitText(text: string, width: number, size: number): string {
  const max = Math.max(1, Math.floor(width / (0.55 * size)));
  const chars = Array.from(text);
  return chars.length <= max ? text : `${chars.slice(0, max - 1).join("")}…`;
}

/** Up to `lines` lines of words fitting `width`; the last cut with "…" when the text runs on. */
export function wrapLines(text: string, width: number, size: number, lines: number): string[] {
  const max = Math.max(1, Math.floor(width / (0.55 * size)));
  const out: string[] = [];
  let line = "";
  const words = text.split(/\s+/).filter(Boolean);
  for (let k = 0; k < words.length; k++) {
    const next = line ? `${line} ${words[k]}` : words[k];
    if (Array.from(next).length <= max) {
      line = next;
      continue;
    }
    if (line) out.push(line);
    line = words[k];
    if (out.length === lines - 1) {
      out.push(fitText([line, ...words.slice(k + 1)].join(" "), width, size));
      return out;
    }
  }
  if (line) out.push(fitText(line, width, size));
  return out.slice(0, lines);
}

function speedY(s: ExportScene): number | null {
  const v = s.slot?.pacingDelta;
  return v === "Acceleration" ? 16 : v === "Static" ? 56 : v === "Deceleration" ? 96 : null;
}

function demandY(s: ExportScene): number | null {
  const v = s.slot?.cognitiveLoad;
  return v === "High" ? 16 : v === "Medium" ? 56 : v === "Low" ? 96 : null;
}

function tensionY(s: ExportScene): number | null {
  const step = tensionStep(s.slot?.powerSuspense);
  return step === 3 ? 16 : step === 2 ? 56 : step === 1 ? 96 : null;
}

function card(s: ExportScene, x: number, y: number, w: number, ch: number): string {
  const pad = 6;
  const inner = w - 2 * pad;
  if (!s.slot) {
    const dashed = el("rect", { x, y, width: w, height: ch, rx: 4, fill: "#f8fafc", stroke: "#cbd5e1", "stroke-dasharray": "4 3" });
    if (isEmptyScene(s))
      return dashed + txt({ x: x + w / 2, y: y + ch / 2, "text-anchor": "middle", "font-size": 9, fill: "#94a3b8" }, "(empty)");
    const lines = wrapLines(s.title, inner, 9, 3).map((l, k) =>
      txt({ x: x + pad, y: y + 16 + k * 11, "font-size": 9, fill: "#334155" }, l),
    );
    return dashed + lines.join("");
  }
  const t = s.slot;
  let out = el("rect", { x, y, width: w, height: ch, rx: 4, fill: "#ffffff", stroke: "#e2e8f0" });
  out += el("rect", { x, y, width: w, height: 4, fill: lensColour(t.lensColor) });
  let ty = y + 16;
  for (const l of wrapLines(s.title, inner, 9, 3)) {
    out += txt({ x: x + pad, y: ty, "font-size": 9, fill: "#64748b" }, l);
    ty += 11;
  }
  for (const l of wrapLines(t.name, inner, 10, 2)) {
    out += txt({ x: x + pad, y: ty + 2, "font-size": 10, "font-weight": "bold", fill: "#0f172a" }, l);
    ty += 12;
  }
  for (const l of wrapLines(t.categoryName, inner, 7.5, 2)) {
    out += txt({ x: x + pad, y: ty + 2, "font-size": 7.5, fill: "#64748b" }, l);
    ty += 9;
  }
  if (isSpeedWord(t.pacingDelta)) {
    const colour = t.pacingDelta === "Acceleration" ? SDT.S.color : t.pacingDelta === "Deceleration" ? SDT.D.color : "#94a3b8";
    out += el("circle", { cx: x + w - 10, cy: y + ch - 10, r: 4, fill: colour });
    out += txt({ x: x + pad, y: y + ch - 7, "font-size": 7.5, fill: colour }, `${SPEED_GLYPH[t.pacingDelta]} ${t.pacingDelta}`);
  }
  return out;
}

function curve(points: { x: number; y: number | null }[], bandTop: number, colour: string, nudge: number): string {
  const set = points.map((p) => ({ x: p.x, y: bandTop + (p.y ?? 56) * BAND_SCALE + nudge }));
  const d = buildPath(set);
  let out = d ? el("path", { d, fill: "none", stroke: colour, "stroke-width": 1.6 }) : "";
  points.forEach((p, k) => {
    if (p.y !== null) out += el("circle", { cx: set[k].x, cy: set[k].y, r: 2.5, fill: colour });
  });
  return out;
}

/** What a poster is drawn from. */
export interface PosterInput {
  scenes: readonly ExportScene[];
  markers: readonly number[];
  labels: readonly string[] | null;
  name: string;
  today?: Date;
}

/** The poster of a board as SVG text. */
export function boardPosterSvg(input: PosterInput, paper: PosterPaper): string {
  const { scenes, markers, labels, name, today = new Date() } = input;
  const { w: pageW, h: pageH, perRow } = PAPER[paper];
  const cardW = (pageW - 2 * MARGIN) / perRow;
  const cardH = 1.35 * cardW;
  const rowH = 28 + cardH + BAND + 16;
  const rows = Math.max(1, Math.ceil(scenes.length / perRow));
  const height = Math.max(pageH, HEADER + rows * rowH + MARGIN);
  const bounds = actBoundaries(markers, scenes.length);
  const names = actNames(bounds.length - 1, labels);
  const parts: string[] = [el("rect", { x: 0, y: 0, width: pageW, height, fill: "#ffffff" })];
  parts.push(txt({ x: MARGIN, y: 30, "font-size": 14, "font-weight": "bold", "font-family": TITLE_FONT, fill: "#0f172a" }, name));
  parts.push(txt({ x: MARGIN, y: 44, "font-size": 9, fill: "#64748b" }, `${scenes.length} scenes`));
  parts.push(txt({ x: pageW - MARGIN, y: 30, "font-size": 9, "text-anchor": "end", fill: "#64748b" }, britishDate(today)));
  [SDT.S, SDT.D, SDT.T].forEach((m, k) => {
    const lx = pageW - MARGIN - 230 + k * 80;
    parts.push(
      el("rect", { x: lx, y: 38, width: 14, height: 3, fill: m.color }),
      txt({ x: lx + 18, y: 43, "font-size": 8.5, fill: "#334155" }, m.name),
    );
  });
  for (let r = 0; r < rows; r++) {
    const top = HEADER + r * rowH;
    const row = scenes.slice(r * perRow, (r + 1) * perRow);
    const cardTop = top + 28;
    const bandTop = cardTop + cardH;
    row.forEach((s, k) => {
      const x = MARGIN + k * cardW;
      parts.push(txt({ x: x + cardW / 2, y: top + 20, "font-size": 8, "text-anchor": "middle", fill: "#64748b" }, sceneNumber(s)));
      parts.push(card(s, x + 3, cardTop, cardW - 6, cardH - 6));
      const act = bounds.indexOf(s.index);
      if (act > 0 && act + 1 < bounds.length) {
        parts.push(el("line", { x1: x, y1: top + 8, x2: x, y2: bandTop + BAND, stroke: "#94a3b8", "stroke-dasharray": "4 3" }));
        parts.push(txt({ x: x + 4, y: top + 8, "font-size": 8, "font-weight": "bold", fill: "#475569" }, names[act]));
      }
    });
    if (row.length === 0) continue;
    const centres = row.map((s, k) => ({ s, x: MARGIN + k * cardW + cardW / 2 }));
    parts.push(
      el("line", {
        x1: MARGIN,
        y1: bandTop + 56 * BAND_SCALE,
        x2: MARGIN + row.length * cardW,
        y2: bandTop + 56 * BAND_SCALE,
        stroke: "#e2e8f0",
        "stroke-dasharray": "3 3",
      }),
    );
    parts.push(txt({ x: MARGIN - 4, y: bandTop + 16 * BAND_SCALE + 3, "font-size": 6.5, "text-anchor": "end", fill: "#94a3b8" }, "HIGH"));
    parts.push(txt({ x: MARGIN - 4, y: bandTop + 96 * BAND_SCALE + 3, "font-size": 6.5, "text-anchor": "end", fill: "#94a3b8" }, "LOW"));
    parts.push(
      curve(
        centres.map(({ s, x }) => ({ x, y: speedY(s) })),
        bandTop,
        SDT.S.color,
        -3,
      ),
    );
    parts.push(
      curve(
        centres.map(({ s, x }) => ({ x, y: demandY(s) })),
        bandTop,
        SDT.D.color,
        0,
      ),
    );
    parts.push(
      curve(
        centres.map(({ s, x }) => ({ x, y: tensionY(s) })),
        bandTop,
        SDT.T.color,
        3,
      ),
    );
  }
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${pageW}" height="${num(height)}" viewBox="0 0 ${pageW} ${num(height)}" font-family="Georgia, serif"><style>${posterFontFace()}</style>${parts.join("")}</svg>`;
}

/** The poster as a picture file: stem + "_arc_a4.svg" or "_arc_a3.svg". */
function posterImage(input: PosterInput, paper: PosterPaper): ExportFile {
  return {
    fileName: `${fileStem(input.name)}_arc_${paper}.svg`,
    text: `<?xml version="1.0" encoding="UTF-8"?>\n${boardPosterSvg(input, paper)}\n`,
  };
}

/** The poster wrapped in a print page on landscape paper with no margin; it prints itself when loaded. */
function posterPage(input: PosterInput, paper: PosterPaper): string {
  return `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>${h(input.name)}</title>
<style>${posterFontFace()}@page{size:${PAPER[paper].css} landscape;margin:0}body{margin:0}svg{display:block;width:100%;height:auto}</style></head>
<body>${boardPosterSvg(input, paper)}
<script>window.addEventListener("load",function(){window.print();});</script>
</body></html>
`;
}

type PosterArgs = [
  scenes: readonly ExportScene[],
  markers: readonly number[],
  labels: readonly string[] | null,
  name: string,
  today?: Date,
];
const inputOf = ([scenes, markers, labels, name, today]: PosterArgs): PosterInput => ({ scenes, markers, labels, name, today });

/** The A4 poster's print page. */
export const exportPdfA4Visual = (...args: PosterArgs): string => posterPage(inputOf(args), "a4");
/** The A3 poster's print page. */
export const exportPdfA3Visual = (...args: PosterArgs): string => posterPage(inputOf(args), "a3");
/** The A4 poster as an SVG file. */
export const exportImageA4 = (...args: PosterArgs): ExportFile => posterImage(inputOf(args), "a4");
/** The A3 poster as an SVG file. */
export const exportImageA3 = (...args: PosterArgs): ExportFile => posterImage(inputOf(args), "a3");
