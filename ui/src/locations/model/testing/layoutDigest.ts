// A short fingerprint of a layout's every bit: the positions' doubles in name
// order (FNV-1a over their words, two seeds), so two layouts share it only
// when every coordinate is the same to the last bit.

import type { WorldLayout } from "../worldLayout";

export function layoutDigest(layout: WorldLayout): string {
  const names = Object.keys(layout.pos).sort();
  const words = new Uint32Array(new Float64Array(names.flatMap((n) => [layout.pos[n]!.x, layout.pos[n]!.y])).buffer);
  let a = 0x811c9dc5;
  let b = 0x01000193;
  for (const w of words) {
    a = Math.imul(a ^ w, 0x01000193) >>> 0;
    b = Math.imul(b ^ w, 0x811c9dc5) >>> 0;
  }
  return `${names.length}:${a.toString(16).padStart(8, "0")}${b.toString(16).padStart(8, "0")}`;
}
