// Storms: thunderstorms with their lightning, a hurricane's spiral round its
// eye, a tornado's funnel over the fields, and a wall of blowing sand.

import { LK, SO, mixc } from "../..";
import { n1, n2, pointsText } from "../format";
import { TAU, cos, sin } from "../math";
import { vnoise } from "../noise";
import type { LandPainter, PainterFrame, Rgb } from "../painterTypes";
import {
  Camera,
  blurFilter,
  cloudPuffs,
  fallGradient,
  groundEllipse,
  level,
  liveStyle,
  masked,
  seenAt,
  stream,
  streaks,
  underGround,
  underOf,
  type Ground,
} from "./weatherKit";

const CELLS = ["Single cell", "Cluster", "Supercell"];
const CATEGORY = ["1", "2", "3", "4", "5"];
const EF = ["EF0", "EF1", "EF2", "EF3", "EF4", "EF5"];
const FUNNEL = ["Rope", "Cone", "Wedge"];
const DUST = ["Blowing dust", "Dust storm", "Haboob"];

/** A jagged bolt from a cloud base to the ground, flashing on the live layer. */
function bolt(g: () => number, x0: number, y0: number, x1: number, y1: number, width: number, seconds: number): string {
  const xy: number[] = [x0, y0];
  const steps = 6;
  for (let i = 1; i < steps; i++) {
    const t = i / steps;
    xy.push(x0 + (x1 - x0) * t + (g() - 0.5) * 0.25 * Math.abs(y1 - y0), y0 + (y1 - y0) * t);
  }
  xy.push(x1, y1);
  return `<polyline points="${pointsText(xy)}" fill="none" stroke="rgb(250,248,220)" stroke-width="${n1(width)}" style="${liveStyle("flash", seconds)}"/>`;
}

// Thunderstorm ----------------------------------------------------------

function thunderGround(x: number, y: number): Ground {
  const g = underGround(underOf(), x, y);
  return [g[0], mixc(g[1], [30, 34, 44], 0.3)];
}

function thunderArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const c = level(LK.wxtstorm, CELLS, "Single cell");
  const constant = LK.lightning === "Constant";
  const g = stream("thunder");
  const cells: [number, number, number][] =
    c === 0
      ? [[0, 0, 0.34]]
      : c === 1
        ? [
            [-0.35, 0, 0.26],
            [0.3, -0.15, 0.24],
            [0.1, 0.3, 0.22],
          ]
        : [[0, 0, 0.5]];
  const still: string[] = [blurFilter("wxCloudBlur", 0.03 * frame.R)];
  const live: string[] = [];
  const rain: [number, number, number][] = [];
  const sky: string[] = [];
  for (const [x, y, r] of cells) {
    const base = 0.9 + 0.15 * c;
    if (c === 2) sky.push(cloudPuffs(cam, frame, x, y, base + 0.35, r * 1.6, [150, 154, 164], [206, 208, 214], "wxCloudBlur"));
    sky.push(cloudPuffs(cam, frame, x, y, base, r * 1.5, [84, 88, 100], [170, 174, 184], "wxCloudBlur"));
    // The cloud's shadow on the ground.
    still.push(groundEllipse(cam, frame, x, y, r, 0.8 * r, `fill="rgb(20,24,30)" opacity="0.25" filter="url(#wxCloudBlur)"`));
    rain.push([x, y, r * 0.8]);
    const bolts = (constant ? 3 : 1) + (c === 2 ? 1 : 0);
    for (let b = 0; b < bolts; b++) {
      const bx = x + (g() - 0.5) * r;
      const by = y + (g() - 0.5) * r;
      const top = cam.project(bx, by, base);
      const foot = cam.project(bx + (g() - 0.5) * 0.1, by, 0);
      live.push(bolt(g, top.x, top.y, foot.x, foot.y, Math.max(1, 0.008 * frame.R), constant ? 1.2 + 0.4 * b : 4 + 1.3 * b));
    }
  }
  live.push(
    ...streaks(frame, cam, {
      stream: "thunderrain",
      count: (frame.fine ? 120 : 60) * (1 + 0.4 * c),
      length: 0.14,
      lean: 0.15,
      lift: 0.4,
      width: 0.8,
      colour: [170, 180, 196],
      opacity: 0.5,
      seconds: 0.8,
      dash: "10 10",
      cells: rain,
    }),
  );
  return masked("wxThunderEdge", frame, cam, still, live, sky);
}

// Hurricane -------------------------------------------------------------

function hurricaneGround(x: number, y: number): Ground {
  const g = underGround(underOf("Sea"), x, y);
  return [g[0], mixc(g[1], [40, 48, 60], 0.25)];
}

function hurricaneArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const cat = level(LK.wxcat, CATEGORY, "3");
  const eye = 0.1 - 0.012 * cat;
  const arms = 3 + Math.floor(cat / 2);
  const tight = 2.2 + 0.5 * cat;
  const still: string[] = [blurFilter("wxCloudBlur", 0.02 * frame.R)];
  const live: string[] = [];
  const z = 0.12;
  for (let a = 0; a < arms; a++) {
    const xy: number[] = [];
    const a0 = (TAU * a) / arms;
    for (let i = 0; i <= 40; i++) {
      const t = i / 40;
      const r = eye + t * 0.85;
      const th = a0 + tight * t * 2.2;
      const p = cam.project(r * cos(th), r * sin(th), z);
      xy.push(p.x, p.y);
    }
    // Soft cloud bands as three strokes, wide and faint to narrow and bright (a blurred stroke costs far more to draw).
    const w = (0.06 + 0.01 * cat) * frame.R;
    for (const [f, o] of [
      [1.7, "0.22"],
      [1, "0.36"],
      [0.45, "0.50"],
    ] as const)
      still.push(
        `<polyline points="${pointsText(xy)}" fill="none" stroke="rgb(226,230,236)" stroke-width="${n1(f * w)}" stroke-linecap="round" opacity="${o}"/>`,
      );
    live.push(
      `<polyline points="${pointsText(xy)}" fill="none" stroke="rgb(246,248,250)" stroke-width="${n1(0.012 * frame.R)}" stroke-dasharray="12 8" opacity="0.50" style="${liveStyle("flow", 3.2 - 0.4 * cat)}"/>`,
    );
  }
  // The eye wall and the clear eye.
  still.push(
    groundEllipse(cam, frame, 0, 0, eye + 0.08, eye + 0.08, `fill="rgb(236,238,242)" opacity="0.75" filter="url(#wxCloudBlur)"`, z),
  );
  still.push(groundEllipse(cam, frame, 0, 0, eye, eye, `fill="rgb(40,60,80)" opacity="0.70"`, z));
  const eyeP = cam.project(0, 0, z);
  // Lightning in the eye wall, more often the stronger the storm.
  const flashes = stream("hurricaneflash");
  for (let i = 0; i <= cat; i++) {
    const a = TAU * flashes();
    const r = eye + 0.1 + 0.2 * flashes();
    const p = cam.project(r * cos(a), r * sin(a), z);
    live.push(
      `<path d="M${n1(p.x)} ${n1(p.y)}l4.0 6.0l-3 1l4 7" fill="none" stroke="rgb(250,246,210)" stroke-width="1.2" style="${liveStyle("flash", 3 + i)}"/>`,
    );
  }
  still.push(`<circle cx="${n1(eyeP.x)}" cy="${n1(eyeP.y)}" r="${n1(Math.max(0.8, 0.01 * frame.R))}" fill="rgb(30,40,52)"/>`);
  return masked("wxHurricaneEdge", frame, cam, still, live);
}

// Tornado ---------------------------------------------------------------

function tornadoGround(x: number, y: number): Ground {
  const g = underGround("Farmland", x, y);
  const ef = level(LK.wxef, EF, "EF2");
  // A scar of torn ground along the track, wider for stronger tornadoes.
  const track = Math.abs(y + 0.3 * x - 0.05 * sin(5 * x));
  const scar = x < 0 && track < 0.015 + 0.01 * ef ? 0.5 + 0.08 * ef : 0;
  return [g[0], mixc(mixc(g[1], [70, 72, 76], 0.2), [110, 90, 66], scar)];
}

function tornadoArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const ef = level(LK.wxef, EF, "EF2");
  const shape = level(LK.wxfunnel, FUNNEL, "Cone");
  const foot = cam.project(0, 0, 0);
  const k = frame.R * foot.k;
  const height = 0.75 * k;
  const baseW = [0.02, 0.06, 0.2][shape]! * k * (0.8 + 0.08 * ef);
  const topW = [0.12, 0.3, 0.42][shape]! * k;
  const still: string[] = [blurFilter("wxCloudBlur", 0.03 * frame.R)];
  const sky: string[] = [];
  const bend = shape === 0 ? 0.12 * k : 0.03 * k;
  const xy: number[] = [];
  const N = 12;
  for (let i = 0; i <= N; i++) {
    const t = i / N;
    const w = baseW + (topW - baseW) * t * t;
    xy.push(foot.x + bend * sin(3 * t) - w / 2, foot.y - height * t);
  }
  for (let i = N; i >= 0; i--) {
    const t = i / N;
    const w = baseW + (topW - baseW) * t * t;
    xy.push(foot.x + bend * sin(3 * t) + w / 2, foot.y - height * t);
  }
  sky.push(`<polygon points="${pointsText(xy)}" fill="rgb(138,134,130)" opacity="0.90"/>`);
  sky.push(
    cloudPuffs(cam, frame, 0, 0, height / (frame.H * foot.k * Math.max(0.2, cam.st)), 0.9, [96, 100, 110], [150, 154, 162], "wxCloudBlur"),
  );
  const live: string[] = [];
  for (let i = 1; i < 6; i++) {
    const t = i / 6;
    const w = baseW + (topW - baseW) * t * t;
    const y = foot.y - height * t;
    const x = foot.x + bend * sin(3 * t);
    live.push(
      `<path d="M${n1(x - w / 2)} ${n1(y)}q${n1(w / 2)} ${n1(0.02 * k)} ${n1(w)} 0" fill="none" stroke="rgb(150,150,154)" stroke-width="${n1(Math.max(0.6, 0.006 * k))}" stroke-dasharray="6 6" style="${liveStyle("flow", 1.2 - 0.12 * ef)}"/>`,
    );
  }
  // Debris whirled up round the foot.
  const g = stream("tornadodebris");
  for (let i = 0; i < 6 + 8 * ef; i++) {
    const a = TAU * g();
    const r = (0.5 + g()) * (baseW + 0.04 * k);
    const up = g() * 0.3 * k;
    still.push(
      `<circle cx="${n1(foot.x + r * cos(a))}" cy="${n1(foot.y - up + 0.3 * r * sin(a))}" r="${n1(Math.max(0.5, (0.003 + 0.003 * g()) * k))}" fill="rgb(84,70,56)" opacity="0.80"/>`,
    );
  }
  still.push(
    `<ellipse cx="${n1(foot.x)}" cy="${n1(foot.y)}" rx="${n1(baseW + 0.05 * k)}" ry="${n1(0.025 * k)}" fill="rgb(120,104,84)" opacity="${n2(0.3 + 0.05 * ef)}" filter="url(#wxCloudBlur)"/>`,
  );
  return masked("wxTornadoEdge", frame, cam, still, live, sky);
}

// Sandstorm -------------------------------------------------------------

function sandstormGround(x: number, y: number): Ground {
  const d = level(LK.wxdust, DUST, "Haboob");
  const ripple = sin(40 * (x * 0.9 + y * 0.4) + 2 * vnoise(3 * x, 3 * y, SO));
  const g = underGround("Desert", x, y);
  return [0.004 * ripple, mixc(g[1], [176, 140, 96], 0.15 + 0.12 * d)];
}

/** The haboob: a wall of dust rolling in over the far side, billowing at its top, dark at its foot. */
function dustWall(frame: PainterFrame, cam: Camera): string[] {
  const g = stream("sandstorm wall");
  const steps = frame.fine ? 22 : 12;
  const tall = (frame.fine ? 0.95 : 0.7) * frame.R;
  const foot: { x: number; y: number; k: number }[] = [];
  const top: number[] = [];
  for (let i = 0; i <= steps; i++) {
    const a = -1 + (2 * i) / steps;
    // The front bows towards the viewer and falls away at its ends.
    const [x, y] = seenAt(cam, 0.95 * a, 0.3 * a * a - 0.02 + 0.05 * sin(4.2 * a + 1));
    const p = cam.project(x, y, 0);
    foot.push(p);
    top.push(p.y - tall * p.k * (0.3 + 0.7 * Math.sqrt(Math.max(0, 1 - a * a))) * (0.8 + 0.3 * g()));
  }
  const out: string[] = [];
  const face: number[] = [];
  for (let i = 0; i <= steps; i++) face.push(foot[i]!.x, foot[i]!.y);
  for (let i = steps; i >= 0; i--) face.push(foot[i]!.x, top[i]!);
  out.push(`<polygon points="${pointsText(face)}" fill="url(#wxDustFace)" filter="url(#wxDustBlur)"/>`);
  // Billows: big lit heads along the top, smaller shaded ones down the face, a dark roll at the foot.
  for (let i = 0; i <= steps; i++) {
    const p = foot[i]!;
    const k = frame.R * p.k;
    const h = p.y - top[i]!;
    const r = (0.11 + 0.07 * g()) * k * Math.min(1, (1.2 * h) / (0.7 * tall));
    out.push(
      `<circle cx="${n1(p.x)}" cy="${n1(top[i]! + 0.6 * r)}" r="${n1(r)}" fill="rgb(206,160,108)" opacity="0.90" filter="url(#wxDustBlur)"/>`,
      `<circle cx="${n1(p.x - 0.3 * r)}" cy="${n1(top[i]! + 0.3 * r)}" r="${n1(0.55 * r)}" fill="rgb(230,192,140)" opacity="0.70" filter="url(#wxDustBlur)"/>`,
      `<circle cx="${n1(p.x + 0.5 * r)}" cy="${n1(p.y - (0.35 + 0.25 * g()) * h)}" r="${n1(0.8 * r)}" fill="rgb(168,118,72)" opacity="0.55" filter="url(#wxDustBlur)"/>`,
      `<ellipse cx="${n1(p.x)}" cy="${n1(p.y - 0.05 * k)}" rx="${n1(1.4 * r)}" ry="${n1(0.6 * r)}" fill="rgb(120,80,48)" opacity="0.60" filter="url(#wxDustBlur)"/>`,
    );
  }
  return out;
}

function sandstormArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const d = level(LK.wxdust, DUST, "Haboob");
  const still: string[] = [blurFilter("wxDustBlur", 0.03 * frame.R), fallGradient("wxDustFace", [150, 104, 62], 0.75, 0.95)];
  const veil = [0.12, 0.3, 0.22][d]!;
  still.push(
    `<rect x="${n1(frame.cx - 1.3 * frame.R)}" y="${n1(frame.cy - 1.1 * frame.R)}" width="${n1(2.6 * frame.R)}" height="${n1(1.8 * frame.R)}" fill="rgb(196,156,108)" opacity="${n2(veil)}"/>`,
  );
  const sky: string[] = [];
  // The shadow the wall throws ahead of it, and the wall itself.
  if (d === 2) {
    const [x, y] = seenAt(cam, 0, 0.45);
    still.push(groundEllipse(cam, frame, x, y, 1.2, 0.5, `fill="rgb(70,46,28)" opacity="0.35" filter="url(#wxDustBlur)"`));
    sky.push(...dustWall(frame, cam));
  } else if (d === 1) {
    // A dust storm fills the air in a low brown layer over the whole view.
    for (let i = 0; i < 5; i++) {
      const [x, y] = seenAt(cam, -0.6 + 0.3 * i, 0.1 * sin(3 * i));
      sky.push(groundEllipse(cam, frame, x, y, 0.45, 0.6, `fill="rgb(184,138,90)" opacity="0.45" filter="url(#wxDustBlur)"`, 0.35));
    }
  }
  const blow = {
    length: [0.1, 0.12, 0.1][d]!,
    lean: 5,
    lift: [0.08, 0.25, 0.3][d]!,
    width: 1.2 * Math.max(1, frame.R / 100),
    colour: [214, 180, 130] as Rgb,
    cells: d === 2 ? [[0, -0.3, 0.65] as const] : undefined,
  };
  const { cells, ...rest } = blow;
  const spread = cells ? { ...rest, cells } : rest;
  // Sand streaming ahead of the storm on the wind, in the picture and moving on the live layer.
  still.push(
    ...streaks(frame, cam, { ...spread, stream: "sandstorm streams", count: [60, 120, 90][d]! * (frame.fine ? 1 : 0.5), opacity: 0.55 }),
  );
  const live = streaks(frame, cam, {
    ...spread,
    stream: "sandstorm",
    count: [50, 100, 140][d]! * (frame.fine ? 1 : 0.5),
    opacity: 0.45,
    seconds: [2, 1.4, 1][d]!,
    dash: "14 6",
  });
  return masked("wxSandEdge", frame, cam, still, live, sky);
}

export const STORMS: Readonly<Record<string, LandPainter>> = {
  thunderstorm: { ground: (x, y) => thunderGround(x, y), art: (f) => thunderArt(f) },
  hurricane: { ground: (x, y) => hurricaneGround(x, y), art: (f) => hurricaneArt(f) },
  tornado: { ground: (x, y) => tornadoGround(x, y), art: (f) => tornadoArt(f) },
  sandstorm: { ground: (x, y) => sandstormGround(x, y), art: (f) => sandstormArt(f) },
};
