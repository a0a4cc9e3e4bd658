// A storm over a dark stronghold: a heavy sky, rain and lightning that
// flashes on the live layer.

import { LK, rngOf, seedOf } from "../..";
import { n1 } from "../format";
import type { PainterFrame } from "../painterTypes";

export function stormArt(kind: string, frame: PainterFrame): string {
  const { cx, cy, R } = frame;
  const sky = cy - 0.95 * R;
  const top = cy - 1.9 * R;
  const gen = rngOf(seedOf(`${kind}storm`, LK.seed));
  const id = `${kind}Storm`;
  const out = [
    `<defs><radialGradient id="${id}"><stop offset="0" stop-color="rgb(30,30,40)" stop-opacity="0.85"/><stop offset="0.6" stop-color="rgb(40,40,52)" stop-opacity="0.55"/><stop offset="1" stop-color="rgb(50,50,60)" stop-opacity="0"/></radialGradient></defs>`,
    `<ellipse cx="${n1(cx)}" cy="${n1(sky)}" rx="${n1(1.6 * R)}" ry="${n1(1.05 * R)}" fill="url(#${id})"/>`,
  ];
  const drops = frame.fine ? 90 : 30;
  for (let i = 0; i < drops; i++) {
    const x = cx + (gen() * 2 - 1) * 1.1 * R;
    const y = top + gen() * 1.9 * R;
    const len = 0.06 * R * (0.6 + gen());
    out.push(
      `<line x1="${n1(x)}" y1="${n1(y)}" x2="${n1(x - 0.25 * len)}" y2="${n1(y + len)}" stroke="rgb(170,180,196)" stroke-width="0.6" opacity="0.45"/>`,
    );
  }
  for (let b = 0; b < 2; b++) {
    let x = cx + (gen() - 0.5) * 1.2 * R;
    let y = top + 0.15 * R;
    const pts = [`${n1(x)},${n1(y)}`];
    for (let i = 0; i < 7; i++) {
      x += (gen() - 0.5) * 0.22 * R;
      y += 0.12 * R * (0.7 + 0.6 * gen());
      pts.push(`${n1(x)},${n1(y)}`);
    }
    out.push(
      `<polyline points="${pts.join(" ")}" fill="none" stroke="rgb(236,236,255)" stroke-width="${n1(Math.max(1, 0.012 * R))}" style="animation:flash ${(3.1 + 1.7 * b).toFixed(1)}s linear infinite"/>`,
    );
  }
  return out.join("");
}
