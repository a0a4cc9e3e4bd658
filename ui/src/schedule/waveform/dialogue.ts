// Dialogue under the curves: a speech bubble per scene filled to its share
// of dialogue, and the runs of silent scenes bracketed in amber.

import { pointX } from "./geometry";
import { el, hoverTitle, textEl, type SvgNode } from "./svgNode";
import type { DialogueCell, DialogueMeasure } from "./waveformInput";

export const BUBBLE_W = 21;
export const BUBBLE_H = 15;
const BUBBLE_TOP = 114;
const SILENT_COLOR = "#f59e0b";
/** A scene under this share of dialogue counts as silent. */
export const SILENT_SHARE = 0.05;
/** Silent scenes in a row from which a run is bracketed. */
export const SILENT_RUN = 3;

function measureOf(cell: DialogueCell): DialogueMeasure | null {
  return cell !== null && cell !== undefined && cell !== "na" ? cell : null;
}

/** The share of a measured scene's words that is dialogue (0 without words). */
export function dialogueShare(m: DialogueMeasure): number {
  return m.words > 0 ? Math.min(1, Math.max(0, m.dialogue / m.words)) : 0;
}

function pct(part: number, whole: number): number {
  return whole > 0 ? Math.round((part / whole) * 100) : 0;
}

/** The hover lines of a measured scene: title, share and words, then each speaker by share, then the unattributed rest. */
export function dialogueHover(m: DialogueMeasure, cast: readonly string[] = []): string[] {
  const inCast = new Set(cast);
  const rows: { name: string; words: number; likely: number; stranger: boolean }[] = [];
  for (const [name, w] of Object.entries(m.bySpeaker)) {
    rows.push({ name, words: w.certain + w.likely, likely: w.likely, stranger: cast.length > 0 && !inCast.has(name) });
  }
  for (const [name, words] of Object.entries(m.strangers)) rows.push({ name, words, likely: 0, stranger: true });
  rows.sort((a, b) => b.words - a.words || a.name.localeCompare(b.name));
  const lines = [m.title, `${pct(m.dialogue, m.words)}% dialogue · ${m.words.toLocaleString("en-GB")} words`];
  for (const r of rows) {
    const likely = r.likely > 0 ? ` (${pct(r.likely, m.dialogue)}% likely)` : "";
    lines.push(`${r.name}: ${pct(r.words, m.dialogue)}%${likely}${r.stranger ? " (not in your cast)" : ""}`);
  }
  if (m.unattributed > 0) lines.push(`Unattributed: ${pct(m.unattributed, m.dialogue)}%`);
  return lines;
}

function bubbleOutline(x: number, y: number): string {
  const r = x + BUBBLE_W;
  const b = y + BUBBLE_H;
  return `M ${x + 3} ${y} H ${r - 3} Q ${r} ${y} ${r} ${y + 3} V ${b - 3} Q ${r} ${b} ${r - 3} ${b} H ${x + 9} L ${x + 4} ${b + 4} L ${x + 5} ${b} H ${x + 3} Q ${x} ${b} ${x} ${b - 3} V ${y + 3} Q ${x} ${y} ${x + 3} ${y} Z`;
}

/** The bubble of one slot, or nothing where dialogue does not apply. */
export function dialogueBubble(
  cell: DialogueCell,
  slot: number,
  options: { offsets?: readonly number[]; guideFrom?: number | null; cast?: readonly string[]; reducedMotion?: boolean } = {},
): SvgNode[] {
  if (cell === undefined || cell === "na") return [];
  const x = pointX(slot, options.offsets) - BUBBLE_W / 2;
  const outline = bubbleOutline(x, BUBBLE_TOP);
  if (cell === null) {
    return [
      el("path", {
        d: outline,
        fill: "none",
        stroke: "#94a3b8",
        "stroke-width": 1,
        "stroke-dasharray": "2 2",
        "data-bubble": "unmeasured",
      }),
    ];
  }
  const share = dialogueShare(cell);
  const fillH = BUBBLE_H * share;
  const clipId = `qm-wave-bubble-${slot}`;
  const fill = el(
    "rect",
    { x, y: BUBBLE_TOP + BUBBLE_H - fillH, width: BUBBLE_W, height: fillH, fill: "#e2e8f0", "clip-path": `url(#${clipId})` },
    options.reducedMotion
      ? undefined
      : [
          el("animate", { attributeName: "height", from: 0, to: fillH, dur: "0.6s", fill: "freeze" }),
          el("animate", {
            attributeName: "y",
            from: BUBBLE_TOP + BUBBLE_H,
            to: BUBBLE_TOP + BUBBLE_H - fillH,
            dur: "0.6s",
            fill: "freeze",
          }),
        ],
  );
  const out: SvgNode[] = [];
  if (typeof options.guideFrom === "number") {
    const cx = pointX(slot, options.offsets);
    out.push(
      el("line", { x1: cx, y1: options.guideFrom, x2: cx, y2: BUBBLE_TOP, stroke: "#94a3b8", "stroke-opacity": 0.3, "stroke-width": 1 }),
    );
  }
  out.push(
    el("g", { "data-bubble": "measured" }, [
      hoverTitle(dialogueHover(cell, options.cast)),
      el("defs", {}, [el("clipPath", { id: clipId }, [el("path", { d: outline })])]),
      fill,
      el("path", { d: outline, fill: "none", stroke: "#e2e8f0", "stroke-width": 1 }),
      textEl({ x: x + BUBBLE_W + 3, y: BUBBLE_TOP + 11, "font-size": 9, fill: "#cbd5e1" }, `${Math.round(share * 100)}%`),
    ]),
  );
  return out;
}

/**
 * The runs of silent scenes: three or more measured, worded scenes in a row
 * under 5% dialogue. A scene not measured, or with more dialogue, ends a run;
 * a position where dialogue does not apply (a stacked card's point) neither
 * counts nor ends one.
 */
export function silentRuns(cells: readonly DialogueCell[]): { from: number; to: number; count: number }[] {
  const runs: { from: number; to: number; count: number }[] = [];
  let run: number[] = [];
  const close = () => {
    if (run.length >= SILENT_RUN) runs.push({ from: run[0], to: run[run.length - 1], count: run.length });
    run = [];
  };
  cells.forEach((cell, i) => {
    if (cell === undefined || cell === "na") return;
    const m = measureOf(cell);
    if (m !== null && m.words > 0 && dialogueShare(m) < SILENT_SHARE) run.push(i);
    else close();
  });
  close();
  return runs;
}

/** The amber brackets over the silent runs, each with its count. */
export function silentBrackets(cells: readonly DialogueCell[], offsets?: readonly number[]): SvgNode[] {
  return silentRuns(cells).map(({ from, to, count }) => {
    const x1 = pointX(from, offsets) - BUBBLE_W / 2;
    const x2 = pointX(to, offsets) + BUBBLE_W / 2;
    const y = BUBBLE_TOP - 5;
    return el("g", { "data-silent": count }, [
      el("path", { d: `M ${x1} ${y + 4} V ${y} H ${x2} V ${y + 4}`, fill: "none", stroke: SILENT_COLOR, "stroke-width": 1.5 }),
      textEl({ x: (x1 + x2) / 2, y: y - 3, "font-size": 9, fill: SILENT_COLOR, "text-anchor": "middle" }, `${count} silent scenes`),
    ]);
  });
}
