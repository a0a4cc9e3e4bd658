// Weather in the air: fog lying in the valleys, over everything or in off
// the sea, and wind from a near gale to hurricane force.

import { LK, SO, mixc } from "../..";
import { n1, n2, pointsText, rgb } from "../format";
import { TAU, cos, sin } from "../math";
import { vnoise } from "../noise";
import type { LandPainter, PainterFrame } from "../painterTypes";
import { Camera, blurFilter, groundEllipse, level, liveStyle, masked, stream, streaks, underGround, type Ground } from "./weatherKit";

const FOG = ["Mist", "Fog", "Dense fog"];
const FOG_LIES = ["In the valleys", "Over everything", "Sea fog"];
const BEAUFORT = ["Near gale", "Gale", "Strong gale", "Storm", "Violent storm", "Hurricane force"];
const WAVES = ["On land", "About 3 m", "About 7 m"];

// Fog -------------------------------------------------------------------

function fogGround(x: number, y: number): Ground {
  const lie = level(LK.wxfoglie, FOG_LIES, "In the valleys");
  if (lie === 2 && x > 0.1) return underGround("Sea", x, y);
  const base = underGround("Grassland", x, y);
  // Rolling hills, so the valleys have somewhere to hold the fog.
  return [0.04 * (sin(3 * x + 0.4) * cos(2.4 * y - 0.3) + 1), mixc(base[1], [150, 156, 150], 0.2)];
}

function fogArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const thick = level(LK.wxfog, FOG, "Fog");
  const lie = level(LK.wxfoglie, FOG_LIES, "In the valleys");
  const o = [0.3, 0.5, 0.72][thick]!;
  const still: string[] = [blurFilter("wxFogBlur", 0.04 * frame.R)];
  const trees = stream("fog.trees");
  for (let i = 0; i < (frame.fine ? 24 : 12); i++) {
    const r = 0.8 * Math.sqrt(trees());
    const a = TAU * trees();
    const x = r * cos(a);
    const y = r * sin(a);
    if (lie === 2 && x > 0.1) continue;
    const z = fogGround(x, y)[0];
    const p = cam.project(x, y, z);
    const k = frame.R * p.k;
    // Trees fade into the fog the more the farther they are.
    still.push(
      `<polygon points="${pointsText([p.x - 0.02 * k, p.y, p.x, p.y - 0.08 * k, p.x + 0.02 * k, p.y])}" fill="rgb(60,76,60)" opacity="${n2(Math.max(0.1, 0.9 - o * (0.6 + 0.3 * trees())))}"/>`,
    );
  }
  const banks = stream("fog.banks");
  const live: string[] = [];
  const n = [5, 8, 11][thick]!;
  for (let i = 0; i < n; i++) {
    let x = (banks() - 0.5) * 1.6;
    const y = (banks() - 0.5) * 1.4;
    if (lie === 2) x = 0.2 + 0.6 * banks() - 0.2 * i * 0.05;
    const z = lie === 0 ? 0.01 : lie === 1 ? 0.05 + 0.05 * banks() : 0.02;
    const rx = lie === 1 ? 0.5 : 0.32;
    still.push(groundEllipse(cam, frame, x, y, rx, 0.6 * rx, `fill="rgb(226,230,232)" opacity="${n2(o)}" filter="url(#wxFogBlur)"`, z));
  }
  // Thin wisps drift across on the live layer.
  const frameG = stream("fog.frame");
  for (let i = 0; i < 6 + 3 * thick; i++) {
    const x0 = frame.cx - frame.R * (0.8 + 0.2 * frameG());
    const y0 = frame.cy - frame.R * (0.1 + 0.5 * frameG());
    const len = frame.R * (1.2 + 0.4 * frameG());
    live.push(
      `<path d="M${n1(x0)} ${n1(y0)}q${n1(len / 2)} ${n1(-0.04 * frame.R)} ${n1(len)} 0" fill="none" stroke="rgb(236,238,240)" stroke-width="${n1(0.02 * frame.R)}" stroke-dasharray="30 10" stroke-linecap="round" opacity="${n2(0.2 + 0.1 * thick)}" style="${liveStyle("flow", 14 - 2 * thick)}"/>`,
    );
  }
  const veil =
    lie === 1
      ? `<rect x="${n1(frame.cx - 1.3 * frame.R)}" y="${n1(frame.cy - 1.2 * frame.R)}" width="${n1(2.6 * frame.R)}" height="${n1(1.9 * frame.R)}" fill="rgb(224,228,230)" opacity="${n2(0.6 * o)}"/>`
      : "";
  return masked("wxFogEdge", frame, cam, [...still, veil], live);
}

// Wind ------------------------------------------------------------------

function windGround(x: number, y: number): Ground {
  const sea = level(LK.waves, WAVES, "On land");
  const s = level(LK.wxbeaufort, BEAUFORT, "Gale");
  if (sea === 0) {
    const g = underGround("Grassland", x, y);
    // Grass flattened into bands by the gusts.
    const band = vnoise(2 * x + 6, 8 * y, SO + 3);
    return [g[0], mixc(g[1], [150, 160, 100], (0.1 + 0.05 * s) * band)];
  }
  const amp = sea === 1 ? 0.012 : 0.03;
  const crest = sin(14 * y + 3 * sin(2 * x) + vnoise(3 * x, 3 * y, SO));
  const foam = crest > 0.85 - 0.05 * s ? 0.5 + 0.05 * s : 0;
  return [amp * crest, mixc(mixc([30, 64, 94], [52, 90, 118], (crest + 1) / 2), [230, 236, 240], foam)];
}

function windArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const s = level(LK.wxbeaufort, BEAUFORT, "Gale");
  const sea = level(LK.waves, WAVES, "On land");
  const still: string[] = [];
  if (sea === 0) {
    // Trees bent downwind, more the stronger the wind.
    const g = stream("wind.trees");
    for (let i = 0; i < (frame.fine ? 18 : 9); i++) {
      const r = 0.75 * Math.sqrt(g());
      const a = TAU * g();
      const p = cam.project(r * cos(a), r * sin(a), 0);
      const k = frame.R * p.k;
      const bend = (0.01 + 0.012 * s) * k;
      still.push(
        `<path d="M${n1(p.x)} ${n1(p.y)}q0 ${n1(-0.06 * k)} ${n1(bend)} ${n1(-0.1 * k)}" fill="none" stroke="rgb(72,60,48)" stroke-width="${n1(Math.max(0.6, 0.008 * k))}"/>`,
        `<ellipse cx="${n1(p.x + bend)}" cy="${n1(p.y - 0.1 * k)}" rx="${n1(0.03 * k + 0.4 * bend)}" ry="${n1(0.022 * k)}" fill="rgb(66,98,56)"/>`,
      );
    }
  } else {
    // Spray torn from the wave caps.
    const g = stream("wind.caps");
    for (let i = 0; i < (frame.fine ? 30 : 14) * sea; i++) {
      const r = 0.85 * Math.sqrt(g());
      const a = TAU * g();
      const p = cam.project(r * cos(a), r * sin(a), 0.02);
      const k = frame.R * p.k;
      still.push(
        `<ellipse cx="${n1(p.x)}" cy="${n1(p.y)}" rx="${n1(0.02 * k * sea)}" ry="${n1(0.005 * k)}" fill="rgb(236,240,244)" opacity="0.70"/>`,
      );
    }
  }
  const live = streaks(frame, cam, {
    stream: "wind.streaks",
    count: (frame.fine ? 40 : 20) + 12 * s,
    length: 0.06 + 0.012 * s,
    lean: 3.5,
    lift: 0.5,
    width: 0.8,
    colour: [236, 240, 244],
    opacity: 0.35 + 0.05 * s,
    seconds: 2.2 - 0.3 * s,
    dash: "16 4",
  });
  if (s >= 3) {
    // Flying debris from a storm upwards.
    const g = stream("wind.debris");
    for (let i = 0; i < 6 * (s - 2); i++) {
      const x = frame.cx + (g() - 0.5) * 2 * frame.R;
      const y = frame.cy - g() * 0.8 * frame.R;
      const sz = (0.006 + 0.008 * g()) * frame.R;
      still.push(
        `<rect x="${n1(x)}" y="${n1(y)}" width="${n1(sz)}" height="${n1(0.5 * sz)}" fill="${rgb([96, 80, 60])}" transform="rotate(${n1(360 * g())} ${n1(x)} ${n1(y)})"/>`,
      );
    }
  }
  return masked("wxWindEdge", frame, cam, still, live);
}

export const AIR: Readonly<Record<string, LandPainter>> = {
  fog: { ground: (x, y) => fogGround(x, y), art: (f) => fogArt(f) },
  wind: { ground: (x, y) => windGround(x, y), art: (f) => windArt(f) },
};
