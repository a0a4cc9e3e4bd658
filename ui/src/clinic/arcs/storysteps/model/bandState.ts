// The story band's state as pure functions: which steps are featured for
// the chosen names and which are shown, moving between shown steps, play,
// and the band's geometry.

import type { StoryTimeline } from "./storyTimeline";
import { together, type Together } from "./stepQueries";

/** Width of a step per slot card, and of the start and end cells. */
export const STEP_WIDTH = 150;
export const BAND_BASE_HEIGHT = 88;
export const LANE_HEIGHT = 8;
export const MAX_LANES = 6;
export const CHIP_LINE_HEIGHT = 17;
/** Play moves on one shown step this often. */
export const PLAY_STEP_MS = 2200;

/** What the band shows for the chosen names. */
export interface BandSteps {
  together: Together[];
  /** Steps where the chosen names are together (none without names). */
  featured: boolean[];
  anyFeatured: boolean;
  shown: boolean[];
}

/** Featured and shown steps: with a featured step and gaps hidden, only featured steps show; else all do. */
export function bandSteps(t: StoryTimeline, who: readonly string[], showGaps: boolean): BandSteps {
  const at = together(t, who);
  const featured = at.map((x) => x.together);
  const anyFeatured = featured.some(Boolean);
  const shown = featured.map((f) => !anyFeatured || showGaps || f);
  return { together: at, featured, anyFeatured, shown };
}

/** The next shown step after `pos`, or the end (`shown.length`) when none is left. */
export function nextShown(shown: readonly boolean[], pos: number): number {
  for (let i = Math.max(-1, pos) + 1; i < shown.length; i++) if (shown[i]) return i;
  return shown.length;
}

/** The shown step before `pos`, or the start (−1) when none is left. */
export function previousShown(shown: readonly boolean[], pos: number): number {
  for (let i = Math.min(shown.length, pos) - 1; i >= 0; i--) if (shown[i]) return i;
  return -1;
}

/** `pos`, or the nearest shown step when it is hidden (the later one on a tie); the two ends stay. */
export function snapToShown(shown: readonly boolean[], pos: number): number {
  if (pos < 0 || pos >= shown.length || shown[pos]) return pos;
  for (let d = 1; d < shown.length; d++) {
    if (pos + d < shown.length && shown[pos + d]) return pos + d;
    if (pos - d >= 0 && shown[pos - d]) return pos - d;
  }
  return pos;
}

/** Where play starts: the first shown step when at either end, else where it is. */
export function playStart(shown: readonly boolean[], pos: number): number {
  return pos < 0 || pos >= shown.length ? nextShown(shown, -1) : pos;
}

/** The band's cells: x and width of each step (0 wide when hidden), then the start and end cells. */
export interface BandGeometry {
  x: number[];
  width: number[];
  endX: number;
  total: number;
}

export function bandGeometry(t: StoryTimeline, shown: readonly boolean[]): BandGeometry {
  const x: number[] = [];
  const width: number[] = [];
  let cursor = STEP_WIDTH;
  t.steps.forEach((s, i) => {
    const w = shown[i] ? STEP_WIDTH * s.span : 0;
    x.push(cursor);
    width.push(w);
    cursor += w;
  });
  return { x, width, endX: cursor, total: cursor + STEP_WIDTH };
}

/** The middle of a position's cell: the start cell at −1, the end cell after the last step. */
export function cellCentre(g: BandGeometry, pos: number): number {
  if (pos < 0) return STEP_WIDTH / 2;
  if (pos >= g.x.length) return g.endX + STEP_WIDTH / 2;
  return g.x[pos] + g.width[pos] / 2;
}

/** The band's offset that centres the chosen position in the visible width. */
export function bandOffset(g: BandGeometry, pos: number, visibleWidth: number): number {
  return visibleWidth / 2 - cellCentre(g, pos);
}

/** The position under band coordinate `x`: −1 in the start cell, steps.length in the end cell, else the shown step there. */
export function positionAt(g: BandGeometry, x: number): number {
  if (x < STEP_WIDTH) return -1;
  if (x >= g.endX) return g.x.length;
  for (let i = 0; i < g.x.length; i++) if (g.width[i] > 0 && x >= g.x[i] && x < g.x[i] + g.width[i]) return i;
  return -1;
}

/** The band's height: 88 px, one 8 px lane per chosen name (at most 6) and 17 px per chip line. */
export function bandHeight(names: number, chipLines: number): number {
  if (names === 0) return BAND_BASE_HEIGHT;
  return BAND_BASE_HEIGHT + LANE_HEIGHT * Math.min(MAX_LANES, names) + CHIP_LINE_HEIGHT * chipLines;
}

/** Runs of equal non-empty values over the shown steps, for the act and stage names. */
export function runsOf(values: readonly string[], shown: readonly boolean[]): { name: string; from: number; to: number }[] {
  const out: { name: string; from: number; to: number }[] = [];
  values.forEach((v, i) => {
    if (!shown[i] || v === "") return;
    const last = out[out.length - 1];
    if (last && last.name === v && values.slice(last.to + 1, i).every((w, k) => !shown[last.to + 1 + k] || w === v)) last.to = i;
    else out.push({ name: v, from: i, to: i });
  });
  return out;
}
