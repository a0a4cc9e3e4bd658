// The small figures of dangers, drawn at a foot point on the screen with a
// height in pixels and facing left (−1) or right (1): fighters by era,
// horses, wolves, bears, crocodiles, sharks, the dead, ships and dragons.

import { mixc } from "../..";
import { n1, opacityAttr, rgb } from "../format";
import type { Rgb } from "../painterTypes";

const INK: Rgb = [40, 34, 30];
const SKIN: Rgb = [200, 160, 128];

/** Screen points from figure-local ones (u across in the facing direction, v up), both in units of the height. */
function pts(x: number, y: number, s: number, dir: number, local: readonly (readonly [number, number])[]): string {
  return local.map(([u, v]) => `${n1(x + dir * u * s)},${n1(y - v * s)}`).join(" ");
}

const line = (x: number, y: number, s: number, dir: number, u0: number, v0: number, u1: number, v1: number, col: Rgb, w: number) =>
  `<line x1="${n1(x + dir * u0 * s)}" y1="${n1(y - v0 * s)}" x2="${n1(x + dir * u1 * s)}" y2="${n1(y - v1 * s)}" stroke="${rgb(col)}" stroke-width="${n1(Math.max(0.3, w * s))}" stroke-linecap="round"/>`;

const ellipse = (x: number, y: number, s: number, dir: number, u: number, v: number, ru: number, rv: number, col: Rgb) =>
  `<ellipse cx="${n1(x + dir * u * s)}" cy="${n1(y - v * s)}" rx="${n1(Math.max(0.2, ru * s))}" ry="${n1(Math.max(0.2, rv * s))}" fill="${rgb(col)}"/>`;

const poly = (x: number, y: number, s: number, dir: number, local: readonly (readonly [number, number])[], col: Rgb) =>
  `<polygon points="${pts(x, y, s, dir, local)}" fill="${rgb(col)}"/>`;

/** A group with the figure's edge fade. */
export function group(o: number, body: string): string {
  return `<g${opacityAttr(o)}>${body}</g>`;
}

/** A shadow on the ground under a figure. */
export function shadow(x: number, y: number, w: number, h: number, o = 0.25): string {
  return `<ellipse cx="${n1(x)}" cy="${n1(y)}" rx="${n1(Math.max(0.3, w))}" ry="${n1(Math.max(0.2, h))}" fill="rgb(20,20,20)" opacity="${o.toFixed(2)}"/>`;
}

/** A fighter of an era in the banner colour. */
export function fighter(x: number, y: number, s: number, dir: number, era: string, banner: Rgb): string {
  const modern = era === "Modern";
  const future = era === "Future";
  const coat: Rgb = modern ? [108, 112, 72] : future ? [58, 64, 76] : banner;
  const legs: Rgb = modern ? [92, 96, 62] : future ? [44, 48, 58] : era === "Napoleonic" ? [226, 222, 210] : INK;
  const out = [
    line(x, y, s, dir, -0.1, 0, -0.02, 0.42, legs, 0.1),
    line(x, y, s, dir, 0.1, 0, 0.02, 0.42, legs, 0.1),
    poly(
      x,
      y,
      s,
      dir,
      [
        [-0.15, 0.4],
        [0.15, 0.4],
        [0.12, 0.8],
        [-0.12, 0.8],
      ],
      coat,
    ),
    ellipse(x, y, s, dir, 0, 0.9, 0.1, 0.1, future ? [60, 66, 80] : SKIN),
  ];
  switch (era) {
    case "Ancient":
      out.push(
        line(x, y, s, dir, 0.22, -0.05, 0.22, 1.45, [120, 96, 66], 0.05),
        ellipse(x, y, s, dir, 0.14, 0.6, 0.16, 0.22, mixc(banner, [255, 255, 255], 0.2)),
      );
      out.push(
        poly(
          x,
          y,
          s,
          dir,
          [
            [-0.1, 0.95],
            [0.1, 0.95],
            [0, 1.12],
          ],
          [190, 150, 70],
        ),
      );
      break;
    case "Medieval":
      out.push(line(x, y, s, dir, 0.24, 0, 0.24, 1.3, [120, 96, 66], 0.05));
      out.push(
        poly(
          x,
          y,
          s,
          dir,
          [
            [0.04, 0.8],
            [0.3, 0.8],
            [0.3, 0.5],
            [0.17, 0.3],
            [0.04, 0.5],
          ],
          mixc(banner, [255, 255, 255], 0.3),
        ),
      );
      out.push(ellipse(x, y, s, dir, 0, 0.95, 0.11, 0.07, [150, 152, 156]));
      break;
    case "Pike and shot":
      out.push(line(x, y, s, dir, 0.1, 0.1, 0.55, 2.1, [120, 96, 66], 0.045));
      out.push(
        poly(
          x,
          y,
          s,
          dir,
          [
            [-0.16, 0.96],
            [0.16, 0.96],
            [0, 1.1],
          ],
          [160, 162, 166],
        ),
      );
      break;
    case "Napoleonic":
      out.push(
        poly(
          x,
          y,
          s,
          dir,
          [
            [-0.09, 0.95],
            [0.09, 0.95],
            [0.08, 1.22],
            [-0.08, 1.22],
          ],
          [24, 24, 28],
        ),
      );
      out.push(
        line(x, y, s, dir, -0.12, 0.78, 0.12, 0.42, [240, 240, 234], 0.04),
        line(x, y, s, dir, 0.2, 0.3, 0.3, 1.35, [90, 70, 50], 0.05),
      );
      break;
    case "Modern":
      out.push(ellipse(x, y, s, dir, 0, 0.97, 0.13, 0.07, [84, 90, 58]), line(x, y, s, dir, 0.05, 0.6, 0.42, 0.72, INK, 0.06));
      out.push(
        poly(
          x,
          y,
          s,
          dir,
          [
            [-0.15, 0.7],
            [0, 0.7],
            [0, 0.78],
            [-0.15, 0.78],
          ],
          banner,
        ),
      );
      break;
    default:
      out.push(
        poly(
          x,
          y,
          s,
          dir,
          [
            [-0.02, 0.86],
            [0.11, 0.86],
            [0.11, 0.94],
            [-0.02, 0.94],
          ],
          banner,
        ),
      );
      out.push(line(x, y, s, dir, 0.05, 0.62, 0.46, 0.66, [30, 32, 40], 0.08), ellipse(x, y, s, dir, 0.47, 0.66, 0.03, 0.03, banner));
  }
  return out.join("");
}

/** A standard: a pole and a cloth. */
export function standard(x: number, y: number, s: number, dir: number, cloth: Rgb): string {
  return (
    line(x, y, s, dir, 0, 0, 0, 1.9, [90, 70, 50], 0.05) +
    poly(
      x,
      y,
      s,
      dir,
      [
        [0, 1.9],
        [0.55, 1.82],
        [0.55, 1.5],
        [0, 1.55],
      ],
      cloth,
    )
  );
}

/** A horse, with a rider when one is given. */
export function horse(x: number, y: number, s: number, dir: number, coat: Rgb, rider?: Rgb): string {
  const out = [
    line(x, y, s, dir, -0.35, 0, -0.32, 0.45, coat, 0.08),
    line(x, y, s, dir, -0.2, 0, -0.22, 0.45, coat, 0.08),
    line(x, y, s, dir, 0.22, 0, 0.24, 0.45, coat, 0.08),
    line(x, y, s, dir, 0.34, 0, 0.32, 0.45, coat, 0.08),
    ellipse(x, y, s, dir, 0, 0.55, 0.42, 0.15, coat),
    poly(
      x,
      y,
      s,
      dir,
      [
        [0.3, 0.6],
        [0.44, 0.95],
        [0.62, 0.86],
        [0.5, 0.8],
        [0.4, 0.55],
      ],
      coat,
    ),
    line(x, y, s, dir, -0.42, 0.6, -0.55, 0.3, mixc(coat, INK, 0.5), 0.06),
  ];
  if (rider)
    out.push(
      poly(
        x,
        y,
        s,
        dir,
        [
          [-0.1, 0.62],
          [0.12, 0.62],
          [0.08, 1.0],
          [-0.08, 1.0],
        ],
        rider,
      ),
      ellipse(x, y, s, dir, 0, 1.1, 0.09, 0.09, SKIN),
    );
  return out.join("");
}

/** A wolf in profile: deep chest, long legs, pointed ears and snout, its tail hanging. */
export function wolf(x: number, y: number, s: number, dir: number, coat: Rgb): string {
  const dark = mixc(coat, INK, 0.35);
  const saddle = mixc(coat, INK, 0.18);
  return [
    line(x, y, s, dir, -0.24, 0.32, -0.27, 0, dark, 0.05),
    line(x, y, s, dir, 0.16, 0.3, 0.19, 0, dark, 0.05),
    poly(
      x,
      y,
      s,
      dir,
      [
        [-0.32, 0.46],
        [-0.5, 0.34],
        [-0.56, 0.2],
        [-0.49, 0.23],
        [-0.34, 0.36],
      ],
      dark,
    ),
    poly(
      x,
      y,
      s,
      dir,
      [
        [-0.34, 0.42],
        [-0.3, 0.5],
        [-0.05, 0.52],
        [0.2, 0.55],
        [0.3, 0.5],
        [0.32, 0.36],
        [0.22, 0.27],
        [0.05, 0.31],
        [-0.15, 0.31],
        [-0.3, 0.33],
      ],
      coat,
    ),
    poly(
      x,
      y,
      s,
      dir,
      [
        [-0.3, 0.5],
        [0.2, 0.55],
        [0.06, 0.46],
        [-0.2, 0.45],
      ],
      saddle,
    ),
    poly(
      x,
      y,
      s,
      dir,
      [
        [0.22, 0.5],
        [0.34, 0.62],
        [0.44, 0.64],
        [0.6, 0.56],
        [0.62, 0.52],
        [0.46, 0.5],
        [0.36, 0.42],
        [0.28, 0.4],
      ],
      coat,
    ),
    poly(
      x,
      y,
      s,
      dir,
      [
        [0.35, 0.62],
        [0.38, 0.75],
        [0.43, 0.63],
      ],
      dark,
    ),
    poly(
      x,
      y,
      s,
      dir,
      [
        [0.41, 0.64],
        [0.45, 0.75],
        [0.48, 0.62],
      ],
      dark,
    ),
    line(x, y, s, dir, -0.3, 0.34, -0.33, 0, coat, 0.055),
    line(x, y, s, dir, 0.25, 0.32, 0.23, 0, coat, 0.055),
    ellipse(x, y, s, dir, 0.47, 0.585, 0.014, 0.014, INK),
    ellipse(x, y, s, dir, 0.61, 0.54, 0.016, 0.016, INK),
  ].join("");
}

/** A bear in profile, its shoulder hump high, its head low on a short neck. */
export function bear(x: number, y: number, s: number, dir: number, coat: Rgb): string {
  const dark = mixc(coat, INK, 0.3);
  const muzzle = mixc(coat, [214, 190, 150], 0.35);
  return [
    line(x, y, s, dir, -0.3, 0.02, -0.3, 0.34, dark, 0.11),
    line(x, y, s, dir, 0.22, 0.02, 0.22, 0.34, dark, 0.11),
    poly(
      x,
      y,
      s,
      dir,
      [
        [-0.5, 0.3],
        [-0.48, 0.52],
        [-0.32, 0.64],
        [0, 0.66],
        [0.16, 0.76],
        [0.34, 0.7],
        [0.44, 0.56],
        [0.4, 0.34],
        [0.2, 0.26],
        [-0.3, 0.26],
      ],
      coat,
    ),
    line(x, y, s, dir, -0.38, 0.02, -0.38, 0.34, coat, 0.13),
    line(x, y, s, dir, 0.3, 0.02, 0.3, 0.36, coat, 0.13),
    ellipse(x, y, s, dir, 0.52, 0.58, 0.13, 0.11, coat),
    ellipse(x, y, s, dir, 0.46, 0.7, 0.04, 0.04, dark),
    ellipse(x, y, s, dir, 0.63, 0.54, 0.07, 0.05, muzzle),
    ellipse(x, y, s, dir, 0.69, 0.55, 0.025, 0.022, INK),
    ellipse(x, y, s, dir, 0.55, 0.62, 0.016, 0.016, INK),
  ].join("");
}

/** A crocodile seen from above, half under water: `s` is its length in pixels. */
export function crocodile(x: number, y: number, s: number, dir: number, flat: number): string {
  const col: Rgb = [78, 88, 56];
  const v = (p: number) => p * flat;
  const body: [number, number][] = [
    [0.5, 0],
    [0.32, v(0.05)],
    [0.1, v(0.08)],
    [-0.12, v(0.06)],
    [-0.5, v(0.01)],
    [-0.12, v(-0.06)],
    [0.1, v(-0.08)],
    [0.32, v(-0.05)],
  ];
  const dark = mixc(col, INK, 0.35);
  // Four splayed legs under the body, and the ridge of scutes down its back.
  const legs = [
    [0.2, 1],
    [0.2, -1],
    [-0.1, 1],
    [-0.1, -1],
  ]
    .map(([u, side]) => line(x, y, s, dir, u!, v(0.05 * side!), u! - 0.06, v(0.13 * side!), col, 0.03))
    .join("");
  const ridge = [-0.3, -0.18, -0.06, 0.06, 0.18].map((u) => ellipse(x, y, s, dir, u, 0, 0.025, 0.012, dark)).join("");
  return (
    legs +
    poly(x, y, s, dir, body, col) +
    ridge +
    ellipse(x, y, s, dir, 0.3, v(0.045), 0.02, 0.02, [180, 170, 90]) +
    ellipse(x, y, s, dir, 0.3, v(-0.045), 0.02, 0.02, [180, 170, 90])
  );
}

/** A shark's fin cutting the water, its body a shadow beneath. */
export function shark(x: number, y: number, s: number, dir: number, rough: boolean): string {
  const out = [
    ellipse(x, y, s, dir, -0.1, 0.02, 0.55, 0.1, [20, 50, 80]),
    poly(
      x,
      y,
      s,
      dir,
      [
        [-0.05, 0],
        [0.1, 0],
        [-0.12, 0.32],
      ],
      [74, 84, 96],
    ),
  ];
  if (rough) out.push(line(x, y, s, dir, 0.1, 0.02, 0.35, 0.05, [230, 240, 246], 0.05));
  else out.push(line(x, y, s, dir, 0.12, 0.0, 0.45, 0.0, [180, 210, 226], 0.025));
  return out.join("");
}

/** One of the dead: a shambling corpse or a skeleton. */
export function deadOne(x: number, y: number, s: number, dir: number, skeleton: boolean, t: number): string {
  if (skeleton) {
    const bone: Rgb = [230, 226, 208];
    return [
      line(x, y, s, dir, -0.1, 0, 0, 0.45, bone, 0.05),
      line(x, y, s, dir, 0.1, 0, 0, 0.45, bone, 0.05),
      line(x, y, s, dir, 0, 0.45, 0.02, 0.82, bone, 0.06),
      line(x, y, s, dir, -0.12, 0.7, 0.14, 0.7, bone, 0.04),
      line(x, y, s, dir, -0.1, 0.6, 0.12, 0.6, bone, 0.04),
      line(x, y, s, dir, 0.02, 0.78, 0.3, 0.6, bone, 0.04),
      ellipse(x, y, s, dir, 0.03, 0.92, 0.09, 0.1, bone),
      ellipse(x, y, s, dir, 0.06, 0.93, 0.025, 0.025, INK),
    ].join("");
  }
  const rag: Rgb = mixc([92, 80, 64], [70, 76, 70], t);
  const skin: Rgb = [134, 146, 112];
  return [
    line(x, y, s, dir, -0.1, 0, 0.02, 0.42, [60, 56, 48], 0.1),
    line(x, y, s, dir, 0.12, 0, 0.04, 0.42, [60, 56, 48], 0.1),
    poly(
      x,
      y,
      s,
      dir,
      [
        [-0.14, 0.4],
        [0.14, 0.4],
        [0.2, 0.76],
        [-0.06, 0.8],
      ],
      rag,
    ),
    line(x, y, s, dir, 0.12, 0.72, 0.45, 0.66, skin, 0.07),
    ellipse(x, y, s, dir, 0.14, 0.86, 0.1, 0.1, skin),
  ].join("");
}

/** A raiders' ship: a long hull with shields, under a striped sail or rowed with its sail furled; `s` is its length. */
export function longship(x: number, y: number, s: number, dir: number, sail: boolean, banner: Rgb, tilt: number): string {
  const hull: Rgb = [84, 58, 40];
  const out = [
    poly(
      x,
      y,
      s,
      dir,
      [
        [-0.5, 0.09],
        [-0.42, 0],
        [0.42, 0],
        [0.5, 0.09],
        [0.56, 0.2],
        [0.46, 0.1],
        [-0.46, 0.1],
        [-0.56, 0.2],
      ],
      hull,
    ),
  ];
  for (let i = 0; i < 7; i++) out.push(ellipse(x, y, s, dir, -0.33 + i * 0.11, 0.07, 0.035, 0.03, i % 2 ? banner : [226, 222, 210]));
  if (sail) {
    out.push(line(x, y, s, dir, 0, 0.08, 0, 0.62, [70, 50, 36], 0.02));
    for (let i = 0; i < 4; i++)
      out.push(
        poly(
          x,
          y,
          s,
          dir,
          [
            [-0.22 + i * 0.11, 0.58],
            [-0.11 + i * 0.11, 0.58],
            [-0.11 + i * 0.11, 0.26],
            [-0.22 + i * 0.11, 0.26],
          ],
          i % 2 ? banner : [232, 226, 206],
        ),
      );
  } else {
    out.push(line(x, y, s, dir, -0.3, 0.14, 0.3, 0.14, [200, 190, 160], 0.03));
    for (let i = 0; i < 8; i++) {
      const u = -0.36 + i * 0.1;
      out.push(line(x, y, s, dir, u, 0.05, u - 0.08, -0.1 * tilt - 0.04, [120, 96, 66], 0.015));
    }
  }
  return out.join("");
}
