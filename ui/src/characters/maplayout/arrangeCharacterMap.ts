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

/** Lays out the map for one model; the same model always gives the same answer. */
export function arrangeCharacterMap(model: LayoutModel): LayoutAnswer {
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
  const arrange = clean.view === "onion" ? arrangeOnion : arrangeTopdown;

  const kept: { best: Scored | null } = { best: null };
  // A later try replaces the kept one only with a strictly lower score, so ties keep the first.
  const attempt = (scale: number, col: number, order: string[]) => {
    const ctx: TryContext = { model: clean, plan, footprint, shared, partners, protagonists: order, m: metricsFor(scale, col) };
    const arrangement = arrange(ctx);
    // Labels only add to the score: a try whose crossings alone reach the best score cannot replace it.
    if (kept.best && arrangement.problems >= kept.best.score) return false;
    const obstacles = [...arrangement.nameBoxes, ...[...arrangement.positions].map(([n, p]) => footprintBox(p, footprint(n)))];
    const labelClashes = placeLabels(clean.links, arrangement.positions, obstacles).clashes;
    const score = labelClashes + arrangement.problems;
    if (!kept.best || score < kept.best.score) kept.best = { arrangement, labelClashes, score };
    return kept.best.score === 0;
  };
  const columns = (scale: number) => (clean.view === "onion" ? [0] : [0, 68 * scale]);
  tries: for (const factor of FACTORS) {
    const scale = spread * factor;
    for (const order of orders) for (const col of columns(scale)) if (attempt(scale, col, order)) break tries;
  }
  if (kept.best!.score > 0) {
    extra: if (clean.view === "onion") {
      for (const factor of ONION_EXTRA) for (const order of orders) if (attempt(spread * factor, 0, order)) break extra;
    } else {
      for (const factor of TOPDOWN_EXTRA) {
        const scale = spread * factor;
        for (const k of TOPDOWN_EXTRA_COLUMNS) for (const order of orders) if (attempt(scale, 34 * k * scale, order)) break extra;
      }
    }
  }
  return answerOf(kept.best!, cast, footprint, plan.unplacedShared);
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
