// The heat strip: the waveform's mini view, one row of coloured cells each
// for Speed, Demand and Tension, with the acts marked and named under them.

import { SDT } from "../../library/sdt";
import { actLabels, actStarts } from "./actLabels";
import { SLOT_PX } from "./geometry";
import { stepOf, type Measure } from "./levels";
import { el, textEl, type SvgNode } from "./svgNode";
import type { WaveSlot } from "./waveformInput";

export const CELL_W = 198;
export const CELL_H = 14;
const ROW_GAP = 2;
const TOP = 4;
const ROWS: readonly { measure: Measure; color: string }[] = [
  { measure: "S", color: SDT.S.color },
  { measure: "W", color: SDT.D.color },
  { measure: "T", color: SDT.T.color },
];
const EMPTY_CELL = "rgba(148,163,184,0.08)";
const ROWS_BOTTOM = TOP + ROWS.length * CELL_H + (ROWS.length - 1) * ROW_GAP;
/** The heat strip's height: the rows and the act labels under them. */
export const HEAT_PX = ROWS_BOTTOM + 20;

/** A cell's opacity for a step of 1 to 3, or null for none. */
export function cellOpacity(step: number): number | null {
  if (step < 1) return null;
  return 0.12 + 0.82 * ((step - 1) / 2);
}

/** The heat strip of the board's slots with its act markers and labels. */
export function heatStrip(
  slots: readonly WaveSlot[],
  acts: { markers?: readonly unknown[] | null; labels?: readonly string[] | null } = {},
): { width: number; height: number; nodes: SvgNode[] } {
  const n = slots.length;
  const nodes: SvgNode[] = [];
  // Cells of one row and one strength share a path, so a long board draws a few elements.
  ROWS.forEach(({ measure, color }, row) => {
    const y = TOP + row * (CELL_H + ROW_GAP);
    const byStep = new Map<number, string[]>();
    slots.forEach((card, i) => {
      const step = card ? stepOf(measure, card) : 0;
      const list = byStep.get(step) ?? [];
      list.push(`M ${SLOT_PX * i + 1} ${y} h ${CELL_W} v ${CELL_H} h ${-CELL_W} Z`);
      byStep.set(step, list);
    });
    for (const [step, cells] of [...byStep].sort((a, b) => a[0] - b[0])) {
      const opacity = cellOpacity(step);
      const look: Record<string, string | number> =
        opacity === null ? { fill: EMPTY_CELL } : { fill: color, "fill-opacity": Number(opacity.toFixed(3)) };
      nodes.push(el("path", { d: cells.join(" "), ...look, "data-cells": `${measure}${step}`, "data-count": cells.length }));
    }
  });
  const starts = actStarts(acts.markers, n);
  for (const s of starts) {
    nodes.push(
      el("line", {
        x1: SLOT_PX * s,
        y1: 0,
        x2: SLOT_PX * s,
        y2: ROWS_BOTTOM + 4,
        stroke: "#e2e8f0",
        "stroke-opacity": 0.6,
        "stroke-dasharray": "3 3",
      }),
    );
  }
  const bounds = [0, ...starts, n];
  actLabels(bounds.length - 1, acts.labels).forEach((label, i) => {
    const mid = ((bounds[i] + bounds[i + 1]) / 2) * SLOT_PX;
    nodes.push(textEl({ x: mid, y: ROWS_BOTTOM + 15, "font-size": 10, fill: "#94a3b8", "text-anchor": "middle", "data-act": i }, label));
  });
  return { width: SLOT_PX * Math.max(1, n), height: HEAT_PX, nodes };
}
