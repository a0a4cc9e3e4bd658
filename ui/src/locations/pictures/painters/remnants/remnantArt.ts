// Remnants and clouds: compact stars with their glow, beams and field
// lines; black holes with their discs and jets; nebulae, supernova
// remnants, quasars, globules and molecular clouds as layered gradients and
// soft shapes. Each is drawn at a size that reads.

import { mixc, rngOf, seedOf, type SpaceKit } from "../..";
import { n1, n2, rgb } from "../format";
import { TAU, cos, sin } from "../math";
import type { Rgb, SpaceFrame } from "../painterTypes";

export const REMNANT_KINDS: readonly string[] = [
  "neutron",
  "pulsar",
  "magnetar",
  "stellarbh",
  "whitedwarf",
  "blackhole",
  "planetarynebula",
  "snr",
  "quasar",
  "globule",
  "nebula",
  "gmc",
];

type Look = Readonly<Record<string, unknown>>;

function radial(id: string, stops: readonly (readonly [number, Rgb, number])[]): string {
  // Opacity is written only where it shows (below 0.99).
  const stop = ([o, c, a]: readonly [number, Rgb, number]) =>
    `<stop offset="${n2(o)}" stop-color="${rgb(c)}"${a < 0.99 ? ` stop-opacity="${n2(a)}"` : ""}/>`;
  return `<radialGradient id="${id}">${stops.map(stop).join("")}</radialGradient>`;
}

function blur(id: string, d: number): string {
  return `<filter id="${id}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="${n1(d)}"/></filter>`;
}

function circle(cx: number, cy: number, r: number, fill: string, extra = ""): string {
  return `<circle cx="${n1(cx)}" cy="${n1(cy)}" r="${n1(Math.max(0.5, r))}" fill="${fill}"${extra}/>`;
}

/** A compact star: a tiny hot disc in a wide glow, with an optional planet or two. */
function compact(id: string, f: SpaceFrame, lk: Look, col: Rgb): string[] {
  const strong = lk.glow === "Strong";
  const out = [
    `<defs>${radial(`${id}rglow`, [
      [0, [255, 255, 255], 1],
      [0.08, col, 0.9],
      [0.35, col, strong ? 0.35 : 0.18],
      [1, col, 0],
    ])}</defs>`,
  ];
  out.push(circle(f.cx, f.cy, (strong ? 0.7 : 0.5) * f.R, `url(#${id}rglow)`), circle(f.cx, f.cy, 0.025 * f.R, "rgb(255,255,255)"));
  if (lk.planets === "A few")
    for (const [d, a, c] of [
      [0.35, 2.2, [200, 164, 120]],
      [0.55, 0.5, [120, 162, 214]],
    ] as const) {
      const x = f.cx + d * f.R * cos(a + f.yaw);
      const y = f.cy + 0.4 * d * f.R * sin(a + f.yaw);
      out.push(
        `<ellipse cx="${n1(f.cx)}" cy="${n1(f.cy)}" rx="${n1(d * f.R)}" ry="${n1(0.4 * d * f.R)}" fill="none" stroke="rgb(200,200,210)" stroke-width="0.8" stroke-dasharray="3 5" opacity="0.24"/>`,
      );
      out.push(circle(x, y, 0.025 * f.R, rgb(c)));
    }
  return out;
}

function beams(f: SpaceFrame, wide: boolean): string[] {
  const w = wide ? 0.16 : 0.06;
  const a = f.yaw + 0.5;
  const out: string[] = [];
  for (const s of [1, -1]) {
    const tipX = f.cx + s * 1.1 * f.R * sin(a);
    const tipY = f.cy - s * 1.1 * f.R * cos(a);
    const nx = cos(a) * w * f.R;
    const ny = sin(a) * w * f.R;
    out.push(
      `<path d="M${n1(f.cx)} ${n1(f.cy)}L${n1(tipX + nx)} ${n1(tipY + ny)}L${n1(tipX - nx)} ${n1(tipY - ny)}Z" fill="rgb(190,214,255)" opacity="0.45"/>`,
    );
  }
  return out;
}

function fieldLines(f: SpaceFrame, n: number, colour: Rgb): string[] {
  const out: string[] = [];
  for (let i = 1; i <= n; i++) {
    const s = (0.12 + 0.5 * (i / n)) * f.R;
    for (const side of [-1, 1])
      out.push(
        `<path d="M${n1(f.cx)} ${n1(f.cy - 0.02 * f.R)}C${n1(f.cx + side * s * 1.4)} ${n1(f.cy - s)} ${n1(f.cx + side * s * 1.4)} ${n1(f.cy + s)} ${n1(f.cx)} ${n1(f.cy + 0.02 * f.R)}" fill="none" stroke="${rgb(colour)}" stroke-width="0.8" opacity="0.45"/>`,
      );
  }
  return out;
}

/** A black hole: its disc seen at the view's tilt, bent over the top by the light's path, and its jets. */
function blackHole(id: string, f: SpaceFrame, lk: Look, size: number, companion: boolean): string[] {
  const disc = typeof lk.disc === "string" ? lk.disc : "Blazing";
  const r = size * f.R;
  const flat = Math.max(0.08, 0.5 * cos(f.tilt));
  const hot: Rgb = disc === "Blazing" ? [255, 196, 120] : [200, 140, 100];
  const out = [
    `<defs>${radial(`${id}rdisc`, [
      [0.3, [255, 250, 230], 0],
      [0.36, hot, disc === "Blazing" ? 0.95 : 0.5],
      [0.7, mixc(hot, [200, 60, 30], 0.6), 0.45],
      [1, [120, 30, 20], 0],
    ])}${blur(`${id}rsoft`, 0.02 * f.R)}</defs>`,
  ];
  if (companion) {
    const x = f.cx + 1.05 * f.R;
    const y = f.cy - 0.3 * f.R;
    out.push(circle(x, y, 0.12 * f.R, "rgb(170,200,255)"));
    out.push(
      `<path d="M${n1(x - 0.1 * f.R)} ${n1(y + 0.02 * f.R)}Q${n1(f.cx + 0.6 * f.R)} ${n1(f.cy)} ${n1(f.cx + 0.8 * r)} ${n1(f.cy)}" fill="none" stroke="rgb(200,210,255)" stroke-width="${n1(0.03 * f.R)}" opacity="0.50" filter="url(#${id}rsoft)"/>`,
    );
  }
  if (disc !== "None") {
    out.push(`<ellipse cx="${n1(f.cx)}" cy="${n1(f.cy)}" rx="${n1(2.4 * r)}" ry="${n1(2.4 * r * flat)}" fill="url(#${id}rdisc)"/>`);
    // The far side of the disc seen over the top of the hole.
    out.push(
      `<ellipse cx="${n1(f.cx)}" cy="${n1(f.cy - 0.3 * r)}" rx="${n1(1.25 * r)}" ry="${n1(1.1 * r)}" fill="none" stroke="${rgb(hot)}" stroke-width="${n1(0.18 * r)}" opacity="${disc === "Blazing" ? "0.70" : "0.35"}" filter="url(#${id}rsoft)"/>`,
    );
  }
  out.push(circle(f.cx, f.cy, r, "rgb(0,0,0)"));
  if (lk.jets === "Two" || lk.jets === "One") {
    const one = lk.jets === "One";
    for (const s of one ? [1] : [1, -1])
      out.push(
        `<path d="M${n1(f.cx)} ${n1(f.cy)}L${n1(f.cx + 0.04 * f.R)} ${n1(f.cy - s * 1.15 * f.R)}" stroke="rgb(170,200,255)" stroke-width="${n1(Math.max(1, 0.025 * f.R))}" opacity="0.75" filter="url(#${id}rsoft)"/>`,
      );
  }
  return out;
}

const NEB_COLOURS: Readonly<Record<string, readonly [Rgb, Rgb]>> = {
  "Glowing red": [
    [230, 80, 100],
    [255, 170, 150],
  ],
  "Reflected blue": [
    [90, 130, 230],
    [180, 210, 255],
  ],
  Dark: [
    [40, 30, 30],
    [110, 80, 70],
  ],
  "Blue-green and red": [
    [70, 200, 190],
    [230, 80, 90],
  ],
  Red: [
    [220, 70, 80],
    [255, 150, 130],
  ],
  "Blue-green": [
    [70, 200, 190],
    [160, 240, 230],
  ],
  Mixed: [
    [230, 110, 90],
    [110, 170, 255],
  ],
  Blue: [
    [100, 150, 255],
    [190, 220, 255],
  ],
};

function colours(v: unknown, fallback: string): readonly [Rgb, Rgb] {
  return typeof v === "string" && Object.prototype.hasOwnProperty.call(NEB_COLOURS, v) ? NEB_COLOURS[v]! : NEB_COLOURS[fallback]!;
}

/** Soft puffs scattered in an ellipse: the body of a cloud. */
function puffs(
  g: () => number,
  f: SpaceFrame,
  n: number,
  rx: number,
  ry: number,
  size: number,
  c: Rgb,
  o: number,
  filter: string,
): string[] {
  const out: string[] = [];
  for (let i = 0; i < n; i++) {
    const a = TAU * g();
    const r = Math.sqrt(g());
    const x = f.cx + r * rx * cos(a) * f.R;
    const y = f.cy + r * ry * sin(a) * f.R;
    out.push(circle(x, y, size * (0.5 + g()) * f.R, rgb(c), ` opacity="${n2(o * (0.5 + 0.5 * g()))}" filter="url(#${filter})"`));
  }
  return out;
}

function nebulae(id: string, kind: string, f: SpaceFrame, lk: Look, g: () => number): string[] {
  const out = [`<defs>${blur(`${id}rblur`, (kind === "nebula" || kind === "gmc" ? 0.09 : 0.05) * f.R)}</defs>`];
  switch (kind) {
    case "planetarynebula": {
      const [a, b] = colours(lk.pcol, "Blue-green and red");
      const shape = lk.pshape;
      if (shape === "Hourglass")
        for (const s of [-1, 1])
          out.push(
            `<ellipse cx="${n1(f.cx)}" cy="${n1(f.cy + s * 0.35 * f.R)}" rx="${n1(0.28 * f.R)}" ry="${n1(0.38 * f.R)}" fill="${rgb(a)}" opacity="0.45" filter="url(#${id}rblur)"/>`,
          );
      else if (shape === "Layers")
        for (let i = 4; i >= 1; i--)
          out.push(
            circle(
              f.cx,
              f.cy,
              0.16 * i * f.R,
              rgb(mixc(a, b, i / 4)),
              ` fill-opacity="0.22" stroke="${rgb(b)}" stroke-width="1" stroke-opacity="0.40"`,
            ),
          );
      else
        out.push(
          circle(
            f.cx,
            f.cy,
            0.5 * f.R,
            "none",
            ` stroke="${rgb(b)}" stroke-width="${n1(0.14 * f.R)}" opacity="0.60" filter="url(#${id}rblur)"`,
          ),
          circle(f.cx, f.cy, 0.36 * f.R, rgb(a), ` opacity="0.45" filter="url(#${id}rblur)"`),
        );
      out.push(circle(f.cx, f.cy, 0.025 * f.R, "rgb(240,246,255)"));
      break;
    }
    case "snr": {
      const [a, b] = colours(lk.sncol, "Mixed");
      const shape = lk.snshape;
      if (shape === "Shell")
        out.push(
          circle(
            f.cx,
            f.cy,
            0.75 * f.R,
            "none",
            ` stroke="${rgb(a)}" stroke-width="${n1(0.08 * f.R)}" opacity="0.60" filter="url(#${id}rblur)"`,
          ),
        );
      else
        // The blast's hot gas fills the remnant faintly, brightest towards its edge.
        out.push(
          `<defs>${radial(`${id}rsnr`, [
            [0, b, 0],
            [0.55, b, 0.04],
            [0.85, a, 0.2],
            [1, a, 0],
          ])}</defs>`,
          circle(f.cx, f.cy, 0.95 * f.R, `url(#${id}rsnr)`),
        );
      const n = shape === "Loops" ? 9 : 26;
      for (let i = 0; i < n; i++) {
        const t = TAU * g();
        const r0 = (0.55 + 0.3 * g()) * f.R;
        const x0 = f.cx + r0 * cos(t);
        const y0 = f.cy + r0 * sin(t);
        const c = g() < 0.5 ? a : b;
        out.push(
          shape === "Loops"
            ? `<ellipse cx="${n1(x0)}" cy="${n1(y0)}" rx="${n1(0.2 * f.R)}" ry="${n1(0.1 * f.R)}" fill="none" stroke="${rgb(c)}" stroke-width="${n1(Math.max(f.fine ? 0.8 : 1.1, 0.015 * f.R))}" opacity="0.60" transform="rotate(${n1((t * 180) / Math.PI)} ${n1(x0)} ${n1(y0)})"/>`
            : `<path d="M${n1(x0)} ${n1(y0)}q${n1(0.1 * f.R * cos(t + 1))} ${n1(0.1 * f.R * sin(t + 1))} ${n1(0.2 * f.R * cos(t + 0.3))} ${n1(0.2 * f.R * sin(t + 0.3))}" fill="none" stroke="${rgb(c)}" stroke-width="${n1(Math.max(f.fine ? 0.6 : 1, 0.012 * f.R))}" opacity="0.70"/>`,
        );
      }
      out.push(circle(f.cx, f.cy, 0.02 * f.R, "rgb(220,230,255)"));
      break;
    }
    case "quasar": {
      if (lk.host === "Faint")
        out.push(
          `<ellipse cx="${n1(f.cx)}" cy="${n1(f.cy)}" rx="${n1(0.8 * f.R)}" ry="${n1(0.45 * f.R)}" fill="rgb(200,180,150)" opacity="0.25" filter="url(#${id}rblur)"/>`,
        );
      out.push(
        `<defs>${radial(`${id}rq`, [
          [0, [255, 255, 255], 1],
          [0.15, [200, 220, 255], 0.8],
          [1, [120, 150, 255], 0],
        ])}</defs>`,
        circle(f.cx, f.cy, 0.4 * f.R, `url(#${id}rq)`),
      );
      for (const s of lk.jets === "One" ? [1] : [1, -1])
        out.push(
          `<path d="M${n1(f.cx)} ${n1(f.cy)}L${n1(f.cx + s * 0.15 * f.R)} ${n1(f.cy - s * 1.2 * f.R)}" stroke="rgb(170,200,255)" stroke-width="${n1(Math.max(1, 0.03 * f.R))}" opacity="0.70" filter="url(#${id}rblur)"/>`,
        );
      break;
    }
    case "globule": {
      const tailed = lk.gshape === "Tailed";
      const lit = lk.grim === "Lit edge";
      out.push(
        `<defs>${radial(`${id}rbg`, [
          [0, [230, 90, 110], 0.5],
          [1, [230, 90, 110], 0],
        ])}</defs>`,
        circle(f.cx, f.cy, 1.1 * f.R, `url(#${id}rbg)`),
      );
      if (tailed)
        out.push(
          `<path d="M${n1(f.cx - 0.25 * f.R)} ${n1(f.cy)}Q${n1(f.cx + 0.3 * f.R)} ${n1(f.cy + 0.6 * f.R)} ${n1(f.cx + 0.9 * f.R)} ${n1(f.cy + 0.45 * f.R)}Q${n1(f.cx + 0.3 * f.R)} ${n1(f.cy + 0.1 * f.R)} ${n1(f.cx + 0.25 * f.R)} ${n1(f.cy - 0.1 * f.R)}Z" fill="rgb(14,10,12)" filter="url(#${id}rblur)"/>`,
        );
      out.push(circle(f.cx, f.cy, 0.3 * f.R, "rgb(12,8,10)", lit ? ` stroke="rgb(255,170,150)" stroke-width="${n1(0.02 * f.R)}"` : ""));
      break;
    }
    case "nebula": {
      const [a, b] = colours(lk.ncol, "Glowing red");
      const shape = lk.nshape;
      if (shape === "Bubble")
        out.push(
          circle(
            f.cx,
            f.cy,
            0.6 * f.R,
            "none",
            ` stroke="${rgb(b)}" stroke-width="${n1(0.12 * f.R)}" opacity="0.55" filter="url(#${id}rblur)"`,
          ),
        );
      out.push(
        ...puffs(g, f, f.fine ? 40 : 18, 1, 0.6, 0.14, a, 0.5, `${id}rblur`),
        ...puffs(g, f, f.fine ? 20 : 8, 0.7, 0.4, 0.08, b, 0.5, `${id}rblur`),
      );
      if (shape === "Pillars")
        for (let i = -1; i <= 1; i++)
          out.push(
            `<path d="M${n1(f.cx + i * 0.3 * f.R - 0.06 * f.R)} ${n1(f.cy + 0.6 * f.R)}L${n1(f.cx + i * 0.32 * f.R)} ${n1(f.cy - (0.3 - 0.1 * i * i) * f.R)}L${n1(f.cx + i * 0.3 * f.R + 0.06 * f.R)} ${n1(f.cy + 0.6 * f.R)}Z" fill="rgb(30,20,22)" opacity="0.85"/>`,
          );
      for (let i = 0; i < 8; i++)
        out.push(circle(f.cx + (g() - 0.5) * 1.4 * f.R, f.cy + (g() - 0.5) * 0.8 * f.R, 0.012 * f.R, "rgb(240,244,255)"));
      break;
    }
    default: {
      // A giant molecular cloud: dark and dusty, with pink knots where stars are born.
      // Its dark dust shows only against the glow of the gas it hides, lit by the young stars inside.
      const long = lk.gform !== "Clumpy";
      const [rx, ry] = long ? [1.2, 0.3] : [0.8, 0.6];
      out.push(
        `<defs>${radial(`${id}rglow`, [
          [0, [190, 120, 100], 0.5],
          [0.6, [170, 104, 92], 0.28],
          [1, [150, 90, 84], 0],
        ])}</defs>`,
        `<ellipse cx="${n1(f.cx)}" cy="${n1(f.cy)}" rx="${n1(1.3 * rx * f.R)}" ry="${n1(1.6 * ry * f.R)}" fill="url(#${id}rglow)"/>`,
      );
      out.push(
        ...puffs(g, f, f.fine ? 30 : 14, 1.08 * rx, 1.25 * ry, long ? 0.16 : 0.22, [176, 112, 96], 0.45, `${id}rblur`),
        ...puffs(g, f, f.fine ? 50 : 22, rx, ry, long ? 0.12 : 0.18, [40, 28, 28], 0.85, `${id}rblur`),
      );
      for (let i = 0; i < (f.fine ? 14 : 6); i++)
        out.push(
          circle(
            f.cx + (g() - 0.5) * 1.9 * rx * f.R,
            f.cy + (g() - 0.5) * 1.9 * ry * f.R,
            (f.fine ? 0.006 : 0.012) * f.R,
            "rgb(236,240,255)",
            ` opacity="${n2(0.5 + 0.4 * g())}"`,
          ),
        );
      const births = lk.births === "Many" ? 14 : 4;
      for (let i = 0; i < births; i++)
        out.push(
          circle(
            f.cx + (g() - 0.5) * 1.6 * f.R,
            f.cy + (g() - 0.5) * 0.5 * f.R,
            0.03 * f.R,
            "rgb(255,150,180)",
            ` opacity="0.80" filter="url(#${id}rblur)"`,
          ),
        );
    }
  }
  return out;
}

/** A remnant or cloud kind, every element id starting with the frame's id. */
export function remnantArt(kind: string, frame: SpaceFrame, kit: SpaceKit): string {
  const lk = kit.lk as Look;
  const { id } = frame;
  const g = rngOf(seedOf(kind === "nebula" ? "nebula" : `${kind}cloud`, kit.sd));
  switch (kind) {
    case "neutron":
      return compact(id, frame, lk, [190, 210, 255]).join("");
    case "whitedwarf":
      return compact(id, frame, lk, [226, 236, 255]).join("");
    case "pulsar":
      return [...beams(frame, lk.beams === "Wide"), ...compact(id, frame, lk, [190, 210, 255])].join("");
    case "magnetar": {
      const out = [...fieldLines(frame, lk.mfield === "Many" ? 6 : 3, [200, 160, 255]), ...compact(id, frame, lk, [210, 190, 255])];
      if (lk.mflare === "Giant flare") out.push(circle(frame.cx, frame.cy, 0.35 * frame.R, "rgb(255,255,255)", ` opacity="0.35"`));
      return out.join("");
    }
    case "stellarbh":
      return blackHole(id, frame, lk, 0.14, lk.comp === "A star").join("");
    case "blackhole":
      return blackHole(id, frame, lk, 0.22, false).join("");
    default:
      return REMNANT_KINDS.includes(kind) ? nebulae(id, kind, frame, lk, g).join("") : "";
  }
}
