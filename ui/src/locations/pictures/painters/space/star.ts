// The stars: a limb-darkened disc with granulation, spots and flares, its
// corona and bloom, optional planets on dashed orbits, and a ring or dot
// showing the Sun at the same scale.

import { rngOf, seedOf, state, type SpaceKit } from "../..";
import { n1, n2, n4, rgb, scale } from "../format";
import { STARS } from "../kindTexts";
import { TAU, atan2, cos, sin } from "../math";
import type { Rgb, SpaceFrame } from "../painterTypes";
import { hasSurround, starExtras } from "./starExtras";
import { SUN_KM, trueScale } from "../trueScale";

const COMPACT: ReadonlySet<string> = new Set(["whitedwarf", "neutron", "pulsar", "magnetar"]);
const HOT: ReadonlySet<string> = new Set([...COMPACT, "whitestar", "bluegiant", "wolfrayet"]);
const GIANT: ReadonlySet<string> = new Set(["redgiant", "hypergiant"]);

export const STAR_KINDS: readonly string[] = Object.keys(STARS);

interface StarLook {
  kind: string;
  col: Rgb;
  hot: boolean;
  giant: boolean;
  strong: boolean;
}

function stop(offset: number, c: Rgb, opacity?: number): string {
  return `<stop offset="${n4(offset)}" stop-color="${rgb(c)}"${opacity === undefined ? "" : ` stop-opacity="${n2(opacity)}"`}/>`;
}

function defs(id: string, s: StarLook, radius: number, seed: number): string {
  const { kind, col, hot, giant, strong } = s;
  const b = 7 * kind.length + 3 + (seed - 1) * 17;
  const freq = (kind === "hypergiant" ? 1.7 : giant ? 2.2 : kind === "reddwarf" ? 5 : 9) / Math.max(8, radius);
  const [r, g, bl] = [col[0] / 255, col[1] / 255, col[2] / 255];
  const alpha = giant ? "0 0 0 2.2 -0.9" : "0 0 0 1.6 -0.7";
  const lump = kind === "hypergiant" ? 0.2 : kind === "redgiant" ? 0.12 : 0;
  const bloomFrom = strong ? 1 / 1.5 + 0.002 : 0.76;
  const bloomMid = strong ? bloomFrom + (1 - bloomFrom) / 3 : 0.84;
  return [
    `<defs><radialGradient id="${id}limb">`,
    stop(0, scale(col, hot ? 1.18 : 1.3)),
    stop(0.62, scale(col, 1.02)),
    stop(0.9, scale(col, giant ? 0.62 : 0.78)),
    stop(1, scale(col, giant ? 0.45 : 0.6)),
    `</radialGradient><radialGradient id="${id}cor">`,
    stop(0, scale(col, 1.2), hot ? 0.75 : 0.6),
    stop(0.3, col, Math.min(1, (hot ? 0.28 : 0.22) * (strong ? 1.9 : 1))),
    strong ? stop(0.62, col, 0.12) : "",
    stop(1, col, 0),
    `</radialGradient><radialGradient id="${id}bloom">`,
    stop(bloomFrom, scale(col, 1.35), 0.95),
    stop(bloomMid, scale(col, 1.2), strong ? 0.6 : 0.45),
    stop(1, col, 0),
    `</radialGradient>`,
    `<filter id="${id}gran" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency="${freq.toFixed(4)}" numOctaves="3" seed="${b}"/>`,
    `<feColorMatrix type="matrix" values="0 0 0 0 ${n4(r * 0.55)} 0 0 0 0 ${n4(g * 0.5)} 0 0 0 0 ${n4(bl * 0.45)} ${alpha}"/>`,
    `<feComposite in2="SourceAlpha" operator="in"/></filter>`,
    `<filter id="${id}lump" x="-0.5" y="-0.5" width="2" height="2"><feTurbulence type="fractalNoise" baseFrequency="${(1.6 / Math.max(8, radius)).toFixed(4)}" numOctaves="2" seed="${b + 1}"/>`,
    `<feDisplacementMap in="SourceGraphic" scale="${n1(radius * lump)}" xChannelSelector="R" yChannelSelector="G"/></filter>`,
    `</defs>`,
  ].join("");
}

const FIXED_SPOTS: readonly (readonly [number, number, number])[] = [
  [0.28, -0.12, 1],
  [0.36, -0.05, 0.6],
  [-0.3, 0.22, 0.75],
];

function spots(kit: SpaceKit, gen: () => number, cx: number, cy: number, radius: number, col: Rgb, yaw: number): string {
  const choice = kit.lk.spots;
  if ((choice !== "A few" && choice !== "Many") || radius <= 10) return "";
  let list: (readonly [number, number, number])[];
  if (choice === "A few" && kit.sd === 1) list = [...FIXED_SPOTS];
  else {
    const n = choice === "Many" ? 10 + Math.floor(4 * gen()) : 3;
    list = [];
    for (let i = 0; i < n; i++) {
      const x = (2 * gen() - 1) * 0.66;
      const mag = 0.1 + 0.3 * gen();
      const y = gen() < 0.5 ? -mag : mag;
      list.push([x, y, 0.45 + 0.75 * gen()]);
    }
  }
  const out: string[] = [];
  for (const [x, y, size] of list) {
    // A spot sits at a latitude and longitude on the ball; turning the view moves it across the disc.
    const ring = Math.sqrt(Math.max(0, 1 - y * y));
    const lon = atan2(x, Math.sqrt(Math.max(0, ring * ring - x * x))) + yaw;
    if (cos(lon) <= 0) continue;
    const px = cx + sin(lon) * ring * radius;
    const py = cy + y * radius;
    const d = 0.035 * radius * size;
    out.push(
      `<ellipse cx="${n1(px)}" cy="${n1(py)}" rx="${n1(2.1 * d)}" ry="${n1(1.6 * d)}" fill="${rgb(scale(col, 0.62))}" opacity="0.55"/>`,
      `<ellipse cx="${n1(px)}" cy="${n1(py)}" rx="${n1(d)}" ry="${n1(0.8 * d)}" fill="${rgb(scale(col, 0.3))}" opacity="0.85"/>`,
    );
  }
  return out.join("");
}

function flares(kit: SpaceKit, gen: () => number, cx: number, cy: number, radius: number, col: Rgb): { disc: string; loops: string } {
  if (kit.lk.flares !== "Some" || radius <= 6) return { disc: "", loops: "" };
  const disc: string[] = [];
  for (let i = 0; i < 2; i++) {
    const a = TAU * gen();
    const d = 0.25 + 0.45 * gen();
    disc.push(
      `<ellipse cx="${n1(cx + d * radius * cos(a))}" cy="${n1(cy + d * radius * sin(a))}" rx="${n1(0.08 * radius)}" ry="${n1(0.045 * radius)}" fill="${rgb(scale(col, 1.7))}" opacity="0.70"/>`,
    );
  }
  const loops: string[] = [];
  const n = 4 + Math.floor(3 * gen());
  const width = n1(Math.max(2.4, 0.04 * radius));
  for (let i = 0; i < n; i++) {
    const a = TAU * gen();
    const rise = 0.08 + 0.18 * gen();
    const loop = (h: number, spread: number) => {
      const at = (ang: number, rr: number) => `${n1(cx + rr * cos(ang))},${n1(cy + rr * sin(ang))}`;
      return `M${at(a - spread, radius * 0.98)} Q${at(a, radius * (1 + 2 * h))} ${at(a + spread, radius * 0.98)} Q${at(a, radius * (1 + 1.2 * h))} ${at(a - spread, radius * 0.98)}Z`;
    };
    loops.push(
      `<path d="${loop(rise, 0.09)}" fill="${rgb(col)}" fill-opacity="0.30" stroke="${rgb(scale(col, 1.25))}" stroke-opacity="0.22" stroke-width="${width}"/>`,
      `<path d="${loop(rise * 0.8, 0.06)}" fill="${rgb(scale(col, 1.3))}" opacity="0.75"/>`,
    );
  }
  return { disc: disc.join(""), loops: loops.join("") };
}

const PLANET_COLOURS: readonly Rgb[] = [
  [200, 164, 120],
  [120, 162, 214],
  [208, 130, 98],
  [178, 174, 166],
];

function planets(kit: SpaceKit, frame: SpaceFrame, radius: number): { far: string; near: string } {
  if (kit.lk.planets !== "A few") return { far: "", near: "" };
  const g = 0.42 * frame.R;
  const gen = rngOf(seedOf(`${kit.v}pl`, kit.sd));
  const canonical = kit.sd === 1;
  const n = canonical ? 3 : 2 + Math.floor(3 * gen());
  const flat = 0.5 * Math.max(0.12, cos(frame.tilt));
  const far: string[] = [];
  const near: string[] = [];
  let orbit = Math.max(1.35 * radius, 0.62 * g);
  const angles = [2.2, 0.5, 4.1];
  for (let i = 0; i < n; i++) {
    const rx = orbit;
    const ry = rx * flat;
    const { cx, cy } = frame;
    const arc = (sweep: 0 | 1, opacity: string) =>
      `<path d="M${n1(cx - rx)},${n1(cy)} A${n1(rx)},${n1(ry)} 0 0 ${sweep} ${n1(cx + rx)},${n1(cy)}" fill="none" stroke="rgb(200,200,210)" stroke-width="0.8" stroke-dasharray="3 5" opacity="${opacity}"/>`;
    far.push(arc(1, "0.20"));
    near.push(arc(0, "0.24"));
    const a = (canonical ? angles[i]! : TAU * gen()) + frame.yaw;
    const pr = Math.max(1.5, 0.035 * frame.R * (1 - 0.15 * i));
    const dot = `<circle cx="${n1(cx + rx * cos(a))}" cy="${n1(cy + ry * sin(a))}" r="${n1(pr)}" fill="${rgb(PLANET_COLOURS[(i + kit.sd) % 4]!)}"/>`;
    (sin(a) < 0 ? far : near).push(dot);
    orbit += Math.max(0.3 * radius, 0.34 * g) * (canonical ? 1 : 0.8 + 0.4 * gen());
  }
  return { far: far.join(""), near: near.join("") };
}

function sunMark(frame: SpaceFrame, m: number, radius: number, sun: number): string {
  if (Math.abs(m - SUN_KM) <= 0.15 * SUN_KM) return "";
  const { cx, cy } = frame;
  const label = (x: number, y: number) =>
    frame.fine
      ? `<text x="${n1(x)}" y="${n1(y)}" font-size="11" font-family="sans-serif" fill="rgb(230,230,236)" opacity="0.80">Our Sun</text>`
      : "";
  if (sun > radius || sun >= 8)
    return `<circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(sun)}" fill="none" stroke="rgb(255,226,150)" stroke-width="1" stroke-dasharray="4 4" opacity="0.80"/>${label(cx + sun * 0.72 + 4, cy - sun * 0.72 - 4)}`;
  const x = cx + radius * 0.78 + 6;
  const y = cy - radius * 0.78 - 6;
  return `<circle cx="${n1(x)}" cy="${n1(y)}" r="1.5" fill="rgb(255,226,150)"/>${label(x + 4, y - 3)}`;
}

function disc(id: string, s: StarLook, kit: SpaceKit, gen: () => number, cx: number, cy: number, radius: number, yaw: number): string {
  const { col, kind, hot, giant } = s;
  const granOpacity = kind === "hypergiant" ? 0.62 : giant ? 0.55 : hot ? 0.07 : kind === "reddwarf" ? 0.28 : 0.2;
  const { disc: bright, loops } = flares(kit, gen, cx, cy, radius, col);
  const parts = [
    loops,
    `<g filter="url(#${id}lump)">`,
    `<circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(radius)}" fill="url(#${id}limb)"/>`,
    radius > 6
      ? `<circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(radius)}" fill="white" filter="url(#${id}gran)" opacity="${n2(granOpacity)}"/>`
      : "",
    `<g clip-path="url(#${id}clip)">${spots(kit, gen, cx, cy, radius, col, yaw)}${bright}</g>`,
    `</g>`,
  ];
  return parts.join("");
}

/** A star of one of the star kinds, with every element id starting with the frame's id. */
export function starArt(kind: string, frame: SpaceFrame, kit: SpaceKit): string {
  const row = STARS[kind];
  if (!row) return "";
  const s: StarLook = { kind, col: row.col, hot: HOT.has(kind), giant: GIANT.has(kind), strong: kit.lk.glow === "Strong" };
  const m = state.v === kind && state.widthKm ? state.widthKm : row.km;
  const g = 0.42 * frame.R;
  const full = g * (hasSurround(kind, kit.lk as Readonly<Record<string, unknown>>) ? (frame.fine ? 0.95 : 0.72) : frame.fine ? 2.15 : 1.6);
  const { radius, ref } = trueScale(m, SUN_KM, full);
  const gen = rngOf(seedOf(`${frame.id}${kind}`, kit.sd));
  const corona = kit.sd === 1 ? 1 : 0.85 + 0.35 * gen();
  let coronaR = radius * (COMPACT.has(kind) ? 10 : s.giant ? 2 : 2.6) * corona * (s.strong ? 1.6 : 1);
  if (!frame.fine) coronaR = Math.min(coronaR, 0.88 * frame.R);
  const { cx, cy, id } = frame;
  const orbits = planets(kit, frame, radius);
  const extras = starExtras(kind, id, kit.lk as Readonly<Record<string, unknown>>, frame.cx, frame.cy, radius, kit.sd);
  const out = [defs(id, s, radius, kit.sd), orbits.far, extras.behind];
  out.push(`<circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(coronaR)}" fill="url(#${id}cor)"/>`);
  if (kind === "binary") {
    const first = radius / 1.22;
    const second = Math.max(1.5, 0.86 * first);
    const gap = Math.max(4, 0.45 * radius);
    const span = 2 * first + gap + 2 * second;
    const ax = cx - span / 2 + first;
    const bx = ax + first + gap + second;
    const one = (x: number, r: number, sub: string, label: string) =>
      `<defs><clipPath id="${id}${sub}clip"><circle cx="${n1(x)}" cy="${n1(cy)}" r="${n1(r)}"/></clipPath></defs>` +
      `<circle cx="${n1(x)}" cy="${n1(cy)}" r="${n1(r * (s.strong ? 1.5 : 1.32))}" fill="url(#${id}bloom)"/>` +
      disc(id, s, kit, gen, x, cy, r, frame.yaw).replace(`url(#${id}clip)`, `url(#${id}${sub}clip)`) +
      (frame.fine
        ? `<text x="${n1(x)}" y="${n1(cy + r + 14)}" font-size="12" font-family="sans-serif" text-anchor="middle" fill="rgb(230,230,236)">${label}</text>`
        : "");
    const a = one(ax, first, "a", "A");
    const b = one(bx, second, "b", "B");
    out.push(sin(frame.yaw) > 0 ? b + a : a + b);
  } else {
    out.push(
      `<defs><clipPath id="${id}clip"><circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(radius)}"/></clipPath></defs>`,
      `<circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(radius * (s.strong ? 1.5 : 1.32))}" fill="url(#${id}bloom)"/>`,
      disc(id, s, kit, gen, cx, cy, radius, frame.yaw),
    );
  }
  out.push(extras.front, sunMark(frame, m, radius, ref), orbits.near);
  return out.join("");
}
