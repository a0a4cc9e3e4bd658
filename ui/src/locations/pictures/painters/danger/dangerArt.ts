// The dangers on water and road: sea serpents and krakens, the dead,
// bandits at their ambush, raiders' ships and a minefield's markers.

import { LK, clamp, countOf, hash, rngOf, seedOf, state } from "../..";
import { Camera } from "../camera";
import { n1, rgb } from "../format";
import { cos, log10, pow, sin } from "../math";
import type { PainterFrame, Rgb } from "../painterTypes";
import { BANNER, HIDES, colourOf } from "../built/builtColours";
import { kraken, serpent } from "./beasts";
import { deadOne, fighter, group, horse, longship } from "./figures";
import { herdSpots, packSpots, shownOf, thumbScale } from "./herd";
import { Crowd, footAt } from "./place";

type Draw = (x: number, y: number, s: number, dir: number, i: number) => string;

function each(
  kind: string,
  frame: PainterFrame,
  spots: readonly (readonly [number, number])[],
  size: number,
  draw: Draw,
  tile = 1.6,
): Crowd {
  const cam = new Camera(frame, frame.H);
  const crowd = new Crowd();
  const dir = cos(frame.yaw) >= 0 ? 1 : -1;
  spots.forEach(([x, y], i) => {
    const f = footAt(cam, kind, x, y);
    if (!f) return;
    crowd.add(f.d, group(f.o, draw(f.x, f.y, size * thumbScale(frame, tile) * frame.R * f.k, hash(i, 5.1) < 0.75 ? dir : -dir, i)));
  });
  return crowd;
}

function monsters(frame: PainterFrame): string {
  const hide = colourOf(HIDES, LK.hide, "Dark green");
  const rough = LK.seastate === "Rough";
  const size = 0.7 * pow(clamp(state.heightM / 1.2, 1, 7.5), 0.3);
  const draw: Draw = (x, y, s, dir) => (LK.sform === "Kraken" ? kraken(x, y, s, dir, hide, rough) : serpent(x, y, s, dir, hide, rough));
  return each("seaserpent", frame, herdSpots("seaserpent", shownOf("seaserpent"), 0.45, 0.35), size, draw).svg();
}

function horde(frame: PainterFrame): string {
  const count = countOf("horde", LK as Record<string, unknown>);
  const packed = LK.packed === "Packed";
  // A tile shows a smaller crowd of larger figures.
  const n = Math.round(clamp(Math.round(14 * log10(Math.max(10, count))), 14, 90) * (frame.fine ? 1 : 0.5));
  const gen = rngOf(seedOf("horde", LK.seed));
  const radius = packed ? 0.32 : 0.62;
  const spots: [number, number][] = [];
  for (let i = 0; i < n; i++) {
    const r = radius * Math.sqrt(gen());
    const t = 6.2832 * gen();
    spots.push([r * cos(t), r * sin(t)]);
  }
  const skeletons = LK.undead === "Skeletons";
  return each("horde", frame, spots, 0.1, (x, y, s, dir, i) => deadOne(x, y, s, dir, skeletons, hash(i, 2.2)), 2.6).svg();
}

function tree(x: number, y: number, s: number, heath: boolean): string {
  if (heath) return `<ellipse cx="${n1(x)}" cy="${n1(y - 0.12 * s)}" rx="${n1(0.22 * s)}" ry="${n1(0.13 * s)}" fill="rgb(96,102,48)"/>`;
  return `<line x1="${n1(x)}" y1="${n1(y)}" x2="${n1(x)}" y2="${n1(y - 0.4 * s)}" stroke="rgb(86,64,44)" stroke-width="${n1(Math.max(0.4, 0.05 * s))}"/><ellipse cx="${n1(x)}" cy="${n1(y - 0.6 * s)}" rx="${n1(0.26 * s)}" ry="${n1(0.34 * s)}" fill="rgb(46,78,42)"/>`;
}

function bandits(frame: PainterFrame): string {
  const n = shownOf("bandits");
  const mounted = LK.mounted;
  const spots = packSpots(frame, "bandits", n, 0.35, 0.09, 3).map(([x, y]) => [x, 0.25 * y + 0.1] as const);
  const crowd = each(
    "bandits",
    frame,
    spots,
    0.12,
    (x, y, s, dir, i) => {
      const onHorse = mounted === "All" || (mounted !== "None" && i % 3 === 0);
      const cloak: Rgb = [84, 70, 58];
      return onHorse ? horse(x, y, s, dir, [104, 72, 48], cloak) : fighter(x, y, s, dir, "Medieval", cloak);
    },
    3,
  );
  const cam = new Camera(frame, frame.H);
  const heath = LK.lair === "Heath";
  const gen = rngOf(seedOf("banditlair", LK.seed));
  for (let i = 0; i < (frame.fine ? 34 : 16); i++) {
    const x = 1.7 * gen() - 0.85;
    const y = (gen() < 0.5 ? -1 : 1) * (0.22 + 0.55 * gen());
    const f = footAt(cam, "bandits", x, y);
    if (f) crowd.add(f.d, group(f.o, tree(f.x, f.y, 0.18 * frame.R * f.k, heath)));
  }
  if (LK.ambush !== "Open") {
    const a = footAt(cam, "bandits", -0.12, -0.1);
    const b = footAt(cam, "bandits", 0.14, 0.06);
    if (a && b)
      crowd.add(
        (a.d + b.d) / 2,
        `<line x1="${n1(a.x)}" y1="${n1(a.y)}" x2="${n1(b.x)}" y2="${n1(b.y)}" stroke="rgb(104,78,52)" stroke-width="${n1(Math.max(1, 0.035 * frame.R * a.k))}" stroke-linecap="round"/>` +
          `<line x1="${n1(b.x)}" y1="${n1(b.y)}" x2="${n1(b.x + 0.06 * frame.R)}" y2="${n1(b.y - 0.05 * frame.R)}" stroke="rgb(56,84,46)" stroke-width="${n1(Math.max(1, 0.05 * frame.R * b.k))}" stroke-linecap="round"/>`,
      );
  }
  return crowd.svg();
}

function raiders(frame: PainterFrame): string {
  const banner = colourOf(BANNER, LK.banner, "Red");
  const sail = LK.sails !== "Oars";
  const size = 0.45 * clamp(state.heightM / 24, 0.75, 1.25) * clamp(1.2 / Math.sqrt(shownOf("raiders")), 0.45, 1);
  const spots = herdSpots("raiders", shownOf("raiders"), 0.5, 0.22);
  const tilt = sin(frame.tilt);
  const rough = LK.seastate === "Rough";
  return each("raiders", frame, spots, size, (x, y, s, dir, i) =>
    longship(x, y + (rough ? (hash(i, 1.1) - 0.5) * 0.04 * s : 0), s, dir, sail, banner, tilt),
  ).svg();
}

function minefield(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const crowd = new Crowd();
  const marked = LK.marked !== "Unmarked";
  const gen = rngOf(seedOf("minefield", LK.seed));
  const soil: Rgb = LK.terrain === "Snow" ? [176, 180, 184] : LK.terrain === "Desert" ? [170, 140, 96] : [96, 86, 60];
  for (let i = 0; i < (frame.fine ? 40 : 18); i++) {
    const x = 1.2 * gen() - 0.6;
    const y = 0.8 * gen() - 0.4;
    const f = footAt(cam, "minefield", x, y);
    if (!f) continue;
    const r = 0.018 * frame.R * f.k;
    crowd.add(
      f.d,
      `<ellipse cx="${n1(f.x)}" cy="${n1(f.y)}" rx="${n1(Math.max(0.5, r))}" ry="${n1(Math.max(0.3, 0.5 * r))}" fill="${rgb(soil)}" opacity="${(0.5 * f.o).toFixed(2)}"/>`,
    );
  }
  if (marked) {
    const posts: [number, number][] = [];
    for (let i = 0; i <= 12; i++) posts.push([-0.6 + i * 0.1, -0.36]);
    for (let i = 0; i <= 12; i++) posts.push([-0.6 + i * 0.1, 0.36]);
    const h = (frame.fine ? 0.11 : 0.2) * frame.R;
    for (const row of [posts.slice(0, 13), posts.slice(13)]) {
      const feet = row.map(([x, y]) => footAt(cam, "minefield", x, y));
      feet.forEach((f, i) => {
        if (!f) return;
        const s = h * f.k;
        let svg = `<line x1="${n1(f.x)}" y1="${n1(f.y)}" x2="${n1(f.x)}" y2="${n1(f.y - s)}" stroke="rgb(90,80,66)" stroke-width="${n1(Math.max(0.4, 0.08 * s))}"/>`;
        const next = feet[i + 1];
        if (next)
          svg += `<line x1="${n1(f.x)}" y1="${n1(f.y - 0.7 * s)}" x2="${n1(next.x)}" y2="${n1(next.y - 0.7 * next.k * h)}" stroke="rgb(130,130,126)" stroke-width="0.6"/>`;
        if (i % 3 === 1)
          svg += `<polygon points="${n1(f.x - 0.3 * s)},${n1(f.y - 0.75 * s)} ${n1(f.x + 0.3 * s)},${n1(f.y - 0.75 * s)} ${n1(f.x)},${n1(f.y - 1.25 * s)}" fill="rgb(200,34,30)" stroke="rgb(250,250,246)" stroke-width="${n1(Math.max(0.3, 0.05 * s))}"/>`;
        crowd.add(f.d, group(f.o, svg));
      });
    }
  }
  return crowd.svg();
}

/** The dangers' extra layer. */
export function dangerArt(kind: string, frame: PainterFrame): string {
  switch (kind) {
    case "seaserpent":
      return monsters(frame);
    case "horde":
      return horde(frame);
    case "bandits":
      return bandits(frame);
    case "raiders":
      return raiders(frame);
    case "minefield":
      return minefield(frame);
    default:
      return "";
  }
}
