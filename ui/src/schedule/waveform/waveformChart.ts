// The waveform: the bands, the curves of the visible lines, and the
// dialogue or connection markers under them, as one SVG drawing.

import { SDT } from "../../library/sdt";
import { connectionChips } from "./connections";
import {
  hatchPatterns,
  guideLine,
  measureCurve,
  measuredOverlay,
  measurePoints,
  otherTrackCurves,
  pressureCurve,
  senseCurve,
} from "./curves";
import { dialogueBubble, silentBrackets } from "./dialogue";
import { BAND_TOP, chartWidth, MIDLINE, slotLeft, STRIP_PX } from "./geometry";
import { SENSES, type Measure } from "./levels";
import { el, textEl, type SvgNode } from "./svgNode";
import { visibilityOf, type WaveformInput } from "./waveformInput";

/** A finished drawing. */
export interface WaveformDrawing {
  width: number;
  height: number;
  nodes: SvgNode[];
}

const MEASURES: readonly Measure[] = ["S", "W", "T"];

function backdrop(n: number, width: number, offsets?: readonly number[]): SvgNode[] {
  const out: SvgNode[] = [
    el("rect", { x: 0, y: BAND_TOP, width, height: MIDLINE - BAND_TOP, fill: "#ffffff", "fill-opacity": 0.025 }),
    el("line", { x1: 0, y1: MIDLINE, x2: width, y2: MIDLINE, stroke: "#64748b", "stroke-opacity": 0.5, "stroke-dasharray": "4 4" }),
  ];
  const rules: string[] = [];
  for (let i = 1; i < n; i++) rules.push(`M ${slotLeft(i, offsets)} ${BAND_TOP} V ${STRIP_PX}`);
  if (rules.length > 0)
    out.push(el("path", { d: rules.join(" "), stroke: "#334155", "stroke-opacity": 0.5, "stroke-width": 1, "data-rules": n - 1 }));
  out.push(textEl({ x: 6, y: BAND_TOP + 9, "font-size": 8, fill: "#64748b", "letter-spacing": 1 }, "HIGH"));
  out.push(textEl({ x: 6, y: MIDLINE + 12, "font-size": 8, fill: "#64748b", "letter-spacing": 1 }, "LOW"));
  return out;
}

/** The lowest point any visible curve has at each slot, where a guide line to the bubble starts. */
function lowestPoints(input: WaveformInput, shown: readonly Measure[]): Map<number, number> {
  const low = new Map<number, number>();
  for (const m of shown) {
    for (const p of measurePoints(m, input.slots, input.markerXOffsets)) low.set(p.slot, Math.max(low.get(p.slot) ?? 0, p.y));
  }
  return low;
}

/** The whole waveform of the slots as an SVG drawing. */
export function waveformChart(input: WaveformInput): WaveformDrawing {
  const { slots, markerXOffsets: offsets } = input;
  const n = slots.length;
  const width = chartWidth(n, offsets);
  const visible = visibilityOf(input);
  const shown = MEASURES.filter((m) => visible[m]);
  const nodes: SvgNode[] = [hatchPatterns(), ...backdrop(n, width, offsets)];

  if (input.guideCurve) nodes.push(...guideLine(input.guideCurve, n, offsets));
  if (input.trackGroups && input.trackGroups.length > 1) nodes.push(...otherTrackCurves(input.trackGroups, input.activeTrack ?? 0, shown));
  if (visible.P && input.pressureData) nodes.push(...pressureCurve(slots, input.pressureData, offsets));
  for (const sense of SENSES) {
    const values = input.senseData?.[sense];
    if (visible[sense] && values) nodes.push(...senseCurve(sense, slots, values, offsets));
  }
  for (const m of shown) nodes.push(...measureCurve(m, slots, offsets));
  if (input.measured) {
    for (const m of ["S", "W"] as const) if (visible[m]) nodes.push(...measuredOverlay(m, slots, input.measured, offsets));
  }

  if (input.dialogueData) {
    const low = lowestPoints(input, shown);
    input.dialogueData.forEach((cell, i) => {
      // An empty position has no scene to measure.
      if (!slots[i]) return;
      nodes.push(
        ...dialogueBubble(cell, i, { offsets, guideFrom: low.get(i) ?? null, cast: input.cast, reducedMotion: input.reducedMotion }),
      );
    });
    nodes.push(...silentBrackets(input.dialogueData, offsets));
  }
  if (input.connectionData) input.connectionData.forEach((cell, i) => slots[i] && nodes.push(...connectionChips(cell, i, offsets)));
  return { width, height: STRIP_PX, nodes };
}

/** The colours of the three planned lines, for the controls beside the chart. */
export const MEASURE_COLORS: Readonly<Record<Measure, string>> = { S: SDT.S.color, W: SDT.D.color, T: SDT.T.color };
