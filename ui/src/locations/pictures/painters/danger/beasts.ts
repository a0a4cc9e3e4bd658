// The great beasts, drawn at a point on the screen: dragons in three poses,
// sea serpents and krakens. Sizes are in pixels; `dir` faces left or right.

import { mixc } from "../..";
import { n1, rgb } from "../format";
import { cos, sin } from "../math";
import type { Rgb } from "../painterTypes";

const INK: Rgb = [30, 26, 24];

function path(d: string, fill: Rgb | null, stroke?: Rgb, width = 0): string {
  const f = fill ? rgb(fill) : "none";
  const st = stroke
    ? ` stroke="${rgb(stroke)}" stroke-width="${n1(Math.max(0.3, width))}" stroke-linecap="round" stroke-linejoin="round"`
    : "";
  return `<path d="${d}" fill="${f}"${st}/>`;
}

/** A path text from figure-local points (u across in the facing direction, v up) in units of `s`. */
function d(x: number, y: number, s: number, dir: number, cmds: readonly (string | readonly [number, number])[]): string {
  return cmds.map((c) => (typeof c === "string" ? c : `${n1(x + dir * c[0] * s)} ${n1(y - c[1] * s)}`)).join(" ");
}

export type DragonPose = "Flying" | "Perched" | "Asleep on a hoard";

/** A dragon whose wings span `s` pixels at (x, y), its belly at that point. */
export function dragon(x: number, y: number, s: number, dir: number, pose: string, hide: Rgb, wing: Rgb, fourLegs: boolean): string {
  const dark = mixc(hide, INK, 0.4);
  const belly = mixc(hide, [240, 210, 150], 0.35);
  const membrane = mixc(wing, [0, 0, 0], 0.15);
  const out: string[] = [];
  const leg = (u0: number, v0: number, u1: number, v1: number) =>
    path(d(x, y, s, dir, ["M", [u0, v0], "L", [u1, v1]]), null, dark, 0.035 * s);
  if (pose === "Asleep on a hoard") {
    out.push(
      path(
        d(x, y, s, dir, [
          "M",
          [-0.3, 0.02],
          "Q",
          [-0.5, 0.2],
          [-0.15, 0.18],
          "Q",
          [0.3, 0.22],
          [0.32, 0.06],
          "Q",
          [0.1, -0.04],
          [-0.3, 0.02],
          "Z",
        ]),
        hide,
      ),
    );
    out.push(path(d(x, y, s, dir, ["M", [-0.28, 0.06], "Q", [-0.1, 0.26], [0.2, 0.16], "L", [0.02, 0.1], "Z"]), membrane));
    out.push(
      path(d(x, y, s, dir, ["M", [0.3, 0.06], "Q", [0.42, 0.1], [0.46, 0.02], "Q", [0.3, -0.04], [0.3, 0.06]]), hide, dark, 0.01 * s),
    );
    out.push(path(d(x, y, s, dir, ["M", [-0.3, 0.03], "Q", [-0.2, -0.1], [0.2, -0.05]]), null, hide, 0.05 * s));
    if (fourLegs) out.push(leg(0.18, 0.04, 0.26, 0), leg(-0.16, 0.04, -0.1, 0));
    else out.push(leg(-0.16, 0.04, -0.1, 0));
    out.push(path(d(x, y, s, dir, ["M", [0.38, 0.05], "L", [0.42, 0.05]]), null, INK, 0.008 * s));
    return out.join("");
  }
  const flying = pose === "Flying";
  if (flying)
    // Wings spread wide in flight.
    for (const [tu, tv] of [
      [-0.48, 0.34],
      [0.5, 0.38],
    ] as const)
      out.push(
        path(
          d(x, y, s, dir, [
            "M",
            [0.02, 0.14],
            "L",
            [tu * 0.5, tv + 0.05],
            "L",
            [tu, tv],
            "Q",
            [tu * 0.7, tv * 0.45],
            [tu * 0.45, tv * 0.3],
            "Q",
            [tu * 0.25, tv * 0.15],
            [-0.12, 0.08],
            "Z",
          ]),
          membrane,
          dark,
          0.012 * s,
        ),
      );
  else
    // Perched, the wings are half folded and raised over the back, the far one darker.
    for (const [du, shade] of [
      [0.06, 0.25],
      [0, 0],
    ] as const)
      out.push(
        path(
          d(x, y, s, dir, [
            "M",
            [0.06 + du, 0.14],
            "L",
            [-0.04 + du, 0.44],
            "L",
            [-0.34 + du, 0.52],
            "Q",
            [-0.3 + du, 0.32],
            [-0.36 + du, 0.2],
            "Q",
            [-0.22 + du, 0.2],
            [-0.12 + du, 0.09],
            "Z",
          ]),
          mixc(membrane, INK, shade),
          dark,
          0.012 * s,
        ),
      );
  out.push(
    path(
      d(x, y, s, dir, ["M", [-0.2, 0.06], "Q", [-0.45, 0.02], [-0.62, 0.14], "L", [-0.66, 0.1], "L", [-0.6, 0.1]]),
      null,
      hide,
      0.045 * s,
    ),
  );
  out.push(path(d(x, y, s, dir, ["M", [-0.22, 0.08], "Q", [0, 0.2], [0.22, 0.1], "Q", [0.02, -0.04], [-0.22, 0.08], "Z"]), hide));
  out.push(path(d(x, y, s, dir, ["M", [-0.12, 0.04], "Q", [0.04, -0.01], [0.18, 0.08]]), null, belly, 0.03 * s));
  out.push(path(d(x, y, s, dir, ["M", [0.18, 0.1], "Q", [0.3, 0.18], [0.32, 0.3]]), null, hide, 0.05 * s));
  // The head: a long snout with its jaw a little open, two swept horns and an eye.
  out.push(
    path(
      d(x, y, s, dir, [
        "M",
        [0.28, 0.33],
        "Q",
        [0.34, 0.37],
        [0.42, 0.32],
        "L",
        [0.5, 0.29],
        "L",
        [0.42, 0.275],
        "L",
        [0.47, 0.245],
        "L",
        [0.34, 0.25],
        "Q",
        [0.28, 0.26],
        [0.28, 0.33],
        "Z",
      ]),
      hide,
      dark,
      0.008 * s,
    ),
  );
  out.push(path(d(x, y, s, dir, ["M", [0.31, 0.345], "L", [0.24, 0.41], "M", [0.34, 0.35], "L", [0.29, 0.43]]), null, dark, 0.012 * s));
  out.push(`<circle cx="${n1(x + dir * 0.37 * s)}" cy="${n1(y - 0.31 * s)}" r="${n1(Math.max(0.3, 0.009 * s))}" fill="rgb(250,210,90)"/>`);
  if (flying) {
    out.push(leg(-0.12, 0.05, -0.22, -0.02));
    if (fourLegs) out.push(leg(0.14, 0.06, 0.2, -0.01));
  } else {
    out.push(leg(-0.12, 0.05, -0.14, -0.04), leg(-0.06, 0.05, -0.04, -0.04));
    if (fourLegs) out.push(leg(0.14, 0.06, 0.14, -0.04), leg(0.19, 0.07, 0.22, -0.04));
  }
  return out.join("");
}

/** A sea serpent's humps and raised head; `s` is its length along the water. */
export function serpent(x: number, y: number, s: number, dir: number, hide: Rgb, rough: boolean): string {
  const dark = mixc(hide, INK, 0.35);
  const out: string[] = [];
  for (let i = 0; i < 3; i++) {
    const u = -0.45 + i * 0.25;
    out.push(path(d(x, y, s, dir, ["M", [u, 0], "Q", [u + 0.1, 0.2], [u + 0.2, 0]]), null, hide, 0.06 * s));
  }
  out.push(path(d(x, y, s, dir, ["M", [0.32, 0], "Q", [0.36, 0.28], [0.46, 0.36]]), null, hide, 0.07 * s));
  out.push(path(d(x, y, s, dir, ["M", [0.42, 0.4], "L", [0.6, 0.34], "L", [0.44, 0.31], "Z"]), hide, dark, 0.01 * s));
  out.push(path(d(x, y, s, dir, ["M", [0.38, 0.38], "L", [0.33, 0.48], "L", [0.42, 0.42]]), dark));
  out.push(wake(x, y, s, dir, rough));
  return out.join("");
}

/** A kraken's dome and its arms curling out of the water; `s` is its reach. */
export function kraken(x: number, y: number, s: number, dir: number, hide: Rgb, rough: boolean): string {
  const dark = mixc(hide, INK, 0.35);
  const out: string[] = [
    path(d(x, y, s, dir, ["M", [-0.16, 0], "Q", [-0.14, 0.3], [0, 0.32], "Q", [0.14, 0.3], [0.16, 0], "Z"]), hide, dark, 0.01 * s),
  ];
  for (let i = 0; i < 7; i++) {
    const a = -1.3 + i * 0.43;
    const bx = 0.42 * sin(a);
    const h = 0.22 + 0.12 * cos(2.1 * i);
    out.push(path(d(x, y, s, dir, ["M", [bx * 0.5, 0], "Q", [bx, h * 1.6], [bx * 1.2 + 0.08 * sin(i + 1), h]]), null, hide, 0.04 * s));
  }
  out.push(`<circle cx="${n1(x + dir * 0.06 * s)}" cy="${n1(y - 0.16 * s)}" r="${n1(Math.max(0.4, 0.025 * s))}" fill="rgb(250,210,90)"/>`);
  out.push(wake(x, y, s, dir, rough));
  return out.join("");
}

/** Foam where a beast breaks the water. */
function wake(x: number, y: number, s: number, dir: number, rough: boolean): string {
  const w = rough ? 0.035 : 0.018;
  return path(d(x, y, s, dir, ["M", [-0.55, 0], "Q", [0, rough ? 0.05 : 0.02], [0.55, 0]]), null, [226, 236, 242], w * s);
}
