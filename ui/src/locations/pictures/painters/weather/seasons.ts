// Weather of a season: a heat wave's shimmer and mirage, monsoon rain over
// flooded fields, a flood spreading over the grass, and drought-cracked land.

import { LK, SO, mixc } from "../..";
import { n1, n2, pointsText, rgb } from "../format";
import { TAU, cos, sin } from "../math";
import { vnoise } from "../noise";
import type { LandPainter, PainterFrame, PropLayer, Rgb } from "../painterTypes";
import { pointHash } from "../cover/groundKit";
import { Camera, level, liveStyle, masked, stream, streaks, underGround, underOf, type Ground } from "./weatherKit";

const HEAT = ["Hot", "Very hot", "Extreme"];
const FLOOD = ["15 cm", "30 cm", "60 cm and more"];

/** A plant sprite: a few strokes from the foot, in a colour, at a size. */
function plant(colour: Rgb, spread: number) {
  return (x: number, y: number, size: number, tilt: number, opacity: string, t: number): string => {
    const h = 0.3 * size * (0.7 + 0.6 * t);
    const parts: string[] = [];
    for (let i = -2; i <= 2; i++)
      parts.push(`M${n1(x)} ${n1(y)}l${n1(i * spread * size)} ${n1(-h * (1 - 0.15 * Math.abs(i)) * Math.max(0.4, tilt))}`);
    return `<path d="${parts.join("")}" fill="none" stroke="${rgb(colour)}" stroke-width="${n1(Math.max(0.5, 0.04 * size))}" opacity="${opacity}"/>`;
  };
}

// Heat wave -------------------------------------------------------------

function heatGround(x: number, y: number): Ground {
  const l = level(LK.wxheat, HEAT, "Very hot");
  const g = underGround(underOf(), x, y);
  return [g[0], mixc(g[1], [206, 180, 120], 0.12 + 0.12 * l)];
}

function heatProps(): PropLayer[] {
  const under = underOf();
  if (under === "Grassland") return [["heatwave.tuft", 90, 1]];
  if (under === "Desert")
    return [
      ["heatwave.shrub", 14, 0.8],
      ["stone", 20, 1],
    ];
  return [];
}

function heatArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const l = level(LK.wxheat, HEAT, "Very hot");
  const still: string[] = [];
  // The mirage: a false lake of sky lying on the far ground.
  const far = cam.project(0, 0.55, 0);
  const k = frame.R * far.k;
  still.push(
    `<ellipse cx="${n1(far.x)}" cy="${n1(far.y)}" rx="${n1((0.3 + 0.12 * l) * k)}" ry="${n1(0.04 * k)}" fill="rgb(170,196,220)" opacity="${n2(0.25 + 0.12 * l)}"/>`,
  );
  const glints = stream("heat.glints");
  for (let i = 0; i < 4 + 4 * l; i++) {
    const p = cam.project((glints() - 0.5) * 1.4, 0.3 + 0.4 * glints(), 0);
    still.push(
      `<circle cx="${n1(p.x)}" cy="${n1(p.y)}" r="${n1(Math.max(0.5, 0.006 * frame.R))}" fill="rgb(255,250,230)" opacity="0.80"/>`,
    );
  }
  const live: string[] = [];
  const shimmer = stream("heat.shimmer");
  for (let i = 0; i < 6 + 4 * l; i++) {
    const p = cam.project((shimmer() - 0.5) * 1.5, (shimmer() - 0.5) * 1.2, 0);
    const w = 0.3 * frame.R * p.k;
    live.push(
      `<path d="M${n1(p.x - w)} ${n1(p.y)}q${n1(w / 2)} -3 ${n1(w)} 0t${n1(w)} 0" fill="none" stroke="rgb(250,236,200)" stroke-width="1" stroke-dasharray="5 5" opacity="${n2(0.2 + 0.1 * l)}" style="${liveStyle("flow", 3 - 0.6 * l)}"/>`,
    );
  }
  return masked("wxHeatEdge", frame, cam, still, live);
}

// Monsoon ---------------------------------------------------------------

function monsoonGround(x: number, y: number): Ground {
  const torrent = LK.wxmonsoon === "Torrential";
  const g = underGround(underOf("Farmland"), x, y);
  const pools = vnoise(4 * x, 4 * y, SO + 7) > (torrent ? 0.5 : 0.68);
  if (pools && underOf("Farmland") !== "Sea") return [-0.003, mixc([84, 100, 104], [150, 170, 180], pointHash(x, y) * 0.4)];
  return [g[0], mixc(g[1], [50, 62, 50], torrent ? 0.25 : 0.12)];
}

function monsoonArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const torrent = LK.wxmonsoon === "Torrential";
  const curtains: string[] = [];
  const g = stream("monsoonart");
  for (let i = 0; i < (torrent ? 6 : 4); i++) {
    const x = (g() - 0.5) * 1.4;
    const y = (g() - 0.5) * 1.0;
    const p = cam.project(x, y, 0);
    const k = frame.R * p.k;
    curtains.push(
      `<rect x="${n1(p.x - 0.15 * k)}" y="${n1(p.y - 0.7 * k)}" width="${n1(0.3 * k)}" height="${n1(0.7 * k)}" fill="rgb(150,162,176)" opacity="${torrent ? "0.30" : "0.18"}"/>`,
    );
  }
  const live = streaks(frame, cam, {
    stream: "monsoonrun",
    count: (torrent ? 380 : 200) * (frame.fine ? 1 : 0.5),
    length: torrent ? 0.16 : 0.1,
    lean: 0.08,
    lift: 0.4,
    width: torrent ? 1 : 0.7,
    colour: [186, 198, 212],
    opacity: 0.55,
    seconds: torrent ? 0.6 : 1.1,
    dash: "10 10",
  });
  return masked("wxMonsoonEdge", frame, cam, curtains, live);
}

// Flood -----------------------------------------------------------------

function floodReach(): number {
  return [0.35, 0.6, 0.85][level(LK.wxflood, FLOOD, "30 cm")]!;
}

function floodGround(x: number, y: number): Ground {
  const g = underGround("Grassland", x, y);
  const low = 0.5 + 0.5 * sin(2.2 * x + 0.7) * cos(1.8 * y) + 0.2 * (vnoise(3 * x, 3 * y, SO + 2) - 0.5);
  const reach = floodReach();
  if (low < reach) {
    const depth = reach - low;
    return [-0.002, mixc(mixc([126, 112, 82], [98, 90, 72], Math.min(1, 3 * depth)), [150, 164, 176], 0.25 * vnoise(2 * x, 6 * y, SO + 8))];
  }
  // Grass at the water's edge is mud.
  return [g[0], mixc(g[1], [120, 104, 74], Math.max(0, 1 - (low - reach) * 8))];
}

function floodArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const fast = LK.wxflow !== "Still";
  const reach = floodReach();
  const still: string[] = [];
  // Fences and posts standing in the water show its depth.
  for (let i = 0; i < 7; i++) {
    const x = -0.6 + 0.2 * i;
    const y = 0.1 * sin(3 * x);
    const p = cam.project(x, y, 0);
    const k = frame.R * p.k;
    const post = 0.05 * k * (1 - 0.6 * reach);
    still.push(
      `<line x1="${n1(p.x)}" y1="${n1(p.y)}" x2="${n1(p.x)}" y2="${n1(p.y - post)}" stroke="rgb(92,76,58)" stroke-width="${n1(Math.max(0.6, 0.006 * k))}"/>`,
    );
  }
  const live: string[] = [];
  const g = stream("flood");
  const draws = frame.fine ? 600 : 300;
  let shown = 0;
  for (let i = 0; i < draws && shown < (fast ? 50 : 20); i++) {
    const r = 0.9 * Math.sqrt(g());
    const a = TAU * g();
    const x = r * cos(a);
    const y = r * sin(a);
    if (floodGround(x, y)[0] > -0.001) continue;
    shown++;
    const p = cam.project(x, y, 0);
    const len = (fast ? 0.12 : 0.05) * frame.R * p.k;
    const line = `<path d="M${n1(p.x - len)} ${n1(p.y)}q${n1(len)} ${n1(-1.5)} ${n1(2 * len)} 0" fill="none" stroke="rgb(196,186,160)" stroke-width="0.8" opacity="0.55"`;
    live.push(fast ? `${line} stroke-dasharray="6 4" style="${liveStyle("flow", 1.6)}"/>` : `${line} style="${liveStyle("flow", 6)}"/>`);
  }
  return masked("wxFloodEdge", frame, cam, still, live);
}

// Drought ---------------------------------------------------------------

function cracked(x: number, y: number): boolean {
  const a = vnoise(9 * x, 9 * y, SO + 3);
  const b = vnoise(17 * x + 4, 17 * y, SO + 5);
  return Math.abs(a - 0.5) < 0.03 || Math.abs(b - 0.5) < 0.025;
}

function droughtGround(x: number, y: number): Ground {
  const severe = LK.wxdrought !== "Dry";
  const under = underOf("Farmland");
  const g = underGround(under, x, y);
  const col = mixc(g[1], [176, 150, 104], severe ? 0.6 : 0.35);
  if (under !== "Sea" && cracked(x, y) && (severe || under === "Farmland")) return [g[0] - 0.002, [92, 72, 52]];
  if (under === "Sea") return [g[0], mixc(g[1], [118, 140, 136], severe ? 0.5 : 0.25)];
  return [g[0], col];
}

function droughtProps(): PropLayer[] {
  const under = underOf("Farmland");
  const severe = LK.wxdrought !== "Dry";
  if (under === "Grassland") return [["drought.tuft", severe ? 60 : 110, 1]];
  if (under === "Desert")
    return [
      ["drought.shrub", 16, 0.8],
      ["stone", 18, 1],
    ];
  if (under === "Sea") return [["drought.tuft", 50, 1]];
  return [];
}

function droughtArt(frame: PainterFrame): string {
  const cam = new Camera(frame, frame.H);
  const severe = LK.wxdrought !== "Dry";
  const still: string[] = [];
  // The dry river bed winding across.
  const xy: number[] = [];
  for (let i = 0; i <= 30; i++) {
    const x = -1 + i / 15;
    const p = cam.project(x, 0.2 * sin(2.5 * x + 0.4) - 0.1, 0);
    xy.push(p.x, p.y);
  }
  still.push(
    `<polyline points="${pointsText(xy)}" fill="none" stroke="rgb(196,176,136)" stroke-width="${n1(0.04 * frame.R)}" stroke-linecap="round" opacity="${severe ? "0.85" : "0.60"}"/>`,
  );
  if (!severe)
    still.push(
      `<polyline points="${pointsText(xy)}" fill="none" stroke="rgb(70,100,120)" stroke-width="${n1(0.008 * frame.R)}" opacity="0.70"/>`,
    );
  const live: string[] = [];
  const g = stream("drought.haze");
  for (let i = 0; i < (severe ? 8 : 4); i++) {
    const p = cam.project((g() - 0.5) * 1.4, (g() - 0.5) * 1.2, 0);
    const w = 0.25 * frame.R * p.k;
    live.push(
      `<path d="M${n1(p.x - w)} ${n1(p.y)}q${n1(w / 2)} -2 ${n1(w)} 0t${n1(w)} 0" fill="none" stroke="rgb(236,220,186)" stroke-width="1" stroke-dasharray="4 6" opacity="0.30" style="${liveStyle("flow", 3)}"/>`,
    );
  }
  return masked("wxDroughtEdge", frame, cam, still, live);
}

export const SEASONS: Readonly<Record<string, LandPainter>> = {
  heatwave: {
    ground: (x, y) => heatGround(x, y),
    props: () => heatProps(),
    sprites: { "heatwave.tuft": plant([170, 160, 90], 0.08), "heatwave.shrub": plant([118, 110, 72], 0.18) },
    art: (f) => heatArt(f),
  },
  monsoon: { ground: (x, y) => monsoonGround(x, y), art: (f) => monsoonArt(f) },
  flood: { ground: (x, y) => floodGround(x, y), art: (f) => floodArt(f) },
  drought: {
    ground: (x, y) => droughtGround(x, y),
    props: () => droughtProps(),
    sprites: { "drought.tuft": plant([168, 150, 96], 0.07), "drought.shrub": plant([120, 100, 70], 0.16) },
    art: (f) => droughtArt(f),
  },
};
