// Small bodies, belts, rings and fields: lumpy rocks in their surface
// colour with craters, comets with their comas and tails, and belts of
// rocks and dust scattered round their host by the four field sliders.

import { fieldDefaults, mixc, rngOf, seedOf, state, type SpaceKit } from "../..";
import { n1, n2, pointsText, rgb } from "../format";
import { TAU, cos, hypot, sin } from "../math";
import type { Rgb, SpaceFrame } from "../painterTypes";

export const SMALL_KINDS: readonly string[] = [
  "dust",
  "meteors",
  "rubble",
  "contact",
  "moonlet",
  "binpair",
  "metal",
  "icy",
  "comet",
  "dormant",
  "sungrazer",
  "centaur",
];
export const BELT_KINDS: readonly string[] = [
  "finedebris",
  "sparse",
  "dense",
  "boulder",
  "icefield",
  "collision",
  "ring",
  "belt",
  "trojans",
  "kuiper",
  "debrisdisc",
  "oort",
];

export const BSURF: Readonly<Record<string, Rgb>> = {
  Dark: [72, 68, 64],
  Rock: [138, 128, 116],
  Metal: [112, 116, 128],
  Ice: [198, 212, 230],
  Red: [168, 112, 92],
};

/** Surfaces of the kinds that have no surface choice. */
const OWN_SURFACE: Readonly<Record<string, string>> = {
  metal: "Metal",
  icy: "Ice",
  comet: "Dark",
  sungrazer: "Dark",
  dust: "Rock",
  meteors: "Rock",
};

type Look = Readonly<Record<string, unknown>>;

function surfaceOf(kind: string, lk: Look): Rgb {
  const s = typeof lk.bsurf === "string" ? lk.bsurf : (OWN_SURFACE[kind] ?? "Rock");
  return BSURF[s] ?? BSURF.Rock!;
}

/** A lumpy rock outline round (cx, cy), radius r, stretched by `long`, roughened by `rough`, as points text. */
function rock(g: () => number, cx: number, cy: number, r: number, long: number, rough: number, turn: number): string {
  const n = 22;
  const h = [g(), g(), g(), g()].map((v) => TAU * v);
  const xy: number[] = [];
  for (let i = 0; i < n; i++) {
    const t = (TAU * i) / n;
    const k = 1 + rough * (0.12 * sin(2 * t + h[0]!) + 0.08 * sin(3 * t + h[1]!) + 0.05 * sin(5 * t + h[2]!) + 0.04 * sin(7 * t + h[3]!));
    const x = r * k * long * cos(t);
    const y = r * k * sin(t);
    xy.push(cx + x * cos(turn) - y * sin(turn), cy + x * sin(turn) + y * cos(turn));
  }
  return pointsText(xy);
}

function lit(id: string): string {
  return `<radialGradient id="${id}blit" cx="0.32" cy="0.3" r="0.85"><stop offset="0" stop-color="white" stop-opacity="0.30"/><stop offset="0.45" stop-color="white" stop-opacity="0.00"/><stop offset="1" stop-color="black" stop-opacity="0.70"/></radialGradient>`;
}

/** A small body with its lit side, its craters and its shading. */
function body(
  id: string,
  g: () => number,
  cx: number,
  cy: number,
  r: number,
  long: number,
  rough: number,
  turn: number,
  c: Rgb,
  craters: number,
): string {
  const outline = rock(g, cx, cy, r, long, rough, turn);
  const out = [`<polygon points="${outline}" fill="${rgb(c)}"/>`];
  for (let i = 0; i < craters; i++) {
    const a = TAU * g();
    const d = 0.7 * Math.sqrt(g());
    const s = r * (0.06 + 0.12 * g());
    out.push(
      `<ellipse cx="${n1(cx + d * r * long * cos(a) * cos(turn) - d * r * sin(a) * sin(turn))}" cy="${n1(cy + d * r * long * cos(a) * sin(turn) + d * r * sin(a) * cos(turn))}" rx="${n1(s)}" ry="${n1(0.8 * s)}" fill="${rgb(mixc(c, [0, 0, 0], 0.35))}" opacity="0.70"/>`,
    );
  }
  out.push(`<polygon points="${outline}" fill="url(#${id}blit)"/>`);
  return out.join("");
}

function tail(id: string, cx: number, cy: number, r: number, length: number, bright: number): string {
  // Tails point away from a sun off to the upper left: a curved dust tail and a straight blue ion tail.
  const dx = length;
  const dy = 0.45 * length;
  return [
    `<defs><linearGradient id="${id}btail" x1="0" y1="0" x2="1" y2="0.45"><stop offset="0" stop-color="rgb(250,244,226)" stop-opacity="${n2(Math.min(0.95, 0.8 * bright))}"/><stop offset="1" stop-color="rgb(250,244,226)" stop-opacity="0.00"/></linearGradient></defs>`,
    `<path d="M${n1(cx)} ${n1(cy - r)}Q${n1(cx + 0.5 * dx)} ${n1(cy + 0.2 * dy)} ${n1(cx + dx)} ${n1(cy + 1.3 * dy)}L${n1(cx + dx * 0.9)} ${n1(cy + 1.8 * dy)}Q${n1(cx + 0.4 * dx)} ${n1(cy + 0.7 * dy)} ${n1(cx)} ${n1(cy + r)}Z" fill="url(#${id}btail)"/>`,
    `<path d="M${n1(cx)} ${n1(cy)}L${n1(cx + 1.1 * dx)} ${n1(cy + dy)}" stroke="rgb(150,190,255)" stroke-width="${n1(Math.max(0.8, 0.3 * r))}" opacity="${n2(0.5 * bright)}"/>`,
  ].join("");
}

function coma(id: string, cx: number, cy: number, r: number, bright: number): string {
  return `<defs><radialGradient id="${id}bcoma"><stop offset="0" stop-color="rgb(240,250,255)" stop-opacity="${n2(Math.min(0.95, 0.9 * bright))}"/><stop offset="1" stop-color="rgb(160,220,230)" stop-opacity="0.00"/></radialGradient></defs><circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(r)}" fill="url(#${id}bcoma)"/>`;
}

function blurFilter(id: string, d: number): string {
  return `<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="${n1(d)}"/></filter>`;
}

/** A cloud of dust: soft lumps of haze, densest in the middle, with grains glinting through it. */
function dustCloud(id: string, frame: SpaceFrame, g: () => number, c: Rgb): string {
  const { cx, cy, R } = frame;
  const haze = mixc(c, [210, 180, 150], 0.4);
  const out = [`<defs>${blurFilter(`${id}bhaze`, 0.09 * R)}</defs>`];
  const lumps = frame.fine ? 16 : 9;
  for (let i = 0; i < lumps; i++) {
    const a = TAU * g();
    const r = 0.55 * Math.sqrt(g());
    const size = (0.16 + 0.14 * g()) * R;
    out.push(
      `<ellipse cx="${n1(cx + r * R * cos(a))}" cy="${n1(cy + 0.6 * r * R * sin(a))}" rx="${n1(size)}" ry="${n1(0.7 * size)}" fill="${rgb(mixc(haze, [0, 0, 0], 0.3 * g()))}" opacity="${n2(0.28 + 0.2 * g())}" filter="url(#${id}bhaze)"/>`,
    );
  }
  const grains = frame.fine ? 160 : 60;
  for (let i = 0; i < grains; i++) {
    // Two draws summed: grains gather towards the middle of the cloud.
    const x = cx + (g() + g() - 1) * 0.8 * R;
    const y = cy + (g() + g() - 1) * 0.5 * R;
    out.push(
      `<circle cx="${n1(x)}" cy="${n1(y)}" r="${n1(Math.max(frame.fine ? 0.4 : 0.35, (0.004 + 0.008 * g()) * R))}" fill="${rgb(mixc(c, [236, 226, 206], 0.4 + 0.6 * g()))}" opacity="${n2(0.45 + 0.5 * g())}"/>`,
    );
  }
  return out.join("");
}

/** A meteoroid stream: a faint band along the orbit it shares, and grains streaking along it. */
function meteorStream(id: string, frame: SpaceFrame, g: () => number, c: Rgb): string {
  const { cx, cy, R } = frame;
  // The band runs along a gentle arc across the frame, from lower right to upper left.
  const at = (t: number): [number, number] => [cx + (t - 0.5) * 2.2 * R, cy - (t - 0.5) * 0.8 * R + 0.35 * R * (t - 0.5) * (t - 0.5)];
  const band: number[] = [];
  for (let i = 0; i <= 16; i++) band.push(...at(i / 16));
  const pale = mixc(c, [230, 220, 200], 0.6);
  const out = [
    `<defs>${blurFilter(`${id}bhaze`, 0.05 * R)}</defs>`,
    `<polyline points="${pointsText(band)}" fill="none" stroke="${rgb(pale)}" stroke-width="${n1(0.16 * R)}" stroke-linecap="round" opacity="${frame.fine ? "0.22" : "0.32"}" filter="url(#${id}bhaze)"/>`,
  ];
  const n = frame.fine ? 90 : 34;
  for (let i = 0; i < n; i++) {
    const t = g();
    const [x, y] = at(t);
    const [x2, y2] = at(t + 0.01);
    const len = hypot(x2 - x, y2 - y) || 1;
    const ux = (x2 - x) / len;
    const uy = (y2 - y) / len;
    const off = (g() + g() - 1) * 0.08 * R;
    const px = x - uy * off;
    const py = y + ux * off;
    const streak = (0.03 + 0.07 * g()) * R;
    const bright = 0.45 + 0.5 * g();
    out.push(
      `<line x1="${n1(px)}" y1="${n1(py)}" x2="${n1(px - ux * streak)}" y2="${n1(py - uy * streak)}" stroke="${rgb(pale)}" stroke-width="${n1(Math.max(frame.fine ? 0.3 : 0.45, 0.006 * R))}" stroke-linecap="round" opacity="${n2(0.5 * bright)}"/>`,
      `<circle cx="${n1(px)}" cy="${n1(py)}" r="${n1(Math.max(0.35, (0.005 + 0.007 * g()) * R))}" fill="${rgb(mixc(c, [250, 246, 236], 0.7))}" opacity="${n2(bright)}"/>`,
    );
  }
  return out.join("");
}

function smallArt(kind: string, frame: SpaceFrame, lk: Look, sd: number): string {
  const { cx, cy, R, id } = frame;
  const g = rngOf(seedOf(`${kind}body`, sd));
  const c = surfaceOf(kind, lk);
  const craters = lk.craters === "Many" ? 14 : lk.craters === "Few" ? 5 : 3;
  const shape = typeof lk.shape === "string" ? lk.shape : "Rubble";
  const long = shape === "Long" ? 1.9 : shape === "Round" ? 1.05 : 1.3;
  const rough = shape === "Round" ? 0.4 : shape === "Rubble" ? 1.6 : 1;
  const turn = frame.yaw;
  const out = [`<defs>${lit(id)}</defs>`];
  const r = 0.32 * R;
  switch (kind) {
    case "dust":
      out.push(dustCloud(id, frame, g, c));
      break;
    case "meteors":
      out.push(meteorStream(id, frame, g, c));
      break;
    case "contact":
      out.push(body(id, g, cx - 0.55 * r * cos(turn), cy - 0.55 * r * sin(turn), 0.7 * r, 1.1, rough, turn, c, craters));
      out.push(body(id, g, cx + 0.5 * r * cos(turn), cy + 0.5 * r * sin(turn), 0.55 * r, 1.1, rough, turn, c, craters));
      break;
    case "moonlet":
    case "binpair": {
      const second = kind === "binpair" ? 0.8 : 0.28;
      const a = turn + 0.6;
      out.push(
        `<ellipse cx="${n1(cx)}" cy="${n1(cy)}" rx="${n1(2.2 * r)}" ry="${n1(0.7 * r)}" fill="none" stroke="rgb(200,200,210)" stroke-width="0.8" stroke-dasharray="3 5" opacity="0.24"/>`,
      );
      out.push(body(id, g, cx - (kind === "binpair" ? r : 0), cy, (kind === "binpair" ? 0.6 : 0.9) * r, long, rough, turn, c, craters));
      out.push(
        body(
          id,
          g,
          cx + 2.2 * r * cos(a),
          cy + 0.7 * r * sin(a),
          second * (kind === "binpair" ? 0.6 : 1) * r,
          1.1,
          rough,
          turn,
          c,
          craters,
        ),
      );
      break;
    }
    case "comet":
    case "dormant":
    case "sungrazer":
    case "centaur": {
      const t = lk.tail;
      const active = kind !== "centaur" && t !== "None";
      const bright = kind === "sungrazer" ? 1.4 : kind === "centaur" ? 0.3 : 1;
      const nucleus = 0.15 * r;
      const reach = 1.5 * r;
      if (kind === "centaur") {
        out.push(coma(id, cx, cy, 1.6 * r, 0.3), body(id, g, cx, cy, 0.8 * r, long, rough, turn, c, craters));
        break;
      }
      if (active)
        out.push(
          tail(id, cx, cy, 0.5 * reach, (t === "Short" ? 1.2 : 2.2) * reach, bright),
          coma(id, cx, cy, (kind === "sungrazer" ? 0.9 : 0.6) * reach, bright),
        );
      out.push(body(id, g, cx, cy, active ? nucleus : 0.8 * r, long, rough, turn, c, active ? 0 : craters));
      break;
    }
    default:
      out.push(body(id, g, cx, cy, r, long, rough, turn, c, craters));
  }
  return out.join("");
}

const RING_COLOURS: Readonly<Record<string, Rgb>> = { "Ice white": [226, 230, 236], "Dusty tan": [200, 180, 146], Dark: [96, 88, 80] };

interface Field {
  seed: number;
  density: number;
  rocks: number;
  dust: number;
  spread: number;
  host: number;
}

function fieldOf(kind: string): Field {
  const f = state.v === kind && state.fld ? state.fld : fieldDefaults(kind);
  return { seed: f.seed, density: f.density, rocks: f.rocks, dust: f.dust, spread: f.spread, host: f.host };
}

/** The dust of a field or shell: a soft glow between radii r0 and r1, as strong as the dust slider says. */
function fieldHaze(id: string, frame: SpaceFrame, colour: Rgb, dust: number, r0: number, r1: number): string {
  const { cx, cy, R } = frame;
  const peak = Math.min(0.6, (frame.fine ? 0.004 : 0.006) * dust);
  const inner = r0 / r1;
  const midStop = r0 > 0 ? (inner + 1) / 2 : 0;
  const stops = [
    r0 > 0 ? `<stop offset="${n2(inner)}" stop-color="${rgb(colour)}" stop-opacity="0.00"/>` : "",
    `<stop offset="${n2(midStop)}" stop-color="${rgb(colour)}" stop-opacity="${n2(peak)}"/>`,
    `<stop offset="1" stop-color="${rgb(colour)}" stop-opacity="0.00"/>`,
  ].join("");
  return `<defs><radialGradient id="${id}bhaze">${stops}</radialGradient></defs><circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(r1 * R)}" fill="url(#${id}bhaze)"/>`;
}

function beltArt(kind: string, frame: SpaceFrame, lk: Look): string {
  const { cx, cy, R, id } = frame;
  const f = fieldOf(kind);
  // Belts carry their seed with their sliders, so "Show another" reshuffles the rocks.
  const g = rngOf(seedOf(`${kind}belt`, f.seed));
  const field = ["finedebris", "sparse", "dense", "boulder", "icefield", "collision"].includes(kind);
  const flat = kind === "debrisdisc" ? 0.12 : kind === "oort" || field ? 1 : Math.max(0.1, 0.5 * cos(frame.tilt));
  const base: Rgb =
    kind === "icefield" || kind === "kuiper" || kind === "oort" ? BSURF.Ice! : kind === "collision" ? [150, 110, 90] : BSURF.Rock!;
  const colour = kind === "ring" ? (RING_COLOURS[typeof lk.rcol === "string" ? lk.rcol : "Dusty tan"] ?? RING_COLOURS["Dusty tan"]!) : base;
  const count = Math.round((frame.fine ? 1 : 0.4) * (40 + 6 * f.density) * (kind === "sparse" ? 0.4 : kind === "dense" ? 1.6 : 1));
  // Picker tiles draw the rocks larger so that a field still reads at a glance.
  const size = (0.004 + 0.00022 * f.rocks) * R * (kind === "boulder" ? 2.2 : kind === "finedebris" ? 0.4 : 1) * (frame.fine ? 1 : 1.8);
  const width = 0.08 + 0.004 * f.spread;
  // Fields spread over a disc and the Oort cloud over a shell, each as wide as the spread slider says.
  const reach = 0.5 + 0.0045 * f.spread;
  const shell = 0.15 + 0.006 * f.spread;
  const mid = 0.7;
  const out: string[] = [
    `<defs>${lit(id)}<radialGradient id="${id}bdust"><stop offset="${n2(Math.max(0, mid - width) / (mid + width))}" stop-color="${rgb(colour)}" stop-opacity="0.00"/><stop offset="${n2(mid / (mid + width))}" stop-color="${rgb(colour)}" stop-opacity="${n2(0.006 * f.dust)}"/><stop offset="1" stop-color="${rgb(colour)}" stop-opacity="0.00"/></radialGradient></defs>`,
  ];
  const hostR = kind === "ring" ? 0.3 * R : 0.07 * R;
  const host = f.host === 1 && !field;
  const behind: string[] = [];
  const front: string[] = [];
  if (!field && kind !== "oort")
    out.push(
      `<ellipse cx="${n1(cx)}" cy="${n1(cy)}" rx="${n1((mid + width) * R)}" ry="${n1((mid + width) * R * flat)}" fill="url(#${id}bdust)"/>`,
    );
  else out.push(fieldHaze(id, frame, colour, f.dust, field ? 0 : 0.95 - shell, field ? reach : 0.95));
  const gaps = lk.gaps === "Several" ? [0.6, 0.78] : lk.gaps === "One (like Saturn's)" ? [0.68] : [];
  for (let i = 0; i < count; i++) {
    let a = TAU * g();
    let r: number;
    if (field) r = reach * Math.sqrt(g());
    else if (kind === "oort") r = 0.95 - shell * g();
    else r = mid + (g() + g() - 1) * width;
    if (kind === "trojans") a = (g() < 0.5 ? 1 : -1) * (1.05 + (g() - 0.5) * 0.6) - Math.PI / 2;
    if (gaps.some((gp) => Math.abs(r - gp) < 0.015)) continue;
    const x = cx + r * R * cos(a + frame.yaw);
    const y = cy + r * R * flat * sin(a + frame.yaw);
    const s = Math.max(frame.fine ? 0.4 : 0.6, size * (0.4 + 1.2 * g() * g()));
    const rockSvg =
      s > 2.2
        ? body(id, g, x, y, s, 1.3, 1.2, TAU * g(), colour, 0)
        : `<circle cx="${n1(x)}" cy="${n1(y)}" r="${n1(s)}" fill="${rgb(mixc(colour, [0, 0, 0], 0.3 * g()))}"/>`;
    (host && sin(a + frame.yaw) < 0 ? behind : front).push(rockSvg);
  }
  // Fine dust motes between the rocks, as many as the dust slider says.
  const motes = Math.round((frame.fine ? 1.5 : 0.6) * f.dust);
  for (let i = 0; i < motes; i++) {
    const a = TAU * g();
    const r = field ? reach * Math.sqrt(g()) : kind === "oort" ? 0.95 - shell * g() : mid + (g() + g() - 1) * 1.3 * width;
    behind.push(
      `<circle cx="${n1(cx + r * R * cos(a))}" cy="${n1(cy + r * R * flat * sin(a))}" r="0.6" fill="${rgb(colour)}" opacity="${frame.fine ? "0.35" : "0.55"}"/>`,
    );
  }
  out.push(behind.join(""));
  if (host) {
    if (kind === "ring")
      out.push(
        `<circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(hostR)}" fill="rgb(206,180,144)"/><circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(hostR)}" fill="url(#${id}blit)"/>`,
      );
    else
      out.push(
        `<defs><radialGradient id="${id}bsun"><stop offset="0" stop-color="rgb(255,246,220)"/><stop offset="0.3" stop-color="rgb(255,222,150)" stop-opacity="0.80"/><stop offset="1" stop-color="rgb(255,222,150)" stop-opacity="0.00"/></radialGradient></defs><circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(3 * hostR)}" fill="url(#${id}bsun)"/>`,
      );
  }
  if (kind === "oort") {
    // The Sun, a spark far inside its cloud.
    out.push(
      `<circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(Math.max(1.2, 0.025 * R))}" fill="rgb(255,236,190)"/><circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(Math.max(3, 0.07 * R))}" fill="rgb(255,222,150)" opacity="0.25"/>`,
    );
  }
  if (kind === "trojans" && host) {
    // The planet the swarms lead and trail.
    const x = cx + mid * R * cos(-Math.PI / 2 + frame.yaw);
    const y = cy + mid * R * flat * sin(-Math.PI / 2 + frame.yaw);
    out.push(`<circle cx="${n1(x)}" cy="${n1(y)}" r="${n1(0.04 * R)}" fill="rgb(206,180,144)"/>`);
  }
  out.push(front.join(""));
  return out.join("");
}

/** A small body, belt, ring or field, every element id starting with the frame's id. */
export function bodyArt(kind: string, frame: SpaceFrame, kit: SpaceKit): string {
  const lk = kit.lk as Look;
  if (SMALL_KINDS.includes(kind)) return smallArt(kind, frame, lk, kit.sd);
  if (BELT_KINDS.includes(kind)) return beltArt(kind, frame, lk);
  return "";
}
