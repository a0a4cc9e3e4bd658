// The sea layers drawn over the water relief: surf round islands and along
// the reef, the strait's streaming water, falls down the fjord's walls,
// ripples on the loch, marker poles on the flats, palms round the oasis,
// steam and boardwalks at the hot springs, floes of pack ice and the
// maelstrom's spiral of foam; and the swell crests of the open sea.

import { KP, LK, SO, hash, rngOf, seedOf } from "../..";
import { edgeFade } from "../camera";
import { n1, n2, opacityAttr, pointsText, rgb } from "../format";
import { TAU, cos, hypot, sin } from "../math";
import type { PainterFrame } from "../painterTypes";
import { sprite } from "../sprites";
import { straitCentre, straitHalfGap } from "./coast";
import { fadeAt, fadedRuns, spriteOpacity, waterCamera } from "./draw";
import { fjordCentre, fjordFalls, fjordHalfWidth } from "./fjord";
import { flatsLandLine, flatsSeaLine } from "./flats";
import { islandLayout } from "./islands";
import { LOCH_HALF_WIDTH, lochCentre, lochHalfWidth } from "./loch";
import { REEF_HALF, reefLine } from "./flats";
import { WHIRL, swellAngle } from "./sea";
import { WATER_Z, perLook, seedNow } from "./shared";
import { geyserPools, oasisShape, type Pool } from "./springs";
import { waterPoint } from "./waterAt";
import type { Camera } from "../camera";

type Pts = [number, number, number][];
const FOAM = rgb([236, 242, 246]);

function surfRings(frame: PainterFrame): string {
  const cam = waterCamera(frame);
  return islandLayout()
    .map((k) => {
      // Only the near half shows: the island hides the surf behind it.
      const centre = cam.project(k.x, k.y, 0).d;
      const runs: Pts[] = [[]];
      for (let i = 0; i <= 48; i++) {
        const a = (TAU * i) / 48;
        const r = k.r * (k.stack ? 1.35 : 1.12);
        const x = k.x + r * cos(a);
        const y = k.y + r * sin(a);
        if (cam.project(x, y, WATER_Z).d < centre) runs[runs.length - 1]!.push([x, y, WATER_Z]);
        else if (runs[runs.length - 1]!.length > 0) runs.push([]);
      }
      const attrs = `stroke="${FOAM}" stroke-width="${n1(Math.max(0.8, 0.012 * frame.R))}" stroke-opacity="0.55"`;
      return runs.map((run) => fadedRuns(cam, run, attrs, 10)).join("");
    })
    .join("");
}

function straitStreams(frame: PainterFrame): string {
  const cam = waterCamera(frame);
  const out: string[] = [];
  for (const f of [-0.55, -0.2, 0.15, 0.5]) {
    const pts: Pts = [];
    for (let x = -1; x <= 1; x += 0.03) pts.push([x, straitCentre(x) + f * straitHalfGap(x, 0), WATER_Z]);
    out.push(fadedRuns(cam, pts, `stroke="${FOAM}" stroke-width="0.8" stroke-dasharray="18 16" stroke-opacity="0.32"`, 10));
  }
  return out.join("");
}

function fjordFallsArt(frame: PainterFrame): string {
  const cam = waterCamera(frame);
  return fjordFalls()
    .map((f) => {
      const pts: Pts = [];
      const edge = fjordHalfWidth(f.y);
      for (let i = 0; i <= 12; i++) {
        const d = edge + 0.16 * (1 - i / 12);
        const x = fjordCentre(f.y) + f.side * d;
        pts.push([x, f.y, waterPoint("fjord", x, f.y)[0] + 0.004]);
      }
      return fadedRuns(
        cam,
        pts,
        `stroke="${FOAM}" stroke-width="${n1(Math.max(1, 0.018 * frame.R))}" stroke-linecap="round" stroke-opacity="0.9"`,
        12,
      );
    })
    .join("");
}

function lochRipples(frame: PainterFrame): string {
  const cam = waterCamera(frame);
  const out: string[] = [];
  for (const f of [-0.5, 0, 0.45]) {
    const pts: Pts = [];
    for (let x = -0.7; x <= 0.7; x += 0.035) pts.push([x, lochCentre(x) + f * lochHalfWidth(x), WATER_Z]);
    out.push(fadedRuns(cam, pts, `stroke="${FOAM}" stroke-width="0.9" stroke-dasharray="3 9" stroke-opacity="0.35"`, 10));
  }
  return LOCH_HALF_WIDTH > 0 ? out.join("") : "";
}

function reefSurf(frame: PainterFrame): string {
  const cam = waterCamera(frame);
  const pts: Pts = [];
  for (let x = -1; x <= 1; x += 0.025) pts.push([x, reefLine(x) + REEF_HALF + 0.015, WATER_Z]);
  const low = LK.tide === "Low";
  return fadedRuns(
    cam,
    pts,
    `stroke="${FOAM}" stroke-width="${n1(Math.max(1, (low ? 0.01 : 0.02) * frame.R))}" stroke-dasharray="${low ? "14 6" : "30 4"}" stroke-opacity="0.8"`,
    10,
  );
}

function markerPoles(frame: PainterFrame): string {
  if (LK.markers !== "Poles") return "";
  const cam = waterCamera(frame);
  const out: string[] = [];
  for (let i = 0; i <= 9; i++) {
    const x = -0.15 + 0.12 * sin(1.3 * i + (KP.p[3] ?? 0));
    const y0 = flatsLandLine(x);
    const y = y0 + ((flatsSeaLine(x) - y0) * (i + 0.5)) / 10;
    const foot = cam.project(x, y, 0);
    const top = cam.project(x, y, 0.06);
    out.push(
      `<line x1="${n1(foot.x)}" y1="${n1(foot.y)}" x2="${n1(top.x)}" y2="${n1(top.y)}" stroke="rgb(74,60,44)" stroke-width="${n1(Math.max(1, 0.012 * frame.R))}"${fadeAt(x, y)}/>`,
    );
  }
  return out.join("");
}

function palms(frame: PainterFrame): string {
  const { r, grove } = oasisShape();
  const n = LK.count === "Many" ? 30 : LK.count === "Few" ? 7 : 16;
  const cam = waterCamera(frame);
  const placed: { d: number; text: string }[] = [];
  const size = Math.max(frame.fine ? 6 : 2.5, 0.095 * frame.R) * 1.1;
  const tilt = Math.max(0.25, sin(frame.tilt));
  for (let j = 0; j < n; j++) {
    const a = grove + (hash(j + 31 * SO, 2.3) - 0.5) * 2.4;
    const d = r + 0.1 + 0.2 * hash(j + 31 * SO, 6.1);
    const x = d * cos(a);
    const y = d * sin(a);
    const p = cam.project(x, y, 0.008);
    placed.push({
      d: p.d,
      text: sprite("palm", p.x, p.y, size * p.k * (0.8 + 0.4 * hash(j, 8.8)), tilt, spriteOpacity(x, y), hash(j, 9.9)),
    });
  }
  placed.sort((a, b) => b.d - a.d);
  return placed.map((s) => s.text).join("");
}

/** The boardwalk's order: from the southernmost pool, always on to the nearest pool not yet visited. */
function walkRoute(pools: readonly Pool[]): Pool[] {
  const left = [...pools];
  left.sort((a, b) => a.y - b.y);
  const route = [left.shift()!];
  while (left.length > 0) {
    const at = route[route.length - 1]!;
    let best = 0;
    for (let i = 1; i < left.length; i++)
      if (hypot(left[i]!.x - at.x, left[i]!.y - at.y) < hypot(left[best]!.x - at.x, left[best]!.y - at.y)) best = i;
    route.push(left.splice(best, 1)[0]!);
  }
  return route;
}

function springsArt(frame: PainterFrame): string {
  const cam = waterCamera(frame);
  const pools = geyserPools();
  const out: string[] = [];
  if (LK.walk === "Yes" && pools.length > 1) {
    const pts: Pts = [];
    const route = walkRoute(pools);
    for (let i = 0; i + 1 < route.length; i++) {
      const a = route[i]!;
      const b = route[i + 1]!;
      for (let t = 0; t < 1; t += 0.1) {
        // The walk keeps clear of the pools, passing beside them.
        const side = 0.06 * sin(Math.PI * t);
        const dx = b.x - a.x;
        const dy = b.y - a.y;
        const len = hypot(dx, dy) || 1;
        pts.push([a.x + dx * t - (dy / len) * (side + a.r), a.y + dy * t + (dx / len) * (side + a.r), 0.02]);
      }
    }
    out.push(
      fadedRuns(cam, pts, `stroke="rgb(118,88,58)" stroke-width="${n1(Math.max(1.5, 0.02 * frame.R))}" stroke-linejoin="round"`, 10),
    );
  }
  const size = Math.max(frame.fine ? 6 : 2.5, 0.095 * frame.R);
  const tilt = Math.max(0.25, sin(frame.tilt));
  pools.forEach((p, i) => {
    const at = cam.project(p.x, p.y, 0);
    if (i === 0) {
      // The largest jet: a tall tapering column of spray.
      const top = cam.project(p.x, p.y, 0.5);
      const w = Math.max(1.5, 0.03 * frame.R) * at.k;
      out.push(
        `<path d="M${n1(at.x - w)},${n1(at.y)} Q${n1(at.x - w * 0.3)},${n1((at.y + top.y) / 2)} ${n1(top.x)},${n1(top.y)} Q${n1(at.x + w * 0.3)},${n1((at.y + top.y) / 2)} ${n1(at.x + w)},${n1(at.y)} Z" fill="rgb(240,244,248)"${fadeAt(p.x, p.y, 0.85)}/>`,
      );
    }
    out.push(sprite("steam", at.x, at.y, size * at.k * (1 + 4 * p.r), tilt, spriteOpacity(p.x, p.y), hash(i, 3.3)));
  });
  return out.join("");
}

interface Floe {
  pts: [number, number][];
  x: number;
  y: number;
}

const floes = perLook((): Floe[] => {
  const open = LK.pack === "Open";
  const cell = open ? 0.17 : 0.11;
  const keep = open ? 0.5 : 0.92;
  const fill = open ? 0.62 : 0.9;
  const next = rngOf(seedOf("packicek", seedNow()));
  const out: Floe[] = [];
  for (let gx = -1; gx <= 1; gx += cell)
    for (let gy = -1; gy <= 1; gy += cell) {
      const cx = gx + cell * (0.5 + (next() - 0.5) * 0.3);
      const cy = gy + cell * (0.5 + (next() - 0.5) * 0.3);
      const k = next();
      if (hypot(cx, cy) > 0.98 || k > keep) continue;
      const n = 5 + Math.floor(next() * 3);
      const rot = TAU * next();
      const pts: [number, number][] = [];
      for (let i = 0; i < n; i++) {
        const a = rot + (TAU * i) / n;
        const rr = (cell / 2) * fill * (0.75 + 0.35 * next());
        pts.push([cx + rr * cos(a), cy + rr * sin(a)]);
      }
      out.push({ pts, x: cx, y: cy });
    }
  return out;
});

function packArt(frame: PainterFrame): string {
  const cam = waterCamera(frame);
  const drawn: { d: number; text: string }[] = [];
  for (const f of floes()) {
    const o = edgeFade(hypot(f.x, f.y));
    if (o <= 0.02) continue;
    const top = f.pts.flatMap(([x, y]) => {
      const p = cam.project(x, y, 0.006);
      return [p.x, p.y];
    });
    const side = f.pts.flatMap(([x, y]) => {
      const p = cam.project(x, y, -0.006);
      return [p.x, p.y];
    });
    const shade = 0.9 + 0.1 * hash(f.x * 40 + SO, f.y * 40);
    const d = cam.project(f.x, f.y, 0).d;
    drawn.push({
      d,
      text: `<polygon points="${pointsText(side)}" fill="rgb(150,176,196)"${opacityAttr(o)}/><polygon points="${pointsText(top)}" fill="${rgb([226 * shade, 236 * shade, 244 * shade])}" stroke="rgb(250,252,255)" stroke-width="0.6"${opacityAttr(o)}/>`,
    });
  }
  drawn.sort((a, b) => b.d - a.d);
  return drawn.map((t) => t.text).join("");
}

function whirlArt(frame: PainterFrame): string {
  const cam = waterCamera(frame);
  const out: string[] = [];
  for (let arm = 0; arm < 4; arm++) {
    const pts: Pts = [];
    for (let i = 0; i <= 40; i++) {
      const r = 0.03 + ((WHIRL * 1.5 - 0.03) * i) / 40;
      const a = (TAU * arm) / 4 + 5.2 * Math.sqrt(r) * 3 + (KP.p[1] ?? 0);
      const x = r * cos(a);
      const y = r * sin(a);
      pts.push([x, y, waterPoint("maelstrom", x, y)[0] + 0.003]);
    }
    out.push(
      fadedRuns(
        cam,
        pts,
        `stroke="${FOAM}" stroke-width="${n1(Math.max(0.8, 0.012 * frame.R))}" stroke-linecap="round" stroke-opacity="0.7"`,
        8,
      ),
    );
  }
  return out.join("");
}

/** The sea layer of a kind. */
export function seaArt(kind: string, frame: PainterFrame): string {
  switch (kind) {
    case "island":
    case "archipelago":
      return surfRings(frame);
    case "strait":
      return straitStreams(frame);
    case "fjord":
      return fjordFallsArt(frame);
    case "loch":
      return lochRipples(frame);
    case "reef":
      return reefSurf(frame);
    case "tidalflat":
      return markerPoles(frame);
    case "oasis":
      return palms(frame);
    case "geysers":
      return springsArt(frame);
    case "packice":
      return packArt(frame);
    case "maelstrom":
      return whirlArt(frame);
  }
  return "";
}

/** The swell crests of the sea and the ocean: where each swell's phase peaks. */
export function swellLines(kind: string, frame: PainterFrame): string {
  const cam: Camera = waterCamera(frame);
  const freq = kind === "ocean" ? 10 : 14;
  const a = swellAngle();
  const out: string[] = [];
  const ca = cos(a);
  const sa = sin(a);
  for (let k = -3; k <= 3; k++) {
    const pts: Pts = [];
    for (let u = -1; u <= 1.001; u += 0.04) {
      // The crest where 14v + 1.1 sin(1.3u + p0) + p1 = π/2 + 2πk (10v for the ocean).
      const v = (Math.PI / 2 + TAU * k - 1.1 * sin(1.3 * u + (KP.p[0] ?? 0)) - (KP.p[1] ?? 0)) / freq;
      // Back from turned coordinates: rot(x, y, a) = (u, v).
      const x = u * ca - v * sa;
      const y = u * sa + v * ca;
      pts.push([x, y, waterPoint(kind, x, y)[0] + 0.002]);
    }
    out.push(
      fadedRuns(
        cam,
        pts,
        `stroke="${FOAM}" stroke-width="${n1(kind === "ocean" ? 1.6 : 1.1)}" stroke-opacity="${n2(kind === "ocean" ? 0.45 : 0.35)}"`,
        6,
      ),
    );
  }
  return out.join("");
}
