// Weather that falls: rain, snow, blizzard, whiteout, sleet and hail, and
// freezing rain. Each lies over its ground and lets its fall move on the
// live layer.

import { LK, SO, clamp, mixc } from "../..";
import { n1, n2, pointsText } from "../format";
import { cos, hypot, sin } from "../math";
import { vnoise } from "../noise";
import type { LandPainter, PainterFrame, Rgb } from "../painterTypes";
import { pointHash } from "../cover/groundKit";
import {
  Camera,
  blurFilter,
  edgeFade,
  cloudPuffs,
  dots,
  fallGradient,
  groundEllipse,
  level,
  masked,
  seenAt,
  shaft,
  streaks,
  underGround,
  underOf,
  underProps,
  type Ground,
} from "./weatherKit";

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
  const coarse = frame.fine ? 1 : 0.5;
  // The cloud base, in pixels above the ground; heavier rain hangs lower and darker.
  const base = ((frame.fine ? 0.52 : 0.4) - 0.04 * l) * frame.R;
  const z = base / (frame.H * Math.max(0.2, cam.st));
  const lean = [0.05, 0.12, 0.2, 0.35][l]!;
  const under: Rgb = mixc([150, 156, 166], [74, 80, 92], l / 3);
  const tops: Rgb = mixc([206, 210, 216], [130, 136, 148], l / 3);
  const still: string[] = [blurFilter("wxRainBlur", 0.035 * frame.R), fallGradient("wxRainShaft", [150, 162, 180], 0.34 + 0.1 * l, 0.06)];
  const sky: string[] = [];
  const clouds: string[] = [];
  const cells = showers ? showerCells() : undefined;
  if (cells)
    for (const [x, y, r] of cells) {
      still.push(
        groundEllipse(cam, frame, x, y, 1.1 * r, r, `fill="rgb(24,28,36)" opacity="${n2(0.14 + 0.05 * l)}" filter="url(#wxRainBlur)"`),
      );
      sky.push(shaft(cam, frame, x, y, 1.5 * r, base, lean, "url(#wxRainShaft)", "wxRainBlur"));
      clouds.push(cloudPuffs(cam, frame, x, y, z, 1.25 * r, under, tops, "wxRainBlur"));
    }
  else {
    // A broad veil greys the whole view under a deck of cloud along the far side, with sheets of rain across it.
    still.push(
      `<rect x="${n1(frame.cx - 1.3 * frame.R)}" y="${n1(frame.cy - 1.2 * frame.R)}" width="${n1(2.6 * frame.R)}" height="${n1(1.9 * frame.R)}" fill="rgb(150,162,178)" opacity="${n2(0.1 + 0.06 * l)}"/>`,
    );
    for (let i = 0; i < 6; i++) {
      const [x, y] = seenAt(cam, -0.6 + 0.24 * i, -0.1 + 0.25 * sin(2.3 * i + 0.4));
      sky.push(shaft(cam, frame, x, y, 0.16 + 0.05 * sin(3.1 * i), base, lean, "url(#wxRainShaft)", "wxRainBlur"));
    }
    for (let i = 0; i < 7; i++) {
      const [x, y] = seenAt(cam, -0.9 + 0.3 * i, 0.5 + 0.14 * (i % 2));
      clouds.push(cloudPuffs(cam, frame, x, y, z, 0.36, under, tops, "wxRainBlur"));
    }
  }
  const fall = {
    count: [90, 160, 260, 360][l]! * coarse * (showers ? 0.7 : 1),
    length: [0.06, 0.09, 0.13, 0.17][l]!,
    lean,
    lift: base / frame.R - [0.06, 0.09, 0.13, 0.17][l]!,
    // Streaks thicken with the picture, so they read in a full picture as in a tile.
    width: [0.5, 0.7, 0.9, 1.1][l]! * Math.max(1, frame.R / 90),
    colour: [196, 210, 226] as Rgb,
    ...(cells ? { cells } : {}),
  };
  // The rain itself stands in the still picture; a second fall moves over it on the live layer.
  sky.push(...streaks(frame, cam, { ...fall, stream: "rainart", opacity: [0.4, 0.5, 0.6, 0.7][l]! }), ...clouds);
  const live = streaks(frame, cam, {
    ...fall,
    stream: "rainlive",
    count: 0.6 * fall.count,
    opacity: [0.35, 0.45, 0.55, 0.65][l]!,
    seconds: [2.4, 1.6, 1, 0.7][l]!,
    dash: "8 12",
  });
  return masked("wxRainEdge", frame, cam, still, live, sky);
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

/** Places across a snowfield, near to far, the same in every look: pines in a blizzard, marker poles in a whiteout. */
const LANDMARKS: readonly (readonly [across: number, far: number])[] = [
  [-0.52, -0.42],
  [0.34, -0.5],
  [-0.1, -0.16],
  [0.58, -0.04],
  [-0.64, 0.08],
  [0.12, 0.26],
  [-0.34, 0.4],
  [0.46, 0.5],
  [-0.02, 0.66],
];

/** A pine seen through driving snow, fainter the farther it stands; `snow` whitens its windward side. */
function snowPine(cam: Camera, frame: PainterFrame, x: number, y: number, size: number, o: number): string {
  const p = cam.project(x, y, 0);
  const h = size * frame.R * p.k;
  const w = 0.34 * h;
  const tree = pointsText([p.x, p.y - h, p.x + w, p.y - 0.1 * h, p.x - w, p.y - 0.1 * h]);
  const cap = pointsText([p.x, p.y - h, p.x - 0.5 * w, p.y - 0.55 * h, p.x - w, p.y - 0.12 * h, p.x - 0.2 * w, p.y - 0.3 * h]);
  return (
    `<g opacity="${n2(o)}"><rect x="${n1(p.x - 0.06 * w)}" y="${n1(p.y - 0.14 * h)}" width="${n1(Math.max(0.4, 0.12 * w))}" height="${n1(0.14 * h)}" fill="rgb(70,56,46)"/>` +
    `<polygon points="${tree}" fill="rgb(40,62,54)"/><polygon points="${cap}" fill="rgb(236,240,246)"/></g>`
  );
}

/** How far a point stands into the view, 0 nearest to 1 farthest. */
function depthOf(cam: Camera, x: number, y: number): number {
  return clamp((x * cam.sy + y * cam.cyaw + 1) / 2, 0, 1);
}

function blizzardArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const deep = LK.depth !== "Under 30 cm";
  // Snow in the air hides the far side more than the near: a haze thickening into the distance.
  const still = [
    fallGradient("wxBlizzardHaze", [228, 234, 242], deep ? 0.78 : 0.66, 0.12),
    ...trailPrints(frame, cam),
    `<rect x="${n1(frame.cx - 1.3 * frame.R)}" y="${n1(frame.cy - 1.2 * frame.R)}" width="${n1(2.6 * frame.R)}" height="${n1(2 * frame.R)}" fill="url(#wxBlizzardHaze)"/>`,
  ];
  const sky: string[] = [];
  const pines = LANDMARKS.map(([a, f]) => seenAt(cam, a, f)).sort((p, q) => depthOf(cam, q[0], q[1]) - depthOf(cam, p[0], p[1]));
  for (const [x, y] of pines)
    sky.push(
      snowPine(
        cam,
        frame,
        x,
        y,
        frame.fine ? (deep ? 0.2 : 0.24) : deep ? 0.13 : 0.16,
        0.9 * (1 - 0.85 * depthOf(cam, x, y)) * edgeFade(hypot(x, y)),
      ),
    );
  // A tile has little sky above its ground: the drive keeps lower and shorter there.
  const drive = {
    length: frame.fine ? 0.08 : 0.06,
    lean: 4,
    lift: frame.fine ? 0.45 : 0.25,
    colour: [248, 250, 255] as Rgb,
    width: 0.9 * Math.max(1, frame.R / 90),
  };
  // The snow driven on the wind, still in the picture and moving on the live layer.
  sky.push(...streaks(frame, cam, { ...drive, stream: "blizzard", count: frame.fine ? 260 : 120, opacity: 0.7 }));
  const live = streaks(frame, cam, {
    ...drive,
    stream: "blizzard live",
    count: frame.fine ? 160 : 70,
    opacity: 0.6,
    seconds: 0.9,
    dash: "10 10",
  });
  return masked("wxBlizzardEdge", frame, cam, still, live, sky);
}

// Whiteout --------------------------------------------------------------

function whiteoutGround(x: number, y: number): Ground {
  const g = snowCover(x, y, true, underGround("Grassland", x, y));
  const total = LK.wxwhite !== "Patches";
  const w = total ? 0.75 : 0.7 * (vnoise(2.2 * x, 2.2 * y, SO + 6) > 0.5 ? 1 : 0.15);
  return [g[0] * (total ? 0.3 : 1), mixc(g[1], [236, 238, 242], w)];
}

/** A marker pole, its tip red, a ghost in the white. */
function markerPole(cam: Camera, frame: PainterFrame, x: number, y: number, o: number): string {
  const p = cam.project(x, y, 0);
  const h = 0.12 * frame.R * p.k;
  const w = Math.max(0.4, 0.012 * frame.R * p.k);
  return (
    `<g opacity="${n2(o)}"><path d="M${n1(p.x)} ${n1(p.y)}L${n1(p.x)} ${n1(p.y - h)}" stroke="rgb(70,72,80)" stroke-width="${n1(w)}"/>` +
    `<path d="M${n1(p.x)} ${n1(p.y - 0.75 * h)}L${n1(p.x)} ${n1(p.y - h)}" stroke="rgb(196,70,52)" stroke-width="${n1(w)}"/></g>`
  );
}

function whiteoutArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const total = LK.wxwhite !== "Patches";
  const still: string[] = [blurFilter("wxWhiteBlur", 0.08 * frame.R)];
  const sky: string[] = [];
  if (!total)
    // Patches of white-out drifting over a snowfield that shows between them.
    for (let i = 0; i < 6; i++) {
      const [x, y] = seenAt(cam, -0.6 + 0.24 * i, 0.45 * sin(2.7 * i + 1));
      still.push(groundEllipse(cam, frame, x, y, 0.3, 0.22, `fill="rgb(246,247,250)" opacity="0.85" filter="url(#wxWhiteBlur)"`, 0.15));
    }
  // In a total white-out the ground and the sky go one flat white.
  if (total)
    sky.push(
      groundEllipse(cam, frame, 0, 0, 1, 0.72, `fill="rgb(240,242,246)" opacity="0.84" filter="url(#wxWhiteBlur)"`, 0.2),
      groundEllipse(
        cam,
        frame,
        0,
        0.1,
        0.75,
        0.55,
        `fill="rgb(248,249,251)" opacity="0.60" filter="url(#wxWhiteBlur)"`,
        frame.fine ? 0.7 : 0.4,
      ),
    );
  // Only a line of marker poles shows, the nearest faint and the rest gone within a few paces.
  for (const [a, f] of LANDMARKS) {
    const [x, y] = seenAt(cam, a, f);
    const near = 1 - depthOf(cam, x, y);
    sky.push(markerPole(cam, frame, x, y, (total ? 0.5 * near * near : 0.9 * near) * edgeFade(hypot(x, y))));
  }
  const blow = {
    length: frame.fine ? 0.2 : 0.1,
    lean: 3,
    lift: frame.fine ? 0.3 : 0.15,
    colour: [222, 228, 238] as Rgb,
    width: 2.2 * Math.max(1, frame.R / 110),
    round: true,
  };
  still.push(...streaks(frame, cam, { ...blow, stream: "whiteout", count: total ? 90 : 60, opacity: total ? 0.35 : 0.3 }));
  const live = streaks(frame, cam, {
    ...blow,
    stream: "whiteoutlive",
    colour: [246, 248, 252],
    count: total ? 160 : 90,
    opacity: total ? 0.5 : 0.4,
    seconds: 1.6,
    dash: "14 6",
  });
  return masked("wxWhiteoutEdge", frame, cam, still, live, sky);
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
