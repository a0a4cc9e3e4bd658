// The curves of the waveform: the three planned measures, pressure, the
// senses, the guide curve, the faint curves of the other tracks and, where
// prose was measured, the measured line with the hatched gap to the plan.

import { SDT } from "../../library/sdt";
import { buildPath, type Pt } from "../../kit/buildPath";
import { pointX, STRIP_PX } from "./geometry";
import { guideY, measuredY, measureY, pressureY, senseY, stepOf, type Measure, type Sense } from "./levels";
import { el, type SvgNode } from "./svgNode";
import type { MeasuredSteps, TrackGroup, WaveSlot } from "./waveformInput";

/** A point of a curve, and whether its card carries the value. */
export interface CurvePoint extends Pt {
  slot: number;
  has: boolean;
}

export const PRESSURE_COLOR = "#14b8a6";
export const SENSE_COLORS: Readonly<Record<Sense, string>> = {
  sight: "#c4b5fd",
  sound: "#f472b6",
  smell: "#a3e635",
  taste: "#fdba74",
  touch: "#67e8f9",
};

const MEASURE_STYLE: Readonly<Record<Measure, { color: string; width: number; dot: number }>> = {
  S: { color: SDT.S.color, width: 3, dot: 4.5 },
  W: { color: SDT.D.color, width: 2.5, dot: 3.5 },
  T: { color: SDT.T.color, width: 2.5, dot: 3.5 },
};

/** The points of one measure: one for every slot that holds a card. */
export function measurePoints(measure: Measure, slots: readonly WaveSlot[], offsets?: readonly number[]): CurvePoint[] {
  const out: CurvePoint[] = [];
  slots.forEach((card, slot) => {
    if (card === null || card === undefined) return;
    out.push({ slot, x: pointX(slot, offsets), y: measureY(measure, card), has: stepOf(measure, card) > 0 });
  });
  return out;
}

/** Round dots of radius `r` at the points, as one path: a long board draws a few elements, not thousands. */
export function dotsPath(points: readonly Pt[], r: number): string {
  return points.map((p) => `M ${p.x - r} ${p.y} a ${r} ${r} 0 1 0 ${2 * r} 0 a ${r} ${r} 0 1 0 ${-2 * r} 0`).join(" ");
}

/** The dots of a series with a white outline, or nothing without points. */
function dots(points: readonly Pt[], r: number, fill: string, kind: string): SvgNode[] {
  if (points.length === 0) return [];
  return [el("path", { d: dotsPath(points, r), fill, stroke: "#ffffff", "stroke-width": 1, "data-dots": kind })];
}

/** One measure's curve, its fill (Speed) and its dots. */
export function measureCurve(measure: Measure, slots: readonly WaveSlot[], offsets?: readonly number[]): SvgNode[] {
  const style = MEASURE_STYLE[measure];
  const points = measurePoints(measure, slots, offsets);
  const d = buildPath(points);
  const out: SvgNode[] = [];
  if (d !== null && measure === "S") {
    const first = points[0];
    const last = points[points.length - 1];
    out.push(
      el("path", { d: `${d} L ${last.x} ${STRIP_PX} L ${first.x} ${STRIP_PX} Z`, fill: style.color, "fill-opacity": 0.12, stroke: "none" }),
    );
  }
  if (d !== null) out.push(el("path", { d, fill: "none", stroke: style.color, "stroke-width": style.width, "data-series": measure }));
  out.push(
    ...dots(
      points.filter((p) => p.has),
      style.dot,
      style.color,
      measure,
    ),
  );
  // A card without a Speed still shows where it stands, faintly.
  const faint = measure === "S" ? points.filter((p) => !p.has) : [];
  if (faint.length > 0) out.push(el("path", { d: dotsPath(faint, 3), fill: style.color, "fill-opacity": 0.25, "data-dots": "S-empty" }));
  return out;
}

/** A dashed curve of 0..1 values per slot (pressure or a sense), with small dots where a value is given. */
function valueCurve(
  slots: readonly WaveSlot[],
  values: readonly (number | null)[],
  yOf: (v: number | null) => number,
  look: { color: string; width: number; dash: string; dot: number; series: string },
  offsets?: readonly number[],
): SvgNode[] {
  const points: CurvePoint[] = [];
  slots.forEach((card, slot) => {
    if (card === null || card === undefined) return;
    const v = values[slot];
    const has = typeof v === "number" && Number.isFinite(v);
    points.push({ slot, x: pointX(slot, offsets), y: yOf(has ? v : null), has });
  });
  const d = buildPath(points);
  const out: SvgNode[] = [];
  if (d !== null) {
    out.push(
      el("path", {
        d,
        fill: "none",
        stroke: look.color,
        "stroke-width": look.width,
        "stroke-dasharray": look.dash,
        "data-series": look.series,
      }),
    );
  }
  out.push(
    ...dots(
      points.filter((p) => p.has),
      look.dot,
      look.color,
      look.series,
    ),
  );
  return out;
}

/** The pressure curve. */
export function pressureCurve(slots: readonly WaveSlot[], values: readonly (number | null)[], offsets?: readonly number[]): SvgNode[] {
  return valueCurve(slots, values, pressureY, { color: PRESSURE_COLOR, width: 2, dash: "6 4", dot: 3, series: "P" }, offsets);
}

/** One sense's curve. */
export function senseCurve(
  sense: Sense,
  slots: readonly WaveSlot[],
  values: readonly (number | null)[],
  offsets?: readonly number[],
): SvgNode[] {
  const look = { color: SENSE_COLORS[sense], width: 1.5, dash: "3 3", dot: 2, series: sense };
  return valueCurve(slots, values, (v) => senseY(sense, v), look, offsets);
}

/** The guide curve: a dashed white line through the slots that have a value. */
export function guideLine(values: readonly (number | null)[], n: number, offsets?: readonly number[]): SvgNode[] {
  const points: Pt[] = [];
  for (let i = 0; i < n; i++) {
    const v = values[i];
    if (typeof v === "number" && Number.isFinite(v)) points.push({ x: pointX(i, offsets), y: guideY(v) });
  }
  const d = buildPath(points);
  return d === null
    ? []
    : [
        el("path", {
          d,
          fill: "none",
          stroke: "#ffffff",
          "stroke-opacity": 0.7,
          "stroke-width": 1.5,
          "stroke-dasharray": "5 5",
          "data-series": "guide",
        }),
      ];
}

/** The most other tracks whose faint curves are dashed. */
export const DASHED_OTHERS = 8;

/**
 * The other tracks' curves, faint and dashed, each from its own slots and
 * offsets: one path per measure for all of them, with the faintness on the
 * stroke, so a board of many tracks paints a few strokes and no layers.
 * Past `DASHED_OTHERS` other tracks the faint lines are solid: dashing that
 * many long curves costs the window about a tenth of a second per paint.
 */
export function otherTrackCurves(groups: readonly TrackGroup[], active: number, measures: readonly Measure[]): SvgNode[] {
  const out: SvgNode[] = [];
  const dash: Record<string, string> = groups.length - 1 <= DASHED_OTHERS ? { "stroke-dasharray": "4 4" } : {};
  for (const m of measures) {
    const parts = groups.flatMap((g, gi) => {
      const d = gi === active ? null : buildPath(measurePoints(m, g.slots, g.offsets));
      return d === null ? [] : [d];
    });
    if (parts.length === 0) continue;
    const look = { fill: "none", stroke: MEASURE_STYLE[m].color, "stroke-width": 2, ...dash, "stroke-opacity": 0.22 };
    out.push(el("path", { d: parts.join(" "), ...look, "data-others": m }));
  }
  return out;
}

const MEASURED_KEY = { S: "speed", W: "demand" } as const;

/** Speed and Demand as the writing measures them: dots, a dashed line, and hatching where plan and writing run side by side. */
export function measuredOverlay(
  measure: "S" | "W",
  slots: readonly WaveSlot[],
  measured: Readonly<Record<string, MeasuredSteps>>,
  offsets?: readonly number[],
): SvgNode[] {
  const color = MEASURE_STYLE[measure].color;
  const planned = measurePoints(measure, slots, offsets);
  const pairs: { plan: CurvePoint; got: Pt | null }[] = planned.map((plan) => {
    const uid = slots[plan.slot]?.uid;
    const step = typeof uid === "string" ? measured[uid]?.[MEASURED_KEY[measure]] : null;
    return { plan, got: step === 1 || step === 2 || step === 3 ? { x: plan.x, y: measuredY(measure, step) } : null };
  });
  const got = pairs.flatMap((p) => (p.got ? [p.got] : []));
  if (got.length === 0) return [];
  const out: SvgNode[] = [];
  // Runs of two or more cards planned and measured: the gap between the two curves is hatched.
  let run: { plan: CurvePoint; got: Pt }[] = [];
  const closeRun = () => {
    if (run.length >= 2) {
      const top = buildPath(run.map((r) => r.plan))!;
      const back = buildPath(run.map((r) => r.got).reverse())!.replace(/^M/, "L");
      out.push(el("path", { d: `${top} ${back} Z`, fill: `url(#qm-wave-hatch-${measure})`, stroke: "none", "data-hatch": measure }));
    }
    run = [];
  };
  for (const p of pairs) {
    if (p.plan.has && p.got) run.push({ plan: p.plan, got: p.got });
    else closeRun();
  }
  closeRun();
  const d = buildPath(got);
  if (d !== null)
    out.push(el("path", { d, fill: "none", stroke: color, "stroke-width": 1.5, "stroke-dasharray": "4 3", "data-measured": measure }));
  out.push(el("path", { d: dotsPath(got, 2.5), fill: color, "data-dots": `${measure}-measured` }));
  return out;
}

/** The hatch patterns the measured overlay fills with. */
export function hatchPatterns(): SvgNode {
  const pattern = (measure: "S" | "W") =>
    el("pattern", { id: `qm-wave-hatch-${measure}`, width: 6, height: 6, patternUnits: "userSpaceOnUse", patternTransform: "rotate(45)" }, [
      el("line", { x1: 0, y1: 0, x2: 0, y2: 6, stroke: MEASURE_STYLE[measure].color, "stroke-width": 2, "stroke-opacity": 0.45 }),
    ]);
  return el("defs", {}, [pattern("S"), pattern("W")]);
}
