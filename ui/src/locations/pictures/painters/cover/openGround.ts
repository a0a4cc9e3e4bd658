// The grounds of open country: grassland, tall grass, sandy plains, dunes
// and farmland.

import { LK, SO, hash, mixc, rot, seasonal } from "../..";
import { abs, cos, sin, pow } from "../shapes/num";
import { vnoise } from "../noise";
import type { Rgb } from "../painterTypes";
import { P, A, SANDC, pick, type Ground } from "./groundKit";

export const grass: Ground = (x, y, _r, h) => {
  const tall = LK.growth === "Tall grass";
  const n = vnoise(3 * x + 4, 3 * y, SO);
  const base = tall ? mixc([126, 134, 72], [150, 146, 84], 0.7 * h) : mixc([84, 126, 68], [104, 140, 76], 0.6 * h);
  const colour = seasonal(mixc(base, tall ? [112, 120, 64] : [70, 108, 58], (n - 0.5) * 0.8));
  return [(tall ? 0.012 : 0.01) * sin(5 * x + P(0)) * sin(4 * y + 1 + P(1)), colour];
};

export const sand: Ground = (x, y) => {
  const [u, v] = rot(x, y, 0.3 * P(2));
  const s = sin(30 * u + 6 * v + P(0));
  const [dark, light] = pick(SANDC, LK.sand, "Gold");
  return [0.006 * s, mixc(dark, light, 0.6 * ((s + 1) / 2))];
};

export const dunes: Ground = (x, y) => {
  const [u, v] = rot(x, y, 0.35 * P(2));
  const k = LK.crests === "Few" ? 3.5 : LK.crests === "Many" ? 8 : 5.5;
  const s = pow(abs(sin(k * u + 1.4 * (1 + A(0)) * sin(3.5 * v + P(1)) + P(0))), 2.2);
  const [dark, light] = pick(SANDC, LK.sand, "Gold");
  return [0.22 * s * pow(5.5 / k, 0.4), mixc(mixc(dark, [0, 0, 0], 0.12), light, s)];
};

const FIELDS: Readonly<Record<string, readonly Rgb[]>> = {
  Ploughed: [
    [120, 92, 64],
    [140, 108, 74],
    [104, 80, 58],
    [132, 100, 70],
  ],
  Green: [
    [132, 150, 72],
    [112, 132, 62],
    [124, 144, 92],
    [100, 128, 64],
  ],
  Ripe: [
    [196, 170, 90],
    [210, 184, 100],
    [176, 156, 80],
    [132, 150, 72],
  ],
  Stubble: [
    [196, 184, 140],
    [180, 168, 126],
    [168, 158, 118],
    [150, 140, 104],
  ],
};

const frac = (v: number) => v - Math.floor(v);

export const farmland: Ground = (x, y) => {
  const a = 0.35 + 0.25 * P(2);
  const ca = cos(a);
  const sa = sin(a);
  let u = x * ca + y * sa;
  let v = -x * sa + y * ca;
  if (LK.fields === "Irregular") {
    u += 0.09 * (vnoise(3 * x, 3 * y, SO + 2) - 0.5);
    v += 0.09 * (vnoise(3 * x, 3 * y, SO + 5) - 0.5);
  }
  const [fw, fd] = LK.fields === "Strips" ? [0.07, 0.36] : LK.fields === "Irregular" ? [0.3, 0.24] : [0.28, 0.22];
  const c = Math.floor((u + 1) / fw);
  const r = Math.floor((v + 1) / fd);
  const season = typeof LK.season === "string" ? LK.season : "";
  const list = Object.prototype.hasOwnProperty.call(FIELDS, season) ? FIELDS[season]! : [[132, 150, 72] as Rgb];
  const field = list[Math.floor(hash(c + SO, r) * list.length)]!;
  const furrow = abs(sin(140 * ((c + r) % 2 !== 0 ? u : v))) < 0.3;
  const edge = frac((u + 1) / fw) < (0.04 * 0.28) / fw || frac((v + 1) / fd) < 0.05;
  if (edge && LK.edges !== "None") {
    if (LK.edges === "Walls") return [0.006, [150, 146, 136]];
    if (LK.edges === "Ditches") return [-0.005, [58, 78, 86]];
    return [0.012, seasonal([64, 92, 52])];
  }
  return [0, furrow && season !== "Stubble" ? mixc(field, [0, 0, 0], 0.12) : field];
};
