// Galaxies: a glowing disc or ball of stars in its form, with arms at their
// pitch, bulge, bar, dust lanes, knots of star birth, rings, companions,
// jets, plumes and haloes; groups and clusters as crowds of small galaxies.
// The disc turns with the yaw and closes up with the tilt (0 face-on).

import { mixc, rngOf, seedOf, type SpaceKit } from "../..";
import { n1, n2, rgb } from "../format";
import { PI, TAU, cos, exp, log, sin, tan } from "../math";
import type { Rgb, SpaceFrame } from "../painterTypes";
import { GAL, type GalaxyShape } from "./galaxyShapes";

const YOUNG: Rgb = [168, 198, 255];
const OLD: Rgb = [255, 212, 150];
const CORE: Rgb = [255, 236, 200];
const KNOT: Rgb = [255, 150, 190];
const DUST: Rgb = [40, 26, 20];

const ARMS: Readonly<Record<string, number>> = { Two: 2, Three: 3, Many: 5 };
const COMPANIONS: Readonly<Record<string, number>> = { None: 0, One: 1, "A few": 3 };

function starColour(shape: GalaxyShape, lk: Readonly<Record<string, unknown>>): Rgb {
  if (lk.gstars === "Young blue") return YOUNG;
  if (lk.gstars === "Old gold") return OLD;
  return shape.form === "elliptical" || shape.form === "lens" ? OLD : YOUNG;
}

function glow(id: string, c: Rgb, inner: number): string {
  return `<radialGradient id="${id}"><stop offset="0" stop-color="${rgb(c)}" stop-opacity="${n2(inner)}"/><stop offset="0.45" stop-color="${rgb(c)}" stop-opacity="${n2(inner * 0.35)}"/><stop offset="1" stop-color="${rgb(c)}" stop-opacity="0.00"/></radialGradient>`;
}

function dot(x: number, y: number, r: number, c: Rgb, o: number): string {
  return `<circle cx="${n1(x)}" cy="${n1(y)}" r="${n1(r)}" fill="${rgb(c)}" opacity="${n2(o)}"/>`;
}

/** Stars along log-spiral arms in the galaxy's plane, radius `G` pixels. */
function spiralArms(g: () => number, s: GalaxyShape, arms: number, G: number, c: Rgb, n: number, knots: boolean): string[] {
  const out: string[] = [];
  const k = tan(((s.pitch ?? 16) * PI) / 180);
  const start = Math.max(0.06, s.bar ?? s.bulge ?? 0.1);
  const spreadW = s.loose ? 0.16 : 0.08;
  for (let i = 0; i < n; i++) {
    const arm = i % arms;
    const t = g();
    // r = start · e^(kθ), θ from 0 until r reaches 1.
    const thetaMax = log(1 / start) / k;
    const th = t * thetaMax;
    const r = start * exp(k * th) + (g() - 0.5) * spreadW;
    const a = th + (TAU * arm) / arms + (g() - 0.5) * 0.25;
    const x = r * cos(a) * G;
    const y = r * sin(a) * G;
    out.push(
      dot(x, y, Math.max(0.5, (0.005 + 0.008 * g()) * G), mixc(c, [255, 255, 255], 0.3 * g()), Math.min(0.95, 0.45 + 0.5 * (1 - r))),
    );
    if (knots && i % 9 === 0) out.push(dot(x, y, Math.max(0.6, 0.012 * G), KNOT, 0.7));
  }
  return out;
}

/** One path per arm along its log spiral, shrunk by `inset` and turned back by `lag` radians. */
function armPaths(s: GalaxyShape, arms: number, G: number, inset: number, lag: number, attrs: string): string[] {
  const out: string[] = [];
  const k = tan(((s.pitch ?? 16) * PI) / 180);
  const start = Math.max(0.08, s.bar ?? s.bulge ?? 0.1);
  const thetaMax = log(0.9 / start) / k;
  for (let arm = 0; arm < arms; arm++) {
    const parts: string[] = [];
    for (let i = 0; i <= 24; i++) {
      const th = (thetaMax * i) / 24;
      const r = start * exp(k * th) * inset;
      const a = th + (TAU * arm) / arms - lag;
      parts.push(`${i === 0 ? "M" : "L"}${n1(r * cos(a) * G)} ${n1(r * sin(a) * G)}`);
    }
    out.push(`<path d="${parts.join("")}" fill="none" ${attrs}/>`);
  }
  return out;
}

function dustLanes(s: GalaxyShape, arms: number, G: number, heavy: number): string[] {
  return armPaths(
    s,
    arms,
    G,
    0.93,
    0.12,
    `stroke="${rgb(DUST)}" stroke-width="${n1(Math.max(0.6, 0.02 * G * heavy))}" opacity="${n2(0.3 + 0.2 * heavy)}"`,
  );
}

function blobs(g: () => number, n: number, G: number, spread: number, c: Rgb, size: number): string[] {
  const out: string[] = [];
  for (let i = 0; i < n; i++) {
    const r = spread * Math.sqrt(g());
    const a = TAU * g();
    out.push(dot(r * cos(a) * G, r * sin(a) * G, Math.max(0.5, size * (0.5 + g()) * G), c, 0.25 + 0.4 * g()));
  }
  return out;
}

/** One galaxy in its own plane, centred at the origin, radius G pixels; the caller places and tilts it. */
function galaxyBody(
  id: string,
  kind: string,
  s: GalaxyShape,
  lk: Readonly<Record<string, unknown>>,
  g: () => number,
  G: number,
  fine: boolean,
): string[] {
  const c = starColour(s, lk);
  const out: string[] = [];
  const n = fine ? 520 : 200;
  const disc = `${id}gdisc`;
  const core = `${id}gcore`;
  out.push(`<defs>${glow(disc, c, 0.55)}${glow(core, CORE, 0.95)}</defs>`);
  const dl = lk.dlanes === "Heavy" ? 1.6 : lk.dlanes === "Some" ? 1 : lk.dlanes === "None" ? 0 : s.dust ? 1 : 0;
  switch (s.form) {
    case "spiral": {
      const arms = typeof lk.arms === "string" ? (ARMS[lk.arms] ?? s.arms ?? 2) : (s.arms ?? 2);
      const bar = lk.gbar === "Bar" ? Math.max(s.bar ?? 0, 0.26) : s.bar;
      const shape = { ...s, ...(bar ? { bar } : {}) };
      out.push(`<circle r="${n1(G)}" fill="url(#${disc})"/>`);
      // The arms' glow under their stars.
      out.push(
        ...armPaths(
          shape,
          arms,
          G,
          1,
          0,
          `stroke="${rgb(c)}" stroke-width="${n1(Math.max(1, (s.loose ? 0.12 : 0.08) * G))}" stroke-linecap="round" opacity="0.22"`,
        ),
      );
      out.push(...spiralArms(g, shape, arms, G, c, n, s.knots === true));
      if (dl > 0) out.push(...dustLanes(shape, arms, G, dl));
      if (bar) out.push(`<ellipse rx="${n1(bar * G)}" ry="${n1(0.28 * bar * G)}" fill="${rgb(mixc(CORE, c, 0.3))}" opacity="0.75"/>`);
      if (s.ringed)
        out.push(
          `<circle r="${n1(0.62 * G)}" fill="none" stroke="${rgb(mixc(c, DUST, 0.5))}" stroke-width="${n1(0.03 * G)}" opacity="0.45"/>`,
        );
      out.push(`<circle r="${n1(2.2 * (s.bulge ?? 0.15) * G)}" fill="url(#${core})"/>`);
      break;
    }
    case "elliptical": {
      const axis = s.axis ?? 0.7;
      if (s.halo) out.push(`<ellipse rx="${n1(1.4 * G)}" ry="${n1(1.4 * axis * G)}" fill="url(#${disc})" opacity="0.45"/>`);
      out.push(
        `<ellipse rx="${n1(G)}" ry="${n1(axis * G)}" fill="url(#${disc})"/>`,
        `<ellipse rx="${n1(0.45 * G)}" ry="${n1(0.45 * axis * G)}" fill="url(#${core})"/>`,
      );
      if (s.dustLane)
        out.push(
          `<path d="M${n1(-0.8 * G)} ${n1(0.05 * G)}Q0 ${n1(-0.12 * G)} ${n1(0.8 * G)} ${n1(0.04 * G)}" fill="none" stroke="${rgb(DUST)}" stroke-width="${n1(0.12 * G)}" opacity="0.75"/>`,
        );
      break;
    }
    case "lens": {
      const b = s.bulge ?? 0.3;
      out.push(
        `<ellipse rx="${n1(G)}" ry="${n1(0.55 * G)}" fill="url(#${disc})"/>`,
        `<circle r="${n1(1.6 * b * G)}" fill="url(#${core})"/>`,
      );
      if (dl > 0 || s.dustRing)
        out.push(
          `<ellipse rx="${n1(0.8 * G)}" ry="${n1(0.44 * G)}" fill="none" stroke="${rgb(DUST)}" stroke-width="${n1(0.05 * G * Math.max(1, dl))}" opacity="0.60"/>`,
        );
      break;
    }
    case "ring": {
      out.push(`<circle r="${n1(0.3 * G)}" fill="url(#${core})"/>`);
      for (let i = 0; i < (fine ? 260 : 110); i++) {
        const a = TAU * g();
        const r = 0.78 + (g() - 0.5) * 0.16;
        out.push(dot(r * cos(a) * G, r * sin(a) * G, Math.max(0.5, 0.008 * G), i % 7 === 0 ? KNOT : c, 0.6));
      }
      if (s.spokes)
        for (let i = 0; i < 10; i++) {
          const a = (TAU * i) / 10;
          out.push(
            `<path d="M${n1(0.3 * cos(a) * G)} ${n1(0.3 * sin(a) * G)}L${n1(0.72 * cos(a + 0.1) * G)} ${n1(0.72 * sin(a + 0.1) * G)}" stroke="${rgb(c)}" stroke-width="${n1(Math.max(0.5, 0.012 * G))}" opacity="0.35"/>`,
          );
        }
      if (dl > 0)
        out.push(`<circle r="${n1(0.7 * G)}" fill="none" stroke="${rgb(DUST)}" stroke-width="${n1(0.03 * G * dl)}" opacity="0.50"/>`);
      break;
    }
    default: {
      // Irregular: a loose glow with clumps of young stars.
      out.push(`<ellipse rx="${n1(G)}" ry="${n1(0.7 * G)}" fill="url(#${disc})"/>`);
      out.push(...blobs(g, s.clumps ?? 6, G, 0.7, mixc(c, KNOT, s.knotShare ?? 0.5), 0.07));
      out.push(...blobs(g, fine ? 240 : 90, G, 0.9, c, 0.008));
      if (s.bar) out.push(`<ellipse rx="${n1(s.bar * G)}" ry="${n1(0.3 * s.bar * G)}" fill="${rgb(mixc(CORE, c, 0.4))}" opacity="0.60"/>`);
    }
  }
  if (kind === "sombrero" || s.dustRing)
    out.push(
      `<ellipse rx="${n1(0.95 * G)}" ry="${n1(0.5 * G)}" fill="none" stroke="${rgb(DUST)}" stroke-width="${n1(0.06 * G)}" opacity="0.70"/>`,
    );
  return out;
}

function crowd(id: string, kind: string, lk: Readonly<Record<string, unknown>>, frame: SpaceFrame, g: () => number): string {
  const more = lk.crowd === "More";
  const n = kind === "galcluster" ? (more ? 30 : 14) : more ? 9 : 5;
  const c = lk.gstars === "Old gold" ? OLD : YOUNG;
  const out: string[] = [`<defs>${glow(`${id}gsmall`, c, 0.9)}${glow(`${id}gold`, OLD, 0.9)}</defs>`];
  const spread = kind === "galcluster" ? 1.05 : 0.9;
  // The gathering's hot gas and loose stars: a faint glow its galaxies sit in, stronger in a cluster.
  const cluster = kind === "galcluster";
  const haze = cluster ? OLD : c;
  out.push(
    `<defs><radialGradient id="${id}gicl"><stop offset="0" stop-color="${rgb(haze)}" stop-opacity="${cluster ? "0.22" : "0.12"}"/><stop offset="1" stop-color="${rgb(haze)}" stop-opacity="0.00"/></radialGradient></defs>`,
    `<ellipse cx="${n1(frame.cx)}" cy="${n1(frame.cy)}" rx="${n1(1.1 * frame.R)}" ry="${n1(0.8 * frame.R)}" fill="url(#${id}gicl)"/>`,
  );
  // Picker tiles draw the members larger, each with its bright core, so the crowd reads as galaxies.
  const scale = frame.fine ? 1 : cluster ? 1.5 : 2;
  for (let i = 0; i < n; i++) {
    const r = spread * Math.sqrt(g());
    const a = TAU * g();
    const x = frame.cx + r * cos(a) * frame.R;
    const y = frame.cy + r * sin(a) * frame.R * 0.7;
    const size = (i === 0 && kind === "galcluster" ? 0.22 : 0.05 + 0.08 * g()) * frame.R * scale;
    const tilt = 0.3 + 0.7 * g();
    const fill = kind === "galcluster" && g() < 0.6 ? `${id}gold` : `${id}gsmall`;
    out.push(
      `<ellipse cx="${n1(x)}" cy="${n1(y)}" rx="${n1(size)}" ry="${n1(size * tilt)}" fill="url(#${fill})" transform="rotate(${n1(360 * g())} ${n1(x)} ${n1(y)})"/>`,
      `<circle cx="${n1(x)}" cy="${n1(y)}" r="${n1(Math.max(0.4, 0.14 * size * tilt))}" fill="rgb(255,248,232)" opacity="0.85"/>`,
    );
  }
  return out.join("");
}

/** A galaxy kind, every element id starting with the frame's id. */
export function galaxyArt(kind: string, frame: SpaceFrame, kit: SpaceKit): string {
  const s = GAL[kind];
  if (!s) return "";
  const lk = kit.lk as Readonly<Record<string, unknown>>;
  const g = rngOf(seedOf(`${kind}stars`, kit.sd));
  const { cx, cy, id } = frame;
  if (s.form === "group" || s.form === "cluster") return crowd(id, kind, lk, frame, g);
  const G = s.scale * frame.R;
  const squash = Math.max(0.05, cos(frame.tilt));
  const deg = (frame.yaw * 180) / PI;
  const out: string[] = [];
  const comps = typeof lk.comps === "string" ? (COMPANIONS[lk.comps] ?? 0) : 0;
  const companions = (s.companion ? 1 : 0) + comps;
  const cg = rngOf(seedOf(`${kind}comp`, kit.sd));
  for (let i = 0; i < companions; i++) {
    // The first companion of a pair sits at the end of an arm; others stand off round the galaxy.
    const a = i === 0 && s.companion ? 0.5 : TAU * cg();
    const d = i === 0 && s.companion ? 1.05 : 1.1 + 0.3 * cg();
    const x = cx + d * cos(a) * G;
    const y = cy + d * sin(a) * G * squash;
    out.push(
      `<defs>${glow(`${id}gcomp${i}`, i === 0 && s.companion ? CORE : starColour(s, lk), 0.9)}</defs><circle cx="${n1(x)}" cy="${n1(y)}" r="${n1((i === 0 && s.companion ? 0.22 : 0.1) * G)}" fill="url(#${id}gcomp${i})"/>`,
    );
  }
  out.push(
    `<g transform="translate(${n1(cx)} ${n1(cy)}) scale(1 ${n2(squash)}) rotate(${n1(deg)})">`,
    ...galaxyBody(id, kind, s, lk, g, G, frame.fine),
    `</g>`,
  );
  if (s.jets) {
    const up = `<path d="M${n1(cx)} ${n1(cy)}L${n1(cx + 0.08 * G)} ${n1(cy - 1.3 * G)}" stroke="rgb(170,200,255)" stroke-width="${n1(Math.max(0.8, 0.02 * G))}" opacity="0.70"/>`;
    const down = `<path d="M${n1(cx)} ${n1(cy)}L${n1(cx - 0.08 * G)} ${n1(cy + 1.3 * G)}" stroke="rgb(170,200,255)" stroke-width="${n1(Math.max(0.8, 0.02 * G))}" opacity="0.55"/>`;
    out.push(s.jets === 2 ? up + down : up);
  }
  if (s.plumes)
    for (let i = -2; i <= 2; i++)
      for (const side of [-1, 1])
        out.push(
          `<path d="M${n1(cx + 0.05 * i * G)} ${n1(cy)}q${n1(0.2 * i * G)} ${n1(-0.35 * side * G)} ${n1(0.35 * i * G)} ${n1(-0.6 * side * G)}" fill="none" stroke="rgb(230,90,80)" stroke-width="${n1(Math.max(0.8, 0.03 * G))}" stroke-linecap="round" opacity="0.35"/>`,
        );
  return out.join("");
}
