// Composing one 800 × 500 picture, each kind with a painter in turn (the
// count is printed; target under 40 ms at the median), and a cached answer
// in a world of 200 features over those kinds (under 1 ms).
// Rastering needs the web view's canvas and is not timed here.

import { bench, describe } from "vitest";
import { VARIANTS, KIND_LOOKS, type PictureLook } from "../index";
import { composeFeature, defaultSpan, hasPainter } from "../compose";
import { registerPainters } from "../painters/paintedKinds";
import { PictureCache } from "./pictureCache";

registerPainters();
const drawable = VARIANTS.map((r) => r.id).filter(hasPainter);
const PNG = `data:image/png;base64,${"iVBORw0KGgo".padEnd(4000, "A")}`;

const lookOf = (kind: string, i: number): PictureLook => ({
  v: 1,
  kind,
  choices: kind === "image" ? { img: PNG } : { ...(KIND_LOOKS[kind] ?? {}) },
  seed: 1 + (i % 3),
  heightM: null,
  widthKm: null,
  turn: (i * 37) % 360,
  tilt: 30 + (i % 30),
});
const everyKind = drawable.map(lookOf);
const world = Array.from({ length: 200 }, (_, i) => lookOf(drawable[Math.floor((i * drawable.length) / 200)]!, i));

console.log(
  `world features: ${drawable.length} kinds with a painter, ${new Set(world.map((l) => l.kind)).size} of them in the 200-feature world`,
);

// The bench's table has no median, and its samples need not reach every kind: one timed pass over them all does.
const compose = (look: PictureLook) => composeFeature(look, { width: 800, height: 500, routeKm: defaultSpan(look) });
everyKind.forEach(compose);
const times = everyKind.map((look) => {
  const t0 = performance.now();
  compose(look);
  return [performance.now() - t0, look.kind] as const;
});
times.sort((a, b) => a[0] - b[0]);
const slowest = times.slice(-3).map(([ms, kind]) => `${kind} ${ms.toFixed(1)} ms`);
console.log(`composing each kind once: median ${times[times.length >> 1]![0].toFixed(1)} ms; slowest ${slowest.join(", ")}`);

let next = 0;
const cache = new PictureCache(async (svg) => ({ src: `data:image/webp;base64,${svg.length}`, box: { x: 0, y: 0, w: 800, h: 500 } }));
await Promise.all(world.map((look) => cache.for(look, defaultSpan(look))));

describe("world-feature pictures", () => {
  bench("compose one 800 × 500 picture", () => {
    compose(everyKind[next++ % everyKind.length]!);
  });

  bench("a cached answer", () => {
    const look = world[next++ % world.length]!;
    cache.now(look, defaultSpan(look));
  });
});
