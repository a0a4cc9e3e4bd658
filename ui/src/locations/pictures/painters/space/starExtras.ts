// What protostars and Wolf-Rayet stars add round their discs: a protostar's
// dusty cocoon and jets, a Wolf-Rayet star's shell of blown-off gas. Each
// is split into what lies behind the star and what lies in front.

import { rngOf, seedOf } from "../..";
import { n1, n2, rgb } from "../format";
import { TAU, cos, sin } from "../math";
import type { Rgb } from "../painterTypes";

type Look = Readonly<Record<string, unknown>>;

/** Whether the kind draws a wide part round its disc, so the disc is drawn smaller to leave room. */
export function hasSurround(kind: string, lk: Look): boolean {
  return kind === "protostar" || (kind === "wolfrayet" && lk.shell !== "None");
}

function knots(g: () => number, cx: number, cy: number, r: number, size: number, n: number, c: Rgb, o: number, front: boolean): string {
  const out: string[] = [];
  for (let i = 0; i < n; i++) {
    const a = TAU * g();
    const d = r * (0.9 + 0.25 * g());
    const s = size * (0.5 + g());
    if (sin(a) > 0 !== front) continue;
    out.push(
      `<circle cx="${n1(cx + d * cos(a))}" cy="${n1(cy + 0.8 * d * sin(a))}" r="${n1(Math.max(0.6, s))}" fill="${rgb(c)}" opacity="${n2(o * (0.5 + 0.5 * g()))}"/>`,
    );
  }
  return out.join("");
}

/** The parts behind and in front of the star, ids starting with `id`. */
export function starExtras(
  kind: string,
  id: string,
  lk: Look,
  cx: number,
  cy: number,
  radius: number,
  seed: number,
): { behind: string; front: string } {
  if (kind === "protostar") {
    const thick = lk.pcloud !== "Thin";
    const c: Rgb = [196, 120, 90];
    const behind = `<defs><radialGradient id="${id}xcloud"><stop offset="0.3" stop-color="${rgb(c)}" stop-opacity="0.00"/><stop offset="0.55" stop-color="${rgb(c)}" stop-opacity="${thick ? "0.70" : "0.35"}"/><stop offset="1" stop-color="${rgb(c)}" stop-opacity="0.00"/></radialGradient></defs><ellipse cx="${n1(cx)}" cy="${n1(cy)}" rx="${n1(3.2 * radius)}" ry="${n1(2.2 * radius)}" fill="url(#${id}xcloud)"/>`;
    const front: string[] = [];
    if (thick)
      front.push(
        `<ellipse cx="${n1(cx)}" cy="${n1(cy + 0.15 * radius)}" rx="${n1(2.6 * radius)}" ry="${n1(0.35 * radius)}" fill="rgb(60,36,30)" opacity="0.75"/>`,
      );
    if (lk.jets === "Two")
      for (const s of [-1, 1])
        front.push(
          `<path d="M${n1(cx)} ${n1(cy + s * radius)}L${n1(cx + 0.15 * radius)} ${n1(cy + s * 3.4 * radius)}" stroke="rgb(200,220,255)" stroke-width="${n1(Math.max(1, 0.14 * radius))}" stroke-linecap="round" opacity="0.65"/>`,
          `<circle cx="${n1(cx + 0.12 * radius)}" cy="${n1(cy + s * 2.8 * radius)}" r="${n1(Math.max(0.8, 0.18 * radius))}" fill="rgb(230,240,255)" opacity="0.70"/>`,
        );
    return { behind, front: front.join("") };
  }
  if (kind === "wolfrayet" && lk.shell !== "None") {
    const bright = lk.shell === "Bright";
    const g = rngOf(seedOf(`${id}shell`, seed));
    const o = bright ? 0.75 : 0.35;
    const ring = (front: boolean) =>
      knots(g, cx, cy, 2.4 * radius, 0.07 * radius, 70, [240, 120, 150], o, front) +
      knots(g, cx, cy, 2.1 * radius, 0.06 * radius, 40, [140, 190, 255], o, front);
    const glow = `<ellipse cx="${n1(cx)}" cy="${n1(cy)}" rx="${n1(2.4 * radius)}" ry="${n1(1.92 * radius)}" fill="none" stroke="rgb(230,130,160)" stroke-width="${n1(0.5 * radius)}" opacity="${n2(0.25 * o)}"/>`;
    return { behind: glow + ring(false), front: ring(true) };
  }
  return { behind: "", front: "" };
}
