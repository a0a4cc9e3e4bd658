// Made things and passages in space, drawn whole at a size that reads:
// probes, satellites, stations, ring habitats, elevators, Dyson swarms,
// starships and fleets, derelicts, wormholes, jump gates and accretion discs.

import { SHOWN, countOf, mixc, rngOf, seedOf, type SpaceKit } from "../..";
import { n1, n2, pointsText, rgb } from "../format";
import { PI, TAU, cos, sin } from "../math";
import type { Rgb, SpacePainter, SpaceFrame } from "../painterTypes";

type Look = Readonly<Record<string, unknown>>;
type Draw = (f: SpaceFrame, lk: Look, sd: number) => string;

const HULL: Rgb = [196, 200, 206];
const DARK: Rgb = [70, 74, 82];
const PANEL: Rgb = [52, 82, 140];
const GLOW: Rgb = [140, 200, 255];

const stream = (name: string, sd: number) => rngOf(seedOf(name, sd));

function rect(x: number, y: number, w: number, h: number, c: Rgb, extra = ""): string {
  return `<rect x="${n1(x - w / 2)}" y="${n1(y - h / 2)}" width="${n1(Math.max(0.5, w))}" height="${n1(Math.max(0.5, h))}" fill="${rgb(c)}"${extra}/>`;
}

function circ(x: number, y: number, r: number, fill: string, extra = ""): string {
  return `<circle cx="${n1(x)}" cy="${n1(y)}" r="${n1(Math.max(0.5, r))}" fill="${fill}"${extra}/>`;
}

function group(f: SpaceFrame, parts: readonly string[], extraDeg = 0): string {
  return `<g transform="rotate(${n1((f.yaw * 180) / PI + extraDeg)} ${n1(f.cx)} ${n1(f.cy)})">${parts.join("")}</g>`;
}

function glowDefs(id: string, c: Rgb): string {
  return `<defs><radialGradient id="${id}"><stop offset="0" stop-color="${rgb(c)}" stop-opacity="0.90"/><stop offset="1" stop-color="${rgb(c)}" stop-opacity="0.00"/></radialGradient></defs>`;
}

const probe: Draw = (f, lk) => {
  const { cx, cy, R } = f;
  const dish = lk.dish === "Small" ? 0.12 : 0.24;
  const parts = [
    rect(cx, cy, 0.16 * R, 0.12 * R, HULL),
    `<ellipse cx="${n1(cx)}" cy="${n1(cy - 0.08 * R - dish * 0.3 * R)}" rx="${n1(dish * R)}" ry="${n1(dish * 0.35 * R)}" fill="rgb(230,232,236)"/>`,
  ];
  if (lk.power === "Solar")
    parts.push(rect(cx - 0.32 * R, cy, 0.4 * R, 0.12 * R, PANEL), rect(cx + 0.32 * R, cy, 0.4 * R, 0.12 * R, PANEL));
  else
    parts.push(
      `<path d="M${n1(cx + 0.08 * R)} ${n1(cy)}L${n1(cx + 0.45 * R)} ${n1(cy + 0.12 * R)}" stroke="${rgb(DARK)}" stroke-width="${n1(0.015 * R)}"/>`,
      rect(cx + 0.47 * R, cy + 0.13 * R, 0.06 * R, 0.1 * R, DARK),
    );
  return group(f, parts);
};

const satellite: Draw = (f, lk) => {
  const { cx, cy, R } = f;
  const parts: string[] = [];
  const wings = lk.wings === "Four" ? 4 : 2;
  for (let i = 0; i < wings; i++) {
    const a = (TAU * i) / wings;
    parts.push(
      `<g transform="rotate(${n1((a * 180) / PI)} ${n1(cx)} ${n1(cy)})">${rect(cx + 0.35 * R, cy, 0.45 * R, 0.14 * R, PANEL)}</g>`,
    );
  }
  const kind = lk.satkind;
  if (kind === "Dish")
    parts.push(
      rect(cx, cy, 0.16 * R, 0.16 * R, HULL),
      `<ellipse cx="${n1(cx)}" cy="${n1(cy - 0.16 * R)}" rx="${n1(0.18 * R)}" ry="${n1(0.07 * R)}" fill="rgb(232,232,236)"/>`,
    );
  else if (kind === "Cube") parts.push(rect(cx, cy, 0.14 * R, 0.14 * R, [212, 176, 90]));
  else
    parts.push(
      rect(cx, cy, 0.14 * R, 0.42 * R, HULL),
      `<ellipse cx="${n1(cx)}" cy="${n1(cy - 0.21 * R)}" rx="${n1(0.07 * R)}" ry="${n1(0.025 * R)}" fill="rgb(20,24,30)"/>`,
    );
  return group(f, parts);
};

const station: Draw = (f, lk) => {
  const { cx, cy, R } = f;
  const kind = lk.skind;
  const parts: string[] = [];
  if (kind === "Ring")
    parts.push(
      `<ellipse cx="${n1(cx)}" cy="${n1(cy)}" rx="${n1(0.6 * R)}" ry="${n1(0.6 * R * Math.max(0.15, cos(f.tilt)))}" fill="none" stroke="${rgb(HULL)}" stroke-width="${n1(0.08 * R)}"/>`,
      rect(cx, cy, 0.1 * R, 0.1 * R, HULL),
    );
  else if (kind === "Cylinder") parts.push(rect(cx, cy, 0.9 * R, 0.24 * R, HULL), rect(cx, cy, 0.9 * R, 0.05 * R, [240, 220, 150]));
  else {
    const g = stream("station", 1);
    parts.push(rect(cx, cy, 0.9 * R, 0.04 * R, DARK));
    for (let i = 0; i < 6; i++)
      parts.push(rect(cx + (i - 2.5) * 0.15 * R, cy + (i % 2 ? 0.06 : -0.06) * R, (0.1 + 0.04 * g()) * R, 0.08 * R, HULL));
    parts.push(rect(cx - 0.55 * R, cy, 0.2 * R, 0.36 * R, PANEL), rect(cx + 0.55 * R, cy, 0.2 * R, 0.36 * R, PANEL));
  }
  return group(f, parts);
};

const ringhab: Draw = (f, lk, sd) => {
  const { cx, cy, R, id } = f;
  const form = typeof lk.hform === "string" ? lk.hform : "Ring";
  const night = lk.hlights === "Night lights";
  const land: Rgb = night ? [30, 40, 50] : [96, 140, 90];
  const flat = Math.max(0.15, cos(f.tilt));
  const parts: string[] = [];
  const suffix = form === "Sphere" ? "-sph" : form === "Cylinder" ? "-cyl" : form === "Great ring" ? "-great" : "";
  const g = stream(`ringhab${suffix}`, sd);
  const lights = (x: number, y: number, w: number, h: number, n: number) => {
    for (let i = 0; i < n; i++) parts.push(circ(x + (g() - 0.5) * w, y + (g() - 0.5) * h, 0.008 * R, "rgb(255,220,140)"));
  };
  if (form === "Sphere") {
    parts.push(circ(cx, cy, 0.5 * R, rgb(HULL)), circ(cx, cy, 0.42 * R, rgb(land)));
    if (night) lights(cx, cy, 0.6 * R, 0.6 * R, 30);
  } else if (form === "Cylinder") {
    parts.push(rect(cx, cy, 1.2 * R, 0.34 * R, HULL));
    for (let i = -1; i <= 1; i += 2) parts.push(rect(cx, cy + i * 0.06 * R, 1.1 * R, 0.06 * R, land));
    if (night) lights(cx, cy, 1.1 * R, 0.2 * R, 24);
  } else {
    const rx = (form === "Great ring" ? 0.95 : 0.65) * R;
    parts.push(
      `<ellipse cx="${n1(cx)}" cy="${n1(cy)}" rx="${n1(rx)}" ry="${n1(rx * flat)}" fill="none" stroke="${rgb(HULL)}" stroke-width="${n1(0.1 * R)}"/>`,
      `<ellipse cx="${n1(cx)}" cy="${n1(cy)}" rx="${n1(rx)}" ry="${n1(rx * flat)}" fill="none" stroke="${rgb(land)}" stroke-width="${n1(0.06 * R)}"/>`,
    );
    if (form !== "Great ring")
      for (let i = 0; i < 4; i++)
        parts.push(
          `<path d="M${n1(cx)} ${n1(cy)}L${n1(cx + rx * cos((TAU * i) / 4))} ${n1(cy + rx * flat * sin((TAU * i) / 4))}" stroke="${rgb(DARK)}" stroke-width="${n1(0.02 * R)}"/>`,
        );
    else parts.push(glowDefs(`${id}msun`, [255, 230, 170]), circ(cx, cy, 0.2 * R, `url(#${id}msun)`));
    if (night) lights(cx, cy, 2 * rx, 2 * rx * flat, 30);
  }
  return parts.join("");
};

const elevator: Draw = (f, lk, sd) => {
  const { cx, cy, R } = f;
  const parts: string[] = [];
  const planet: Rgb = [52, 96, 150];
  const baseY = cy + 0.75 * R;
  parts.push(`<ellipse cx="${n1(cx)}" cy="${n1(cy + 1.6 * R)}" rx="${n1(1.4 * R)}" ry="${n1(0.9 * R)}" fill="${rgb(planet)}"/>`);
  const g = stream("elevator-skin", sd);
  for (let i = 0; i < 5; i++)
    parts.push(
      `<ellipse cx="${n1(cx + (g() - 0.5) * 2 * R)}" cy="${n1(cy + (0.9 + 0.2 * g()) * R)}" rx="${n1(0.2 * R)}" ry="${n1(0.04 * R)}" fill="rgb(236,240,244)" opacity="0.60"/>`,
    );
  if (lk.anchor === "Mountain") {
    const rg = stream("elevator-rock", sd);
    parts.push(
      `<polygon points="${pointsText([cx - 0.25 * R, baseY + 0.06 * R, cx - 0.02 * R, baseY - (0.12 + 0.04 * rg()) * R, cx + 0.25 * R, baseY + 0.06 * R])}" fill="rgb(120,110,100)"/>`,
    );
  } else parts.push(rect(cx, baseY, 0.2 * R, 0.04 * R, HULL));
  parts.push(
    `<path d="M${n1(cx)} ${n1(baseY)}L${n1(cx)} ${n1(cy - 1.1 * R)}" stroke="rgb(214,218,226)" stroke-width="${n1(Math.max(0.8, 0.008 * R))}"/>`,
    rect(cx, cy - 0.95 * R, 0.14 * R, 0.08 * R, HULL),
  );
  const climbers = lk.climber === "Several" ? 4 : lk.climber === "None" ? 0 : 1;
  const cg = stream("elevator", sd);
  for (let i = 0; i < climbers; i++) parts.push(rect(cx, baseY - (0.3 + 1.4 * cg()) * R, 0.04 * R, 0.06 * R, [240, 200, 120]));
  return parts.join("");
};

const DYSON_STARS: Readonly<Record<string, Rgb>> = {
  "Sun-like": [255, 222, 150],
  "Red dwarf": [255, 148, 96],
  "White star": [232, 240, 255],
};

const dyson: Draw = (f, lk, sd) => {
  const { cx, cy, R, id } = f;
  const star = DYSON_STARS[typeof lk.dstar === "string" ? lk.dstar : "Sun-like"] ?? DYSON_STARS["Sun-like"]!;
  const fill = lk.dfill === "Complete" ? 1 : lk.dfill === "Begun" ? 0.2 : 0.55;
  const form = lk.dform;
  const g = stream("dyson", sd);
  const parts = [
    glowDefs(`${id}mstar`, star),
    circ(cx, cy, 0.45 * R, `url(#${id}mstar)`),
    circ(cx, cy, 0.14 * R, rgb(mixc(star, [255, 255, 255], 0.4))),
  ];
  if (form === "Shell") {
    for (let i = 0; i < 60; i++) {
      if (g() > fill) continue;
      const lat = (Math.floor(i / 10) - 2.5) * 0.28;
      const lon = (i % 10) * 0.63 + f.yaw;
      if (cos(lon) < 0) continue;
      parts.push(
        rect(
          cx + 0.55 * R * cos(lat) * sin(lon),
          cy - 0.55 * R * sin(lat),
          0.1 * R * cos(lon),
          0.08 * R,
          DARK,
          ` stroke="${rgb(star)}" stroke-width="0.5"`,
        ),
      );
    }
  } else if (form === "Ring round a star") {
    const flat = Math.max(0.12, 0.5 * cos(f.tilt));
    const n = Math.round(40 * fill);
    for (let i = 0; i < n; i++) {
      const a = (TAU * i) / 40 + f.yaw;
      parts.push(rect(cx + 0.8 * R * cos(a), cy + 0.8 * R * flat * sin(a), 0.08 * R, 0.05 * R, DARK));
    }
  } else {
    const n = Math.round(220 * fill);
    for (let i = 0; i < n; i++) {
      const a = TAU * g();
      const r = (0.4 + 0.5 * g()) * R;
      parts.push(rect(cx + r * cos(a), cy + 0.6 * r * sin(a), 0.03 * R, 0.015 * R, DARK, ` opacity="0.85"`));
    }
  }
  return parts.join("");
};

const SHIP: Readonly<Record<string, { len: number; wid: number }>> = {
  Shuttle: { len: 0.25, wid: 0.1 },
  Freighter: { len: 0.5, wid: 0.16 },
  Liner: { len: 0.6, wid: 0.12 },
  Warship: { len: 0.55, wid: 0.2 },
  "Colony ship": { len: 0.75, wid: 0.18 },
  "Generation ship": { len: 0.95, wid: 0.14 },
};

const GLASS: Rgb = [70, 120, 176];
const CARGO: readonly Rgb[] = [
  [176, 92, 60],
  [80, 120, 150],
  [190, 160, 80],
];

/**
 * A craft in profile, nose to the right: a shaded hull with its bridge, what its class carries, and engines
 * at the stern that glow, or burn with a long plume. `s` sizes it; `hull` is its plating.
 */
function ship(x: number, y: number, s: number, cls: string, burning: boolean, hull: Rgb = HULL): string {
  const d = SHIP[cls] ?? SHIP.Freighter!;
  const L = d.len * s;
  const W = d.wid * s;
  const P = (uv: readonly number[]) => {
    const xy: number[] = [];
    for (let i = 0; i < uv.length; i += 2) xy.push(x + uv[i]! * L, y + uv[i + 1]! * W);
    return pointsText(xy);
  };
  const poly = (uv: readonly number[], c: Rgb, extra = "") => `<polygon points="${P(uv)}" fill="${rgb(c)}"${extra}/>`;
  const light = mixc(hull, [255, 255, 255], 0.45);
  const shade = mixc(hull, [20, 24, 34], 0.4);
  const line = Math.max(0.4, 0.012 * W);
  const parts: string[] = [];
  // Engines first, so the hull overlaps their mounts: two bells, or three on the big ships.
  const bells = d.len >= 0.6 ? [-0.3, 0, 0.3] : [-0.22, 0.22];
  for (const v of bells) {
    parts.push(poly([-0.47, v - 0.12, -0.56, v - 0.2, -0.56, v + 0.2, -0.47, v + 0.12], DARK));
    if (burning) {
      parts.push(
        poly([-0.56, v - 0.17, -1.25, v, -0.56, v + 0.17], GLOW, ` opacity="0.45"`),
        poly([-0.56, v - 0.09, -0.92, v, -0.56, v + 0.09], [236, 246, 255], ` opacity="0.85"`),
      );
    }
    const g: Rgb = burning ? [236, 246, 255] : [96, 150, 210];
    parts.push(
      `<ellipse cx="${n1(x - 0.565 * L)}" cy="${n1(y + v * W)}" rx="${n1(Math.max(0.5, 0.02 * L))}" ry="${n1(Math.max(0.5, 0.17 * W))}" fill="${rgb(g)}" opacity="${burning ? "0.95" : "0.75"}"/>`,
    );
  }
  if (cls === "Shuttle")
    parts.push(
      poly([0.1, 0.3, -0.38, 1.1, -0.46, 1.1, -0.36, 0.3], shade),
      poly([0.02, -0.3, -0.4, -0.9, -0.46, -0.9, -0.36, -0.3], shade),
    );
  if (cls === "Warship")
    parts.push(
      poly([0.05, 0.45, -0.4, 0.95, -0.46, 0.95, -0.42, 0.4], shade),
      poly([-0.05, -0.45, -0.3, -1.1, -0.4, -1.1, -0.36, -0.45], DARK),
    );
  if (cls === "Generation ship") {
    // The spinning wheel of its habitat, seen edge-on as a tall ring round the spine.
    parts.push(
      `<ellipse cx="${n1(x - 0.1 * L)}" cy="${n1(y)}" rx="${n1(0.05 * L)}" ry="${n1(2.6 * W)}" fill="none" stroke="${rgb(shade)}" stroke-width="${n1(0.5 * W)}"/>`,
      `<ellipse cx="${n1(x - 0.1 * L)}" cy="${n1(y)}" rx="${n1(0.05 * L)}" ry="${n1(2.6 * W)}" fill="none" stroke="${rgb(light)}" stroke-width="${n1(0.16 * W)}"/>`,
    );
  }
  // The hull: a long body with a rounded nose and a squared stern, lit from above.
  const body =
    cls === "Warship"
      ? [0.5, 0.02, 0.2, -0.5, -0.48, -0.5, -0.48, 0.5, 0.2, 0.5]
      : [0.5, 0.04, 0.44, -0.3, 0.3, -0.5, -0.44, -0.5, -0.48, -0.36, -0.48, 0.36, -0.44, 0.5, 0.3, 0.5, 0.44, 0.3];
  parts.push(
    `<polygon points="${P(body)}" fill="${rgb(hull)}" stroke="${rgb(shade)}" stroke-width="${n1(line)}" stroke-linejoin="round"/>`,
  );
  parts.push(poly([0.28, -0.5, -0.44, -0.5, -0.46, -0.22, 0.36, -0.22], light, ` opacity="0.70"`));
  parts.push(poly([0.3, 0.26, -0.46, 0.26, -0.44, 0.5, 0.28, 0.5], shade, ` opacity="0.70"`));
  // Seams between its sections.
  for (const u of [-0.22, 0.02])
    parts.push(
      `<path d="M${n1(x + u * L)} ${n1(y - 0.5 * W)}L${n1(x + u * L)} ${n1(y + 0.5 * W)}" stroke="${rgb(shade)}" stroke-width="${n1(line)}"/>`,
    );
  // The bridge near the nose.
  parts.push(
    poly([0.3, -0.44, 0.4, -0.16, 0.26, -0.16], GLASS),
    poly([0.3, -0.4, 0.34, -0.24, 0.29, -0.24], [190, 220, 246], ` opacity="0.80"`),
  );
  if (cls === "Freighter")
    for (let i = 0; i < 4; i++)
      parts.push(poly([-0.4 + 0.16 * i, -0.5, -0.26 + 0.16 * i, -0.5, -0.26 + 0.16 * i, -0.95, -0.4 + 0.16 * i, -0.95], CARGO[i % 3]!));
  if (cls === "Liner")
    for (let i = 0; i < 12; i++)
      parts.push(
        `<circle cx="${n1(x + (-0.4 + 0.055 * i) * L)}" cy="${n1(y - 0.05 * W)}" r="${n1(Math.max(0.4, 0.07 * W))}" fill="rgb(250,226,150)"/>`,
      );
  if (cls === "Warship")
    for (const u of [-0.28, -0.06])
      parts.push(
        poly([u, -0.5, u + 0.12, -0.5, u + 0.1, -0.72, u + 0.02, -0.72], DARK),
        `<path d="M${n1(x + (u + 0.08) * L)} ${n1(y - 0.64 * W)}L${n1(x + (u + 0.26) * L)} ${n1(y - 0.7 * W)}" stroke="${rgb(DARK)}" stroke-width="${n1(Math.max(0.4, 0.06 * W))}"/>`,
      );
  if (cls === "Colony ship")
    // The colonists' drum amidships, wider than the hull.
    parts.push(
      `<ellipse cx="${n1(x - 0.1 * L)}" cy="${n1(y)}" rx="${n1(0.17 * L)}" ry="${n1(0.85 * W)}" fill="rgb(160,170,180)" stroke="${rgb(shade)}" stroke-width="${n1(line)}"/>`,
      `<ellipse cx="${n1(x - 0.12 * L)}" cy="${n1(y - 0.35 * W)}" rx="${n1(0.12 * L)}" ry="${n1(0.25 * W)}" fill="${rgb(light)}" opacity="0.60"/>`,
    );
  return parts.join("");
}

const starship: Draw = (f, lk, sd) => {
  const { cx, cy, R } = f;
  const cls = typeof lk.sclass === "string" ? lk.sclass : "Freighter";
  const burning = lk.sdrive === "Burning";
  const n = Math.min(SHOWN.starship ?? 9, countOf("starship", lk));
  const g = stream(n > 1 ? "starship far" : "starship", sd);
  const form = lk.fleetform;
  const places: [number, number][] = [];
  for (let i = 0; i < n; i++) {
    let dx = 0;
    let dy = 0;
    if (n > 1) {
      if (form === "Line") dx = (i - (n - 1) / 2) * 0.34;
      else if (form === "Wedge") {
        const row = Math.ceil(i / 2);
        dx = -row * 0.3;
        dy = (i % 2 ? 1 : -1) * row * 0.22;
      } else {
        dx = (g() - 0.5) * 1.4;
        dy = (g() - 0.5) * 0.8;
      }
    }
    places.push([dx, dy]);
  }
  // The formation is centred on the frame, not on its leader.
  const mx = places.reduce((a, p) => a + p[0], 0) / n;
  const my = places.reduce((a, p) => a + p[1], 0) / n;
  const s = (n > 1 ? 0.9 : 2) * R;
  const parts = places.map(([dx, dy]) => ship(cx + (dx - mx) * R, cy + (dy - my) * R, s, cls, burning));
  return group(f, parts);
};

const derelict: Draw = (f, lk, sd) => {
  const { cx, cy, R } = f;
  const g = stream("derelict", sd);
  const was = lk.wasa;
  const spin = lk.tumble === "Fast" ? 55 : 20;
  const broken = lk.breach === "Broken in two";
  const hull: Rgb = [136, 130, 120];
  const parts: string[] = [];
  const piece = (dx: number, dy: number, deg: number, content: string) =>
    parts.push(`<g transform="rotate(${n1(deg)} ${n1(cx + dx)} ${n1(cy + dy)}) translate(${n1(dx)} ${n1(dy)})">${content}</g>`);
  const body =
    was === "A ship"
      ? ship(cx, cy, 1.0 * R, "Freighter", false, hull)
      : was === "A station"
        ? rect(cx, cy, 0.8 * R, 0.2 * R, hull) + rect(cx, cy, 0.2 * R, 0.5 * R, hull)
        : rect(cx, cy, 0.16 * R, 0.16 * R, hull) + rect(cx + 0.3 * R, cy, 0.36 * R, 0.1 * R, [60, 70, 96]);
  if (broken) {
    piece(-0.12 * R, 0, -spin / 2, body);
    piece(0.2 * R, 0.1 * R, spin, rect(cx + 0.1 * R, cy, 0.2 * R, 0.14 * R, hull));
  } else piece(0, 0, spin, body);
  // Holes and drifting scraps.
  for (let i = 0; i < (broken ? 10 : 5); i++)
    parts.push(rect(cx + (g() - 0.5) * 1.2 * R, cy + (g() - 0.5) * 0.6 * R, 0.03 * R, 0.015 * R, hull, ` opacity="0.70"`));
  parts.push(circ(cx + 0.05 * R, cy - 0.02 * R, 0.03 * R, "rgb(20,18,18)"));
  return parts.join("");
};

const wormhole: Draw = (f, lk, sd) => {
  const { cx, cy, R, id } = f;
  const strong = lk.wlens === "Strong";
  const far = lk.farside;
  const g = stream("wormhole far", sd);
  const inner: Rgb = far === "A nebula" ? [200, 90, 140] : far === "A planet" ? [60, 110, 170] : [20, 24, 40];
  const parts = [
    `<defs><clipPath id="${id}mhole"><circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(0.4 * R)}"/></clipPath></defs>`,
    circ(cx, cy, 0.4 * R, rgb(inner)),
  ];
  const seen: string[] = [];
  if (far === "A planet") seen.push(circ(cx + 0.12 * R, cy + 0.1 * R, 0.22 * R, "rgb(90,140,110)"));
  for (let i = 0; i < 30; i++) seen.push(circ(cx + (g() - 0.5) * 0.8 * R, cy + (g() - 0.5) * 0.8 * R, 0.006 * R, "rgb(240,240,255)"));
  parts.push(`<g clip-path="url(#${id}mhole)">${seen.join("")}</g>`);
  const lg = stream("wormhole", sd);
  // Starlight bent round the mouth into arcs.
  for (let i = 0; i < (strong ? 10 : 4); i++) {
    const r = (0.44 + 0.06 * i) * R;
    const a0 = TAU * lg();
    parts.push(
      `<path d="M${n1(cx + r * cos(a0))} ${n1(cy + r * sin(a0))}A${n1(r)} ${n1(r)} 0 0 1 ${n1(cx + r * cos(a0 + 1.2))} ${n1(cy + r * sin(a0 + 1.2))}" fill="none" stroke="rgb(200,214,255)" stroke-width="${n1(Math.max(0.6, 0.01 * R))}" opacity="${n2(strong ? 0.6 : 0.35)}"/>`,
    );
  }
  parts.push(circ(cx, cy, 0.4 * R, "none", ` stroke="rgb(220,230,255)" stroke-width="${n1(0.02 * R)}" opacity="0.80"`));
  return parts.join("");
};

const jumpgate: Draw = (f, lk, sd) => {
  const { cx, cy, R, id } = f;
  const active = lk.glight !== "Dark";
  const g = stream("jumpgate", sd);
  const parts: string[] = [];
  if (lk.gateform === "Lane of beacons") {
    for (let i = 0; i < 7; i++) {
      const t = i / 6;
      const x = cx - R + 2 * R * t;
      const y = cy + 0.3 * R * (t - 0.5) + 0.03 * R * (g() - 0.5);
      parts.push(rect(x, y, 0.05 * R, 0.05 * R, HULL), active ? circ(x, y - 0.05 * R, 0.025 * R, rgb(GLOW)) : "");
    }
    return parts.join("");
  }
  const flat = Math.max(0.2, cos(f.tilt));
  if (active)
    parts.push(
      `<defs><radialGradient id="${id}mgate"><stop offset="0" stop-color="${rgb(GLOW)}" stop-opacity="0.60"/><stop offset="1" stop-color="${rgb(GLOW)}" stop-opacity="0.05"/></radialGradient></defs>`,
      `<ellipse cx="${n1(cx)}" cy="${n1(cy)}" rx="${n1(0.62 * R * flat)}" ry="${n1(0.62 * R)}" fill="url(#${id}mgate)"/>`,
    );
  parts.push(
    `<ellipse cx="${n1(cx)}" cy="${n1(cy)}" rx="${n1(0.7 * R * flat)}" ry="${n1(0.7 * R)}" fill="none" stroke="${rgb(HULL)}" stroke-width="${n1(0.1 * R)}"/>`,
  );
  for (let i = 0; i < 8; i++) {
    const a = (TAU * i) / 8;
    parts.push(rect(cx + 0.7 * R * flat * cos(a), cy + 0.7 * R * sin(a), 0.08 * R, 0.08 * R, active ? GLOW : DARK));
  }
  return parts.join("");
};

const accretion: Draw = (f, lk, sd) => {
  const { cx, cy, R, id } = f;
  const host = lk.dhost;
  const hole = host !== "Young star";
  const flat = Math.max(0.1, 0.5 * cos(f.tilt));
  const hot: Rgb = host === "Supermassive black hole" ? [255, 210, 150] : hole ? [255, 170, 110] : [255, 200, 150];
  const parts = [
    `<defs><radialGradient id="${id}mdisc"><stop offset="0.12" stop-color="${rgb(hot)}" stop-opacity="0.00"/><stop offset="0.2" stop-color="${rgb(hot)}" stop-opacity="0.95"/><stop offset="0.6" stop-color="${rgb(mixc(hot, [160, 60, 40], 0.6))}" stop-opacity="0.60"/><stop offset="1" stop-color="rgb(120,40,30)" stop-opacity="0.00"/></radialGradient></defs>`,
    `<ellipse cx="${n1(cx)}" cy="${n1(cy)}" rx="${n1(R)}" ry="${n1(R * flat)}" fill="url(#${id}mdisc)"/>`,
  ];
  // Gaps are swept by young planets, so only a young star's disc has them.
  if (!hole && lk.dgaps === "Gapped") {
    const g = stream("accretion", sd);
    for (let i = 0; i < 3; i++) {
      const r = (0.35 + 0.18 * i + 0.04 * g()) * R;
      parts.push(
        `<ellipse cx="${n1(cx)}" cy="${n1(cy)}" rx="${n1(r)}" ry="${n1(r * flat)}" fill="none" stroke="rgb(16,14,20)" stroke-width="${n1(0.025 * R)}" opacity="0.80"/>`,
      );
    }
  }
  parts.push(circ(cx, cy, (host === "Supermassive black hole" ? 0.12 : 0.07) * R, hole ? "rgb(0,0,0)" : rgb([255, 236, 200])));
  if (lk.djet === "Twin jets")
    for (const s of [1, -1])
      parts.push(
        `<path d="M${n1(cx)} ${n1(cy)}L${n1(cx)} ${n1(cy - s * 1.1 * R)}" stroke="rgb(170,200,255)" stroke-width="${n1(Math.max(1, 0.025 * R))}" opacity="0.70"/>`,
      );
  return parts.join("");
};

const art = (draw: Draw): SpacePainter => ({ art: (frame, kit: SpaceKit) => draw(frame, kit.lk as Look, kit.sd) });

/** The plug-in painters of the made things and passages. */
export const MADE_PAINTERS: Readonly<Record<string, SpacePainter>> = {
  wormhole: art(wormhole),
  jumpgate: art(jumpgate),
  starship: art(starship),
  derelict: art(derelict),
  ringhab: art(ringhab),
  elevator: art(elevator),
  dyson: art(dyson),
  accretion: art(accretion),
};

/** The made things the space painter draws itself. */
export const OTHER_MADE: Readonly<Record<string, SpacePainter>> = { probe: art(probe), satellite: art(satellite), station: art(station) };
