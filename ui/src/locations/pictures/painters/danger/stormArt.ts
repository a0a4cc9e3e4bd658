// A storm over a dark stronghold: a heavy sky, rain and lightning that
// flashes on the live layer.

import { LK, rngOf, seedOf } from "../..";
import { n1 } from "../format";
import type { PainterFrame } from "../painterTypes";

export function stormArt(kind: string, frame: PainterFrame): string {
  const { cx, cy, R } = frame;
  const top = cy - 2.2 * R;
  const gen = rngOf(seedOf(`${kind}storm`, LK.seed));
  const id = `${kind}Storm`;
  const out = [
    `<defs><linearGradient id="${id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="rgb(30,30,40)" stop-opacity="0.85"/><stop offset="1" stop-color="rgb(50,50,60)" stop-opacity="0"/></linearGradient></defs>`,
    `<rect x="${n1(cx - 2 * R)}" y="${n1(top)}" width="${n1(4 * R)}" height="${n1(2 * R)}" fill="url(#${id})"/>`,
  ];
  const drops = frame.fine ? 90 : 30;
  for (let i = 0; i < drops; i++) {
    const x = cx + (gen() * 2 - 1) * 1.3 * R;
    const y = top + gen() * 2.4 * R;
    const len = 0.06 * R * (0.6 + gen());
    out.push(
      `<line x1="${n1(x)}" y1="${n1(y)}" x2="${n1(x - 0.25 * len)}" y2="${n1(y + len)}" stroke="rgb(170,180,196)" stroke-width="0.6" opacity="0.45"/>`,
    );
  }
  for (let b = 0; b < 2; b++) {
    let x = cx + (gen() - 0.5) * 1.2 * R;
    let y = top + 0.2 * R;
    const pts = [`${n1(x)},${n1(y)}`];
    for (let i = 0; i < 7; i++) {
      x += (gen() - 0.5) * 0.22 * R;
      y += 0.15 * R * (0.7 + 0.6 * gen());
      pts.push(`${n1(x)},${n1(y)}`);
    }
    out.push(
      `<polyline points="${pts.join(" ")}" fill="none" stroke="rgb(236,236,255)" stroke-width="${n1(Math.max(1, 0.012 * R))}" style="animation:flash ${(3.1 + 1.7 * b).toFixed(1)}s linear infinite"/>`,
    );
  }
  return out.join("");
}
