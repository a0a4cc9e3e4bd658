// The fighters of an army in their formation, each standing for several
// when the army is large, in banner colours and dressed by era.

import { LK, armyLayout, hash } from "../..";
import { Camera } from "../camera";
import { cos } from "../math";
import type { PainterFrame } from "../painterTypes";
import { BANNER, colourOf } from "../built/builtColours";
import { fighter, group, standard } from "./figures";
import { Crowd, footAt } from "./place";

/** The unit-disc places of the figures drawn: across × deep as the army's size model caps them. */
export function armySpots(): [number, number][] {
  const layout = armyLayout(LK);
  const [across, deep] = layout.figures;
  if (across <= 0 || deep <= 0) return [];
  const out: [number, number][] = [];
  if (layout.form === "Column") {
    // A column marches along y; its length runs across the disc.
    const gap = Math.min(0.05, 1.4 / Math.max(1, deep));
    for (let r = 0; r < deep; r++) for (let f = 0; f < across; f++) out.push([(f - (across - 1) / 2) * 0.045, (r - (deep - 1) / 2) * gap]);
    return out;
  }
  const spacing = Math.min(0.065, 1.5 / Math.max(1, across));
  // Drawn deeper than it is, so its ranks show; a block keeps its own proportion of front to depth.
  const depthGap = layout.form === "Block" ? spacing * Math.min(2, Math.max(0.6, layout.depth / Math.max(1, layout.front))) : 0.045;
  for (let r = 0; r < deep; r++)
    for (let f = 0; f < across; f++) out.push([(f - (across - 1) / 2) * spacing, (r - (deep - 1) / 2) * depthGap]);
  return out;
}

export function armyArt(_kind: string, frame: PainterFrame): string {
  const spots = armySpots();
  if (spots.length === 0) return "";
  const cam = new Camera(frame, frame.H);
  const banner = colourOf(BANNER, LK.banner, "Red");
  const era = typeof LK.era === "string" ? LK.era : "Ancient";
  const crowd = new Crowd();
  const dir = cos(frame.yaw) >= 0 ? 1 : -1;
  const height = 0.075;
  spots.forEach(([x, y], i) => {
    const f = footAt(cam, "army", x, y);
    if (!f) return;
    const s = height * frame.R * f.k;
    crowd.add(f.d, group(f.o, fighter(f.x + (hash(i, 3.3) - 0.5) * 0.1 * s, f.y, s, dir, era, banner)));
  });
  // Standards along the front rank.
  const front = Math.min(...spots.map(([, y]) => y));
  for (const [x, y] of spots.filter(([, yy]) => yy === front).filter((_, i) => i % 8 === 3)) {
    const f = footAt(cam, "army", x, y - 0.02);
    if (f) crowd.add(f.d - 0.5, group(f.o, standard(f.x, f.y, height * frame.R * f.k, dir, banner)));
  }
  return crowd.svg();
}
