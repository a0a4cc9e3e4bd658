// The burned or dead forest: charred snags over ash after a fire (smoking
// when fresh, with fireweed and young trees as years pass), or pale ghost
// trunks over salt-killed ground cut by tidal creeks.

import { LK, SO, mixc, rngOf, seedOf, type LandKit } from "../..";
import { Camera } from "../camera";
import { n1, pointsText, rgb } from "../format";
import { edgeMask } from "../lines";
import { TAU, cos, hypot, sin } from "../shapes/num";
import { vnoise } from "../noise";
import type { LandPainter, PainterFrame, PropLayer, Rgb } from "../painterTypes";
import { pointHash } from "./groundKit";

const fire = () => LK.cause !== "Salt water";
const since = () => (fire() && typeof LK.since === "string" ? LK.since : "Years on");

type Creek = readonly (readonly [number, number])[];
let creeks: { key: string | undefined; list: Creek[] } | null = null;

/** The salt marsh's creeks, three winding lines from the stream "deadforest.creeks", kept for the last look. */
function creeksOf(): Creek[] {
  if (creeks && creeks.key === LK.key && creeks.key !== undefined) return creeks.list;
  const g = rngOf(seedOf("deadforest.creeks", LK.seed));
  const list: Creek[] = [];
  for (let i = 0; i < 3; i++) {
    let a = TAU * g();
    let x = -0.9 * cos(a);
    let y = -0.9 * sin(a);
    const pts: [number, number][] = [];
    for (let s = 0; s < 24; s++) {
      pts.push([x, y]);
      a += (g() - 0.5) * 0.7;
      x += 0.08 * cos(a + Math.PI);
      y += 0.08 * sin(a + Math.PI);
    }
    list.push(pts);
  }
  creeks = { key: LK.key, list };
  return list;
}

function nearCreek(x: number, y: number): number {
  let best = 9;
  for (const c of creeksOf()) for (const [cx, cy] of c) best = Math.min(best, hypot(x - cx, y - cy));
  return best;
}

/** [height, colour] of the dead forest's floor at (x, y). */
export function deadGround(x: number, y: number): readonly [number, Rgb] {
  const h = pointHash(x, y);
  const n = vnoise(3 * x, 3 * y, SO + 2);
  if (!fire()) {
    if (nearCreek(x, y) < 0.03) return [-0.006, [84, 98, 100]];
    const salt = vnoise(6 * x, 6 * y, SO + 4) > 0.62;
    return [0.004 * n, salt ? [226, 224, 214] : mixc([140, 130, 112], [162, 150, 128], h)];
  }
  const ash = mixc([52, 46, 42], [82, 72, 62], 0.6 * n + 0.4 * h);
  const green = since() === "Regrowing" ? 0.6 : since() === "Years on" ? 0.3 : 0;
  return [0.004 * n, mixc(ash, [96, 116, 62], green * vnoise(2.5 * x, 2.5 * y, SO + 7))];
}

function props(): PropLayer[] {
  const logs = LK.fallen === "Few" ? 10 : LK.fallen === "Many" ? 48 : 24;
  if (!fire())
    return [
      ["deadforest.ghost", 70, 1],
      ["deadforest.log", logs, 1],
    ];
  const layers: PropLayer[] = [
    ["deadforest.snag", 90, 1],
    ["deadforest.log", logs, 1],
  ];
  if (since() === "Fresh") layers.push(["deadforest.smoke", 6, 1.4]);
  if (since() === "Years on") layers.push(["deadforest.fireweed", 60, 0.8]);
  if (since() === "Regrowing") layers.push(["deadforest.fireweed", 90, 0.8], ["deadforest.young", 80, 0.8]);
  return layers;
}

function line(x1: number, y1: number, x2: number, y2: number, c: Rgb, w: number): string {
  return `<line x1="${n1(x1)}" y1="${n1(y1)}" x2="${n1(x2)}" y2="${n1(y2)}" stroke="${rgb(c)}" stroke-width="${n1(Math.max(0.3, w))}" stroke-linecap="round"/>`;
}

function trunk(c: Rgb, lit: Rgb) {
  return (x: number, y: number, n: number, o: number, opacity: string, t: number) => {
    const h = (0.6 + 0.4 * t) * n * o;
    const lean = (t - 0.5) * 0.1 * n;
    // Small trunks (in picker tiles) are drawn thicker, and each has a lit left side so it shows on ground of its own shade.
    const w = 0.06 * n * Math.min(2, Math.max(1, 9 / n));
    const side = 0.45 * w;
    return `<g opacity="${opacity}">${line(x - side, y, x + lean - side, y - h, lit, w)}${line(x, y, x + lean, y - h, c, w)}${line(x + lean * 0.6, y - 0.6 * h, x + lean * 0.6 + 0.16 * n, y - 0.75 * h, c, 0.5 * w)}${line(x + lean * 0.8, y - 0.8 * h, x + lean * 0.8 - 0.12 * n, y - 0.9 * h, c, 0.4 * w)}</g>`;
  };
}

const SPRITES = {
  "deadforest.snag": trunk([30, 26, 24], [128, 118, 106]),
  "deadforest.ghost": trunk([196, 192, 182], [240, 238, 230]),
  "deadforest.log": (x: number, y: number, n: number, _o: number, opacity: string, t: number) =>
    `<g opacity="${opacity}">${line(x - 0.3 * n * cos(Math.PI * t), y - 0.08 * n * sin(Math.PI * t), x + 0.3 * n * cos(Math.PI * t), y + 0.08 * n * sin(Math.PI * t), fire() ? [44, 38, 34] : [176, 170, 160], 0.07 * n)}</g>`,
  "deadforest.fireweed": (x: number, y: number, n: number, o: number, opacity: string) =>
    `<g opacity="${opacity}">${line(x, y, x, y - 0.3 * n * o, [92, 112, 60], 0.03 * n)}${line(x, y - 0.18 * n * o, x, y - 0.32 * n * o, [204, 86, 150], 0.06 * n)}</g>`,
  "deadforest.young": (x: number, y: number, n: number, o: number, opacity: string) =>
    `<g opacity="${opacity}"><polygon points="${pointsText([x - 0.14 * n, y, x + 0.14 * n, y, x, y - 0.45 * n * o])}" fill="rgb(62,112,60)"/></g>`,
  "deadforest.smoke": (x: number, y: number, n: number, o: number, opacity: string, t: number) =>
    `<g opacity="${opacity}">${[0, 1, 2].map((i) => `<ellipse cx="${n1(x + (t - 0.5 + 0.2 * i) * 0.2 * n)}" cy="${n1(y - (0.4 + 0.35 * i) * n * o)}" rx="${n1(0.14 * n * (1 + 0.5 * i))}" ry="${n1(0.08 * n * o * (1 + 0.5 * i))}" fill="rgb(150,146,142)" opacity="${(0.4 - 0.1 * i).toFixed(2)}"/>`).join("")}</g>`,
};

function art(frame: PainterFrame): string {
  if (fire()) return "";
  const cam = new Camera(frame, frame.H);
  const out = creeksOf().map((c) => {
    const xy = c.flatMap(([x, y]) => {
      const p = cam.project(x, y, -0.006);
      return [p.x, p.y];
    });
    return `<polyline points="${pointsText(xy)}" fill="none" stroke="rgb(70,92,98)" stroke-width="${n1(Math.max(0.6, 0.012 * frame.R))}" stroke-linejoin="round" opacity="0.70"/>`;
  });
  const mask = edgeMask("deadEdge", frame, (x, y) => cam.project(x, y, 0));
  return `${mask}<g mask="url(#deadEdge)">${out.join("")}</g>`;
}

export const DEADFOREST: LandPainter = {
  ground: (x, y) => deadGround(x, y),
  props: () => props(),
  sprites: SPRITES,
  art: (frame: PainterFrame, _kit: LandKit) => art(frame),
};
