// The entry of the layout engine: tries the arrangement at growing scales and
// every order of the protagonists, scores each by label clashes, crossings
// and crowded links, and answers with the first best one.

import { partnersOf, type Arrangement, type TryContext } from "./arrangeContext";
import { footprintOf } from "./footprints";
import { footprintBox, unionBox } from "./geometry";
import { planGroups, sharedOf } from "./groupChain";
import { metricsFor, type Box, type Footprint, type LayoutAnswer, type LayoutModel, type Point } from "./layoutModel";
import { arrangeOnion } from "./onionArrangement";
import { permutations } from "./permutations";
import { placeLabels } from "./placeLabels";
import { arrangeTopdown } from "./topdownArrangement";

const FACTORS = [1, 1.2, 1.45, 1.75, 2.1, 2.5, 3];
const ONION_EXTRA = [3.5, 4.2, 5];
const TOPDOWN_EXTRA = [1, 1.45, 2.1, 3, 4, 5];
const TOPDOWN_EXTRA_COLUMNS = [2, 4, 6];

interface Scored {
  arrangement: Arrangement;
  labelClashes: number;
  score: number;
}

/** One try of an arrangement: its scale, its column width and the protagonists' order. */
interface TrySpec {
  scale: number;
  col: number;
  order: string[];
}

/** What every try of one model shares, worked out once. */
interface Prepared {
  clean: LayoutModel;
  cast: string[];
  footprint: (n: string) => Footprint;
  plan: ReturnType<typeof planGroups>;
  shared: ReturnType<typeof sharedOf>;
  partners: ReturnType<typeof partnersOf>;
  /** The tries in the order they are weighed: the first round, then the round tried only when no try of the first is clean. */
  rounds: [TrySpec[], TrySpec[]];
}

function prepare(model: LayoutModel): Prepared {
  const cast = [...new Set(model.chars)];
  const footprints = new Map<string, Footprint>(cast.map((n) => [n, model.footprints[n] ?? footprintOf(n, "")]));
  const footprint = (n: string) => footprints.get(n) ?? footprintOf(n, "");
  const inCast = new Set(cast);
  const protagonists = [...new Set(model.protagonists)].filter((n) => inCast.has(n));
  const spread = Number.isFinite(model.spread) ? Math.max(1, model.spread) : 1;
  const clean: LayoutModel = { ...model, chars: cast, protagonists, spread };
  const plan = planGroups(clean, clean.view === "onion");
  const shared = sharedOf(clean);
  const partners = partnersOf(cast, shared);
  const orders = permutations(protagonists);
  const first: TrySpec[] = [];
  const second: TrySpec[] = [];
  const columns = (scale: number) => (clean.view === "onion" ? [0] : [0, 68 * scale]);
  for (const factor of FACTORS) {
    const scale = spread * factor;
    for (const order of orders) for (const col of columns(scale)) first.push({ scale, col, order });
  }
  if (clean.view === "onion") {
    for (const factor of ONION_EXTRA) for (const order of orders) second.push({ scale: spread * factor, col: 0, order });
  } else {
    for (const factor of TOPDOWN_EXTRA) {
      const scale = spread * factor;
      for (const k of TOPDOWN_EXTRA_COLUMNS) for (const order of orders) second.push({ scale, col: 34 * k * scale, order });
    }
  }
  return { clean, cast, footprint, plan, shared, partners, rounds: [first, second] };
}

/**
 * Runs one try and scores it, unless its crossings alone already reach `toBeat`
 * (labels only add to the score, so it could not replace the try kept).
 */
function runTry(p: Prepared, spec: TrySpec, toBeat: number): Scored | null {
  const { clean, footprint } = p;
  const ctx: TryContext = {
    model: clean,
    plan: p.plan,
    footprint,
    shared: p.shared,
    partners: p.partners,
    protagonists: spec.order,
    m: metricsFor(spec.scale, spec.col),
  };
  const arrangement = (clean.view === "onion" ? arrangeOnion : arrangeTopdown)(ctx);
  if (arrangement.problems >= toBeat) return null;
  const obstacles = [...arrangement.nameBoxes, ...[...arrangement.positions].map(([n, pos]) => footprintBox(pos, footprint(n)))];
  const labelClashes = placeLabels(clean.links, arrangement.positions, obstacles).clashes;
  return { arrangement, labelClashes, score: labelClashes + arrangement.problems };
}

/** The best of some tries of one round: its place in the round, its score and its answer. */
export interface PartAnswer {
  index: number;
  score: number;
  answer: LayoutAnswer;
}

/**
 * Weighs the tries of round `round` whose place in it leaves `part` over when divided
 * by `parts`, and answers with the first best of them (null when there are none).
 * Parts of one round together choose as the whole round does (see `bestPart`).
 */
export function arrangePart(model: LayoutModel, round: 0 | 1, part: number, parts: number): PartAnswer | null {
  const p = prepare(model);
  let best: (Scored & { index: number }) | null = null;
  const tries = p.rounds[round];
  for (let index = part; index < tries.length; index += parts) {
    const scored = runTry(p, tries[index], best ? best.score : Infinity);
    if (scored && (!best || scored.score < best.score)) best = { ...scored, index };
    // A later try of this part could only tie a clean one, and ties keep the first.
    if (best?.score === 0) break;
  }
  return best && { index: best.index, score: best.score, answer: answerOf(best, p.cast, p.footprint, p.plan.unplacedShared) };
}

/** The try a whole round keeps, from the bests of its parts: the lowest score, the first of equals. */
export function bestPart(parts: readonly (PartAnswer | null)[]): PartAnswer | null {
  let best: PartAnswer | null = null;
  for (const a of parts) if (a && (!best || a.score < best.score || (a.score === best.score && a.index < best.index))) best = a;
  return best;
}

/** The answer of both rounds: the second's best replaces the first's only with a strictly lower score. */
export function bestOfRounds(first: PartAnswer, second: PartAnswer | null): PartAnswer {
  return second && second.score < first.score ? second : first;
}

/** Lays out the map for one model; the same model always gives the same answer. */
export function arrangeCharacterMap(model: LayoutModel): LayoutAnswer {
  const p = prepare(model);
  // A later try replaces the kept one only with a strictly lower score, so ties keep the first.
  let best: Scored | null = null;
  for (const tries of p.rounds) {
    for (const spec of tries) {
      const scored = runTry(p, spec, best ? best.score : Infinity);
      if (scored && (!best || scored.score < best.score)) best = scored;
      if (best?.score === 0) break;
    }
    // The second round is tried only when the first found no clean arrangement.
    if (best!.score === 0) break;
  }
  return answerOf(best!, p.cast, p.footprint, p.plan.unplacedShared);
}

function answerOf(best: Scored, cast: readonly string[], footprint: (n: string) => Footprint, unplacedShared: string[]): LayoutAnswer {
  const { arrangement } = best;
  const positions: Record<string, Point> = {};
  for (const n of cast) {
    const p = arrangement.positions.get(n);
    if (p) positions[n] = { x: p.x, y: p.y };
  }
  const boxes: Box[] = Object.entries(positions).map(([n, p]) => footprintBox(p, footprint(n)));
  const sphere = arrangement.sphere;
  if (sphere && sphere.bands.length > 0) {
    boxes.push({ x0: sphere.cx - sphere.outer, y0: sphere.cy - sphere.outer, x1: sphere.cx + sphere.outer, y1: sphere.cy + sphere.outer });
  }
  const bounds = unionBox(boxes) ?? { x0: 0, y0: 0, x1: 0, y1: 0 };
  return {
    positions,
    shapes: arrangement.shapes,
    centre: arrangement.centre,
    bounds,
    ...(sphere ? { sphere } : {}),
    labelClashes: best.labelClashes,
    unplacedShared: [...unplacedShared],
  };
}
