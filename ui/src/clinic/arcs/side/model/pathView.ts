// The path view of an arc: its scenes as a chain, left to right, with a
// smooth line through them that rises with the board's guide curve.

import { type ArcItem } from "../../../../planner/model";
import { DONE_SAGE, arcTypeOf, resolvedAnchors, type ArcKind, type ArcRole, type Place, type UidPlaces } from "../../model";

/** The grey of a plant's or a piece of knowledge's steps. */
export const PATH_STEP_GREY = "#8b93a3";
/** The amber of a question's start. */
export const QUESTION_START = "#f59e0b";

/** Height of the path's SVG row. */
export const PATH_ROW_H = 56;
/** Horizontal distance between two steps, and the first step's x. */
export const PATH_STEP_DX = 212;
export const PATH_FIRST_X = 100;

export interface PathStep {
  place: Place;
  role: ArcRole;
}

const same = (a: Place, b: Place | null) => !!b && a.slot === b.slot;

/**
 * The steps of the chain: the start, the steps (not those on the start's or
 * end's slot) and the end. Plants and knowledge are one step per slot in slot
 * order; a question keeps its start first and its end last.
 */
export function pathSteps(kind: ArcKind, arc: ArcItem, places: UidPlaces): PathStep[] {
  const a = resolvedAnchors(kind, arc, places);
  const mids = a.mids
    .filter((m): m is Place => m !== null && !same(m, a.start) && !same(m, a.end))
    .sort((x, y) => x.slot - y.slot || (x.stack ?? -1) - (y.stack ?? -1));
  const steps: PathStep[] = [
    ...(a.start ? [{ place: a.start, role: "start" as const }] : []),
    ...mids.map((place) => ({ place, role: "mid" as const })),
    ...(a.end ? [{ place: a.end, role: "end" as const }] : []),
  ];
  if (kind === "sq") return steps;
  const bySlot = new Map<number, PathStep>();
  for (const s of steps) if (!bySlot.has(s.place.slot)) bySlot.set(s.place.slot, s);
  return [...bySlot.values()].sort((x, y) => x.place.slot - y.place.slot);
}

/** The colour of a step's dot and band. */
export function pathRoleColor(kind: ArcKind, arc: ArcItem, role: ArcRole): string {
  const type = arcTypeOf(kind, arc.type).color;
  if (role === "end") return DONE_SAGE;
  if (kind === "sq") return role === "start" ? QUESTION_START : type;
  return role === "start" ? type : PATH_STEP_GREY;
}

/** Where each step sits in the row: x by its place in the chain, y by the guide curve at its slot (the middle without one). */
export function pathPoints(
  steps: readonly PathStep[],
  guideCurve: readonly (number | null)[] | null | undefined,
): { x: number; y: number }[] {
  return steps.map((s, k) => {
    const g = guideCurve?.[s.place.slot];
    const y = typeof g === "number" && Number.isFinite(g) ? PATH_ROW_H - 46 * Math.min(1, Math.max(0, g)) - 5 : 28;
    return { x: PATH_STEP_DX * k + PATH_FIRST_X, y };
  });
}

/** A smooth line through the points, each gap's control points a third of the way along it. */
export function pathLine(points: readonly { x: number; y: number }[]): string {
  if (points.length === 0) return "";
  const f = (n: number) => String(Math.round(n * 100) / 100);
  let d = `M ${f(points[0].x)} ${f(points[0].y)}`;
  for (let i = 1; i < points.length; i++) {
    const p = points[i - 1];
    const q = points[i];
    const dx = (q.x - p.x) / 3;
    d += ` C ${f(p.x + dx)} ${f(p.y)} ${f(q.x - dx)} ${f(q.y)} ${f(q.x)} ${f(q.y)}`;
  }
  return d;
}

/** The step number under its dot: "01", "02", …. */
export function stepNumber(k: number): string {
  return String(k + 1).padStart(2, "0");
}
