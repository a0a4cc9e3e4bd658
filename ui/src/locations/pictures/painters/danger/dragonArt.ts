// Dragons: up to seven, flying, perched on a rock or asleep on a hoard,
// with four legs or two, in their hide and wing colours.

import { LK, clamp, countOf } from "../..";
import { Camera } from "../camera";
import { n1 } from "../format";
import { cos } from "../math";
import type { PainterFrame } from "../painterTypes";
import { HIDES, colourOf } from "../built/builtColours";
import { dragon } from "./beasts";
import { group, shadow } from "./figures";
import { herdSpots, shownOf, sizeOfLook } from "./herd";
import { Crowd, footAt } from "./place";

const LIFT: Readonly<Record<string, number>> = { Flying: 0.36, Perched: 0.3, "Asleep on a hoard": 0.06 };

export function dragonArt(_kind: string, frame: PainterFrame): string {
  const n = shownOf("dragon");
  const pose = typeof LK.pose === "string" && LIFT[LK.pose] !== undefined ? LK.pose : "Flying";
  const lift = LIFT[pose]!;
  const hide = colourOf(HIDES, LK.hide, "Red");
  const wing = LK.wingcol === "Match the body" || typeof LK.wingcol !== "string" ? hide : colourOf(HIDES, LK.wingcol, "Red");
  const count = countOf("dragon", LK as Record<string, unknown>);
  const span = sizeOfLook(0.25, 3) * (count > 1 ? clamp(1.1 / Math.sqrt(count), 0.36, 1) : 1);
  const cam = new Camera(frame, frame.H);
  const crowd = new Crowd();
  const dir = cos(frame.yaw) >= 0 ? 1 : -1;
  herdSpots("dragons", n, 0.45, 0.3 * span).forEach(([x, y], i) => {
    const ground = footAt(cam, "dragon", x, y);
    const f = footAt(cam, "dragon", x, y, lift);
    if (!ground || !f) return;
    const s = 0.9 * span * frame.R * f.k;
    let under = "";
    if (pose === "Flying") under = shadow(ground.x, ground.y, 0.3 * s, 0.06 * s, 0.2);
    else if (pose === "Perched") {
      const w = 0.16 * s;
      under = `<polygon points="${n1(ground.x - w)},${n1(ground.y)} ${n1(ground.x - 0.6 * w)},${n1(f.y + 0.02 * s)} ${n1(ground.x + 0.5 * w)},${n1(f.y)} ${n1(ground.x + w)},${n1(ground.y)}" fill="rgb(104,98,90)"/>`;
    }
    crowd.add(f.d, group(f.o, under + dragon(f.x, f.y, s, i % 2 ? -dir : dir, pose, hide, wing, LK.legs !== "Two")));
  });
  return crowd.svg();
}
