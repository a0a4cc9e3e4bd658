// The locations' heavy pure work at the sizes a long series reaches: laying
// out a world of 100 places and 250 routes in one group (target under 50 ms),
// reading back a 2,000-route map (under 20 ms), and the journeys of 1,500 step
// cards with 40 characters (under 10 ms).

import { bench, describe } from "vitest";
import { normaliseLocationMap, type Route } from "./locationMap";
import { forgetWorldLayouts, layoutWorld } from "./worldLayout";
import { journeys, type StepCard } from "./journeys";

const PLACES = 100;
const place = (i: number) => `Place ${i}`;
// A ring keeps every place in one group; the chords give it a mesh of other lengths.
const layoutRoutes: Route[] = [
  ...Array.from({ length: PLACES }, (_, i) => ({ id: `ring-${i}`, a: place(i), b: place((i + 1) % PLACES), distance: 5 + (i % 7) })),
  ...Array.from({ length: 150 }, (_, i) => ({
    id: `chord-${i}`,
    a: place(i % PLACES),
    b: place((i * 37 + 11) % PLACES),
    distance: 20 + (i % 13) * 3,
  })),
].filter((r) => r.a !== r.b);
const names = Array.from({ length: PLACES }, (_, i) => place(i));

const storedMap = JSON.parse(
  JSON.stringify({
    worlds: [{ id: "world-1", name: "Story world", kind: "invented", unit: "miles" }],
    places: Object.fromEntries(Array.from({ length: 400 }, (_, i) => [place(i), { world: "world-1", at: { x: i, y: i % 17 } }])),
    routes: Array.from({ length: 2000 }, (_, i) => ({
      id: `rt-${i}`,
      a: place(i % 400),
      b: place((i * 7 + 1) % 400),
      distance: i % 3 === 0 ? "12" : 12 + (i % 9),
      mode: "foot",
      surface: i % 5 === 0 ? { id: "road", era: "roman" } : null,
      features:
        i % 10 === 0 ? [{ id: `wf-${i}`, look: { kind: "peak", choices: { rock: "Granite" } }, at: 0.4, when: { from: 3, to: 1 } }] : null,
      note: i % 4 === 0 ? "by the old road" : null,
    })),
  }),
) as unknown;

const CHARACTERS = 40;
const cards: StepCard[] = Array.from({ length: 1500 }, (_, i) => ({
  uid: `c${i}`,
  location: i % 9 === 0 ? null : place(i % 23),
  chars: [`Char ${i % CHARACTERS}`, `Char ${(i * 3) % CHARACTERS}`, `Char ${(i * 7 + 1) % CHARACTERS}`],
  tension: i % 10,
  step: Math.floor(i / 30),
}));

describe("locations", () => {
  bench("layout of 100 places and 250 routes in one group, from nothing", () => {
    forgetWorldLayouts();
    layoutWorld({ names, routes: layoutRoutes, unit: "miles", at: {} });
  });

  bench("reading back a map of 2,000 routes", () => {
    normaliseLocationMap(storedMap);
  });

  bench("journeys over 1,500 cards with 40 characters", () => {
    journeys(cards);
  });
});
