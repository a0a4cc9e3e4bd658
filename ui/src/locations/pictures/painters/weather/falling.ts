// Weather that falls: rain, snow, blizzard, whiteout, sleet and hail, and
// freezing rain. Each lies over its ground and lets its fall move on the
// live layer.

import { LK, SO, mixc } from "../..";
import { n1, n2, pointsText } from "../format";
import { cos, sin } from "../math";
import { vnoise } from "../noise";
import type { LandPainter, PainterFrame, Rgb } from "../painterTypes";
import { pointHash } from "../cover/groundKit";
import { Camera, dots, level, masked, streaks, underGround, underOf, underProps, type Ground } from "./weatherKit";

const RAIN = ["Drizzle", "Light", "Heavy", "Violent"];
const SNOWFALL = ["Light", "Moderate", "Heavy"];
const HAIL = ["Sleet", "Hail", "Large hail"];
const ICE = ["Glaze", "Ice storm", "Black ice"];

const wet = (c: Ground, f: number): Ground => [c[0], mixc(c[1], [40, 48, 56], f)];

/** Where the showers fall: three cells, the same in every look. */
function showerCells(): (readonly [number, number, number])[] {
  return [
    [-0.38, -0.12, 0.3],
    [0.3, 0.2, 0.26],
    [0.1, -0.46, 0.22],
  ];
}

// Rain ------------------------------------------------------------------

function rainGround(x: number, y: number): Ground {
  const l = level(LK.wxrain, RAIN, "Light");
  return wet(underGround(underOf(), x, y), 0.06 + 0.06 * l);
}

function rainArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const l = level(LK.wxrain, RAIN, "Light");
  const showers = LK.wxfall === "Showers";
  const still: string[] = [];
  const cells = showers ? showerCells() : undefined;
  // A broad veil greys the whole view; showers darken the ground under their clouds only.
  if (!showers)
    still.push(
      `<rect x="${n1(frame.cx - 1.3 * frame.R)}" y="${n1(frame.cy - 1.2 * frame.R)}" width="${n1(2.6 * frame.R)}" height="${n1(1.9 * frame.R)}" fill="rgb(150,162,178)" opacity="${n2(0.1 + 0.06 * l)}"/>`,
    );
  if (cells)
    for (const [x, y, r] of cells) {
      const p = cam.project(x, y, 0);
      const top = p.y - 0.55 * frame.R * p.k;
      still.push(
        `<ellipse cx="${n1(p.x)}" cy="${n1(top)}" rx="${n1(r * frame.R * p.k)}" ry="${n1(0.35 * r * frame.R * p.k)}" fill="rgb(96,104,116)" opacity="0.55"/>`,
      );
    }
  const count = [90, 160, 260, 360][l]! * (frame.fine ? 1 : 0.5) * (showers ? 0.7 : 1);
  const live = streaks(frame, cam, {
    stream: "rainart",
    count,
    length: [0.05, 0.08, 0.12, 0.16][l]!,
    lean: [0.05, 0.12, 0.2, 0.35][l]!,
    lift: showers ? 0.3 : 0.4,
    width: [0.5, 0.7, 0.9, 1.1][l]!,
    colour: [196, 210, 226],
    opacity: [0.35, 0.45, 0.55, 0.65][l]!,
    seconds: [2.4, 1.6, 1, 0.7][l]!,
    dash: "8 12",
    ...(cells ? { cells } : {}),
  });
  return masked("wxRainEdge", frame, cam, still, live);
}

// Snow ------------------------------------------------------------------

function snowCover(x: number, y: number, deep: boolean, base: Ground): Ground {
  const n = vnoise(4 * x, 4 * y, SO + 2);
  const h = pointHash(x, y);
  const drift = deep ? 0.03 * Math.max(0, sin(3 * x + 1.2 * y + 0.5) * cos(2 * y)) : 0;
  const white: Rgb = mixc([218, 226, 236], [244, 246, 250], 0.6 * n + 0.3 * h);
  const cover = deep ? 1 : 0.55 + 0.4 * n;
  return [base[0] * (deep ? 0.3 : 0.7) + drift, mixc(base[1], white, cover)];
}

function trailCut(x: number, y: number): number {
  // A winding trail from one side to the other.
  return Math.abs(y - 0.16 * sin(3 * x + 0.6) - 0.05);
}

function snowGround(x: number, y: number): Ground {
  const deep = LK.depth === "Over 30 cm";
  let g = snowCover(x, y, deep, underGround("Grassland", x, y));
  if (LK.trail === "Broken" && trailCut(x, y) < 0.025) g = [g[0] - 0.004, mixc(g[1], [150, 156, 164], 0.55)];
  return g;
}

function trailPrints(frame: PainterFrame, cam: Camera): string[] {
  if (LK.trail !== "Broken") return [];
  const out: string[] = [];
  for (let i = 0; i < (frame.fine ? 40 : 16); i++) {
    const x = -0.9 + (1.8 * i) / (frame.fine ? 40 : 16);
    const y = 0.16 * sin(3 * x + 0.6) + 0.05 + (i % 2 ? 0.01 : -0.01);
    const p = cam.project(x, y, 0);
    out.push(
      `<ellipse cx="${n1(p.x)}" cy="${n1(p.y)}" rx="${n1(0.008 * frame.R * p.k)}" ry="${n1(0.004 * frame.R * p.k)}" fill="rgb(120,128,140)" opacity="0.60"/>`,
    );
  }
  return out;
}

function snowArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const l = level(LK.wxsnow, SNOWFALL, "Moderate");
  const still = [
    ...trailPrints(frame, cam),
    ...dots(frame, cam, "snowflakes", [60, 130, 240][l]! * (frame.fine ? 1 : 0.5), 0.006 + 0.002 * l, [250, 252, 255], 0.85, 0.7),
  ];
  const live = streaks(frame, cam, {
    stream: "snowfall",
    count: [30, 60, 110][l]!,
    length: 0.05,
    lean: 0.15,
    lift: 0.4,
    width: 2 + 0.5 * l,
    colour: [250, 252, 255],
    opacity: 0.7,
    seconds: 5 - l,
    dash: "1 19",
    round: true,
  });
  return masked("wxSnowEdge", frame, cam, still, live);
}

// Blizzard --------------------------------------------------------------

function blizzardGround(x: number, y: number): Ground {
  const deep = LK.depth !== "Under 30 cm";
  let g = snowCover(x, y, deep, underGround("Grassland", x, y));
  g = [g[0], mixc(g[1], [200, 208, 220], 0.3)];
  if (LK.trail === "Broken" && trailCut(x, y) < 0.025) g = [g[0] - 0.004, mixc(g[1], [140, 146, 156], 0.5)];
  return g;
}

function blizzardArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const deep = LK.depth !== "Under 30 cm";
  const veil = `<rect x="${n1(frame.cx - 1.3 * frame.R)}" y="${n1(frame.cy - 1.2 * frame.R)}" width="${n1(2.6 * frame.R)}" height="${n1(1.9 * frame.R)}" fill="rgb(222,228,236)" opacity="${deep ? "0.32" : "0.22"}"/>`;
  const live = streaks(frame, cam, {
    stream: "blizzard",
    count: frame.fine ? 220 : 110,
    length: 0.14,
    lean: 2.4,
    lift: 0.6,
    width: 0.9,
    colour: [248, 250, 255],
    opacity: 0.6,
    seconds: 0.9,
    dash: "10 10",
  });
  return masked("wxBlizzardEdge", frame, cam, [...trailPrints(frame, cam), veil], live);
}

// Whiteout --------------------------------------------------------------

function whiteoutGround(x: number, y: number): Ground {
  const g = snowCover(x, y, true, underGround("Grassland", x, y));
  const total = LK.wxwhite !== "Patches";
  const w = total ? 0.75 : 0.7 * (vnoise(2.2 * x, 2.2 * y, SO + 6) > 0.5 ? 1 : 0.15);
  return [g[0] * (total ? 0.3 : 1), mixc(g[1], [236, 238, 242], w)];
}

function whiteoutArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const total = LK.wxwhite !== "Patches";
  const still: string[] = [];
  if (total)
    still.push(
      `<rect x="${n1(frame.cx - 1.3 * frame.R)}" y="${n1(frame.cy - 1.3 * frame.R)}" width="${n1(2.6 * frame.R)}" height="${n1(2.2 * frame.R)}" fill="rgb(238,240,244)" opacity="0.62"/>`,
    );
  const live = streaks(frame, cam, {
    stream: "whiteoutlive",
    count: total ? 160 : 90,
    length: 0.2,
    lean: 3,
    lift: 0.3,
    width: 2.2,
    colour: [246, 248, 252],
    opacity: total ? 0.5 : 0.4,
    seconds: 1.6,
    dash: "14 6",
    round: true,
  });
  return masked("wxWhiteoutEdge", frame, cam, still, live);
}

// Sleet and hail --------------------------------------------------------

function hailGround(x: number, y: number): Ground {
  const l = level(LK.wxhail, HAIL, "Hail");
  const base = wet(underGround(underOf("Farmland"), x, y), 0.1);
  const n = vnoise(6 * x, 6 * y, SO + 4);
  return [base[0], mixc(base[1], [232, 236, 240], [0.1, 0.35, 0.6][l]! * (0.5 + n))];
}

function hailArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const l = level(LK.wxhail, HAIL, "Hail");
  const still = dots(
    frame,
    cam,
    "hailground",
    [40, 120, 90][l]! * (frame.fine ? 1 : 0.5),
    [0.003, 0.005, 0.009][l]!,
    [236, 240, 246],
    0.9,
    0,
  );
  const live = streaks(frame, cam, {
    stream: "hailart",
    count: [200, 140, 90][l]!,
    length: [0.09, 0.05, 0.04][l]!,
    lean: 0.1,
    lift: 0.4,
    width: [0.7, 2, 3.4][l]!,
    colour: l === 0 ? [200, 212, 226] : [240, 244, 250],
    opacity: 0.7,
    seconds: [1.4, 0.8, 0.6][l]!,
    dash: l === 0 ? "6 14" : "2 18",
    round: l > 0,
  });
  return masked("wxHailEdge", frame, cam, still, live);
}

// Freezing rain and ice -------------------------------------------------

const ROAD = 0.05;

function freezingGround(x: number, y: number): Ground {
  const l = level(LK.wxice, ICE, "Glaze");
  const onRoad = Math.abs(y - 0.12 * sin(2 * x)) < ROAD;
  if (onRoad) {
    const road: Rgb = l === 2 ? [46, 48, 54] : [96, 100, 108];
    const sheen = vnoise(8 * x, 3 * y, SO + 3);
    return [0.002, mixc(road, [200, 214, 228], l === 2 ? 0.12 * sheen : (0.3 + 0.2 * l) * sheen)];
  }
  const base = underGround("Farmland", x, y);
  return [base[0], mixc(base[1], [206, 216, 226], [0.25, 0.5, 0.08][l]!)];
}

function freezingArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const l = level(LK.wxice, ICE, "Glaze");
  const still: string[] = [];
  // Ice-laden trees along the road, bowed by the weight in an ice storm.
  const trees = frame.fine ? 14 : 8;
  for (let i = 0; i < trees; i++) {
    const x = -0.8 + (1.6 * i) / (trees - 1);
    const side = i % 2 ? 1 : -1;
    const y = 0.12 * sin(2 * x) + side * (ROAD + 0.06);
    const p = cam.project(x, y, 0);
    const k = frame.R * p.k;
    const bow = l === 1 ? 0.04 : 0.01;
    const xy = [p.x, p.y, p.x + bow * k, p.y - 0.09 * k, p.x + 2 * bow * k, p.y - 0.14 * k];
    still.push(`<polyline points="${pointsText(xy)}" fill="none" stroke="rgb(70,60,52)" stroke-width="${n1(Math.max(0.6, 0.01 * k))}"/>`);
    still.push(
      `<polyline points="${pointsText(xy)}" fill="none" stroke="rgb(226,236,246)" stroke-width="${n1(Math.max(0.4, (l === 1 ? 0.012 : 0.005) * k))}" opacity="0.80"/>`,
    );
  }
  const live = streaks(frame, cam, {
    stream: "freezeart",
    count: l === 2 ? 20 : 120,
    length: 0.1,
    lean: 0.05,
    lift: 0.6,
    width: 0.7,
    colour: [190, 206, 222],
    opacity: 0.5,
    seconds: 1.2,
    dash: "8 12",
  });
  // Black ice glints where the road catches the light.
  if (l === 2)
    for (let i = 0; i < 6; i++) {
      const x = -0.6 + 0.24 * i;
      const p = cam.project(x, 0.12 * sin(2 * x), 0);
      still.push(
        `<ellipse cx="${n1(p.x)}" cy="${n1(p.y)}" rx="${n1(0.03 * frame.R * p.k)}" ry="${n1(0.006 * frame.R * p.k)}" fill="rgb(180,196,214)" opacity="${n2(0.5)}"/>`,
      );
    }
  return masked("wxFreezeEdge", frame, cam, still, live);
}

export const FALLING: Readonly<Record<string, LandPainter>> = {
  rain: {
    ground: (x, y) => rainGround(x, y),
    props: () => underProps(underOf(), { Grassland: 110, Farmland: 20, Desert: 26 }),
    art: (f) => rainArt(f),
  },
  snow: { ground: (x, y) => snowGround(x, y), art: (f) => snowArt(f) },
  blizzard: { ground: (x, y) => blizzardGround(x, y), art: (f) => blizzardArt(f) },
  whiteout: { ground: (x, y) => whiteoutGround(x, y), art: (f) => whiteoutArt(f) },
  sleethail: {
    ground: (x, y) => hailGround(x, y),
    props: () => underProps(underOf("Farmland"), { Grassland: 90, Farmland: 18, Desert: 26 }),
    art: (f) => hailArt(f),
  },
  freezing: { ground: (x, y) => freezingGround(x, y), art: (f) => freezingArt(f) },
};
