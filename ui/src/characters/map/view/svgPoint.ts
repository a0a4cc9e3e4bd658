// A pointer's place in the map's units, read through the element's own
// transform (the map's pan and zoom included).

import type { Point } from "../../maplayout";

export function mapPoint(e: { currentTarget: EventTarget; clientX: number; clientY: number }): Point | null {
  const m = (e.currentTarget as SVGGraphicsElement).getScreenCTM?.();
  if (!m) return null;
  const inv = m.inverse();
  return { x: inv.a * e.clientX + inv.c * e.clientY + inv.e, y: inv.b * e.clientX + inv.d * e.clientY + inv.f };
}
