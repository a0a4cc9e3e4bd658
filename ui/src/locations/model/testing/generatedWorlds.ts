// Worlds for the layout's tests and benches, generated from a seed so every
// run builds the same ones: rings with chords of other lengths, separate
// groups, routes stated only as times or not at all, twin routes over one
// pair, a route from a place to itself, and a series of drags over each.

import type { Route } from "../locationMap";
import type { LayoutInput } from "../worldLayout";

/** A small seeded generator (a linear congruential one), never Math.random. */
export function seeded(seed: number): () => number {
  let s = seed >>> 0;
  return () => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s / 4294967296;
  };
}

export interface WorldShape {
  places: number;
  /** Groups of joined places; places beyond the groups' rings have no route. */
  groups: number;
  /** Chords per place inside each group. */
  chords: number;
  /** Share of routes stated as a time only, and with no length at all. */
  timed: number;
  unknown: number;
  unit: string;
  seed: number;
  /** Places without any route, left waiting unless hand-placed. */
  loose?: number;
}

const name = (i: number) => `Place ${String(i).padStart(3, "0")}`;

/** A world of the given shape, with nothing placed by hand. */
export function generatedWorld(shape: WorldShape): LayoutInput {
  const random = seeded(shape.seed);
  const names = Array.from({ length: shape.places + (shape.loose ?? 0) }, (_, i) => name(i));
  const routes: Route[] = [];
  const size = Math.floor(shape.places / shape.groups);
  let id = 0;
  const route = (a: string, b: string): Route => {
    const roll = random();
    const r: Route = { id: `r${id++}`, a, b };
    if (roll < shape.unknown) return r;
    if (roll < shape.unknown + shape.timed) return { ...r, time: 1 + Math.floor(random() * 12), mode: random() < 0.5 ? "foot" : "horse" };
    return { ...r, distance: 2 + Math.round(random() * 400) / 10 };
  };
  for (let g = 0; g < shape.groups; g++) {
    const first = g * size;
    const count = g === shape.groups - 1 ? shape.places - first : size;
    for (let i = 0; i < count; i++) {
      if (count > 1 && (count > 2 || i === 0)) routes.push(route(names[first + i]!, names[first + ((i + 1) % count)]!));
      for (let c = 0; c < shape.chords && count > 3; c++) {
        const j = Math.floor(random() * count);
        if (j !== i) routes.push(route(names[first + i]!, names[first + j]!));
      }
    }
  }
  // A twin over the first pair, and a route from a place to itself.
  if (routes.length > 0) routes.push({ ...routes[0]!, id: `r${id++}`, distance: 3 });
  routes.push({ id: `r${id++}`, a: names[0]!, b: names[0]!, distance: 5 });
  // A route to a place of another world is not the layout's to lay.
  routes.push({ id: `r${id++}`, a: names[1]!, b: "Elsewhere", distance: 9 });
  // The names come unsorted, as a page's list of locations may.
  const order = names.map((n) => ({ n, k: random() })).sort((a, b) => a.k - b.k);
  return { names: order.map((o) => o.n), routes, unit: shape.unit, at: {} };
}

/** The worlds the layout is checked over: small and large, one group and several, with and without lengths. */
export const WORLD_SHAPES: Record<string, WorldShape> = {
  "one ring of twelve with chords": { places: 12, groups: 1, chords: 1, timed: 0, unknown: 0, unit: "miles", seed: 3 },
  "forty places in three groups, some timed, two loose": {
    places: 40,
    groups: 3,
    chords: 1,
    timed: 0.3,
    unknown: 0,
    unit: "km",
    seed: 11,
    loose: 2,
  },
  "thirty places, a fifth of the routes with no length": {
    places: 30,
    groups: 2,
    chords: 2,
    timed: 0,
    unknown: 0.2,
    unit: "leagues",
    seed: 17,
  },
  "sixty places in one mesh": { places: 60, groups: 1, chords: 2, timed: 0.1, unknown: 0.05, unit: "miles", seed: 23 },
  "a hundred and fifty places and about three hundred routes": {
    places: 150,
    groups: 1,
    chords: 1,
    timed: 0,
    unknown: 0,
    unit: "miles",
    seed: 31,
  },
  "pairs and singles": { places: 9, groups: 4, chords: 0, timed: 0, unknown: 0, unit: "km", seed: 29, loose: 1 },
};

/** A writer's session over a world: drags that hand-place places one after another, one dragged again, and a route's length changed. */
export function dragSeries(world: LayoutInput, seed: number): LayoutInput[] {
  const random = seeded(seed);
  const sorted = [...world.names].sort();
  const pick = () => sorted[Math.floor(random() * sorted.length)]!;
  const spot = () => ({ x: Math.round((random() - 0.5) * 2000) / 10, y: Math.round((random() - 0.5) * 2000) / 10 });
  const out: LayoutInput[] = [world];
  let at: Record<string, { x: number; y: number }> = {};
  const first = pick();
  for (const dragged of [first, pick(), first, pick(), pick()]) {
    at = { ...at, [dragged]: spot() };
    out.push({ ...world, at });
  }
  const routes = world.routes.map((r, i) => (i === 1 ? { ...r, distance: 7.5, time: null } : r));
  out.push({ ...world, routes, at });
  // Every place set by hand: each group keeps the spots it was given.
  out.push({ ...world, routes, at: Object.fromEntries(sorted.map((n, i) => [n, { x: i * 3, y: (i * 7) % 11 }])) });
  return out;
}
