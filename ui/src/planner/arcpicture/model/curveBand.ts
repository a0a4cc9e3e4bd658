// The lower band of the arc picture: the middle line, the act names, and the
// Speed, Demand and Tension curves through one point per slot, with dots
// where a card carries the measure and the legend at the right.

import { SDT } from "../../../library/sdt";
import { buildPath, type Pt } from "../../../schedule";
import { actParts } from "./actNames";
import type { ArcPictureCard } from "./cardBoxes";
import { MID_Y, demandY, hasMeasure, speedY, tensionY } from "./curveHeights";
import { SLOT_W, actLines, ink } from "./pictureInk";
import { svgEl, svgText } from "./svgMarkup";

/** The band's height; it stands 188 below the top of the picture. */
export const BAND_H = 140;

interface CurveStyle {
  name: string;
  color: string;
  value: (c: ArcPictureCard) => unknown;
  y: (v: unknown) => number;
  stroke: string;
  width: number;
  dot: number;
  /** Speed alone is shaded down to the foot of the band. */
  area: boolean;
}

const CURVES: readonly CurveStyle[] = [
  { ...SDT.S, value: (c) => c.pacingDelta, y: speedY, stroke: "rgba(14,165,233,0.80)", width: 2, dot: 4.5, area: true },
  { ...SDT.D, value: (c) => c.cognitiveLoad, y: demandY, stroke: "rgba(245,158,11,0.70)", width: 1.5, dot: 3.5, area: false },
  { ...SDT.T, value: (c) => c.powerSuspense, y: tensionY, stroke: "rgba(239,68,68,0.70)", width: 1.5, dot: 3.5, area: false },
];

function curvePaths(style: CurveStyle, points: readonly Pt[]): string {
  const d = buildPath(points);
  if (d === null) return "";
  let out = "";
  if (style.area) {
    const below = ` L ${points[points.length - 1].x} ${BAND_H} L ${points[0].x} ${BAND_H} Z`;
    out += svgEl("path", { d: d + below, fill: "rgba(14,165,233,0.05)", stroke: "none" });
  }
  const round = { "stroke-linecap": "round", "stroke-linejoin": "round" };
  return out + svgEl("path", { d, fill: "none", stroke: style.stroke, "stroke-width": style.width, ...round });
}

function curveDots(style: CurveStyle, points: readonly Pt[], cards: readonly (ArcPictureCard | null)[]): string {
  const dot = (p: Pt) => svgEl("circle", { cx: p.x, cy: p.y, r: style.dot, fill: style.color, stroke: "#ffffff", "stroke-width": 1.5 });
  return points.map((p, i) => (cards[i] !== null && hasMeasure(style.value(cards[i])) ? dot(p) : "")).join("");
}

function legend(width: number): string {
  const p = width - 168;
  const offsets = [0, 48, 100];
  return CURVES.map(
    (c, i) =>
      svgEl("circle", { cx: p + offsets[i], cy: 136, r: 3.5, fill: c.color }) +
      svgText({ x: p + offsets[i] + 6, y: 139.5, "font-size": 7.5, fill: ink(0.55) }, c.name),
  ).join("");
}

/** The band's markup for the slots' cards (null for an empty slot), drawn from its own top. */
export function curveBand(cards: readonly (ArcPictureCard | null)[], markers: readonly number[], actLabels: unknown): string {
  const width = SLOT_W * cards.length;
  let band = svgEl("rect", { x: 0, y: 0, width, height: BAND_H, fill: ink(0.022) });
  band += svgEl("line", { x1: 0, y1: MID_Y, x2: width, y2: MID_Y, stroke: ink(0.1), "stroke-dasharray": "4 4" });
  const sideWord = { "font-size": 7, "font-weight": 600, fill: ink(0.25) };
  band += svgText({ x: 6, y: 25, ...sideWord }, "HIGH") + svgText({ x: 6, y: 93, ...sideWord }, "LOW");
  band += actLines(markers, 0, BAND_H, "3 3");
  const labels = Array.isArray(actLabels) ? actLabels : null;
  for (const part of actParts(markers, cards.length, labels)) {
    const x = ((part.from + part.to) / 2) * SLOT_W;
    band += svgText(
      { x, y: 135, "text-anchor": "middle", "font-size": 7, "font-weight": 700, fill: ink(0.2), "letter-spacing": 1.5 },
      part.name,
    );
  }
  const pointsOf = (style: CurveStyle): Pt[] =>
    cards.map((c, i) => ({ x: SLOT_W * i + 100, y: c !== null ? style.y(style.value(c)) : MID_Y }));
  const points = CURVES.map(pointsOf);
  band += CURVES.map((style, k) => curvePaths(style, points[k])).join("");
  band += CURVES.map((style, k) => curveDots(style, points[k], cards)).join("");
  return band + legend(width);
}
