// Where the tour's card stands beside the lit control: 20 px from it on the
// side the step names, centred on it, and kept 16 px inside the window.

export type TourPlacement = "center" | "bottom" | "top" | "right" | "left";

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

/** The card's width. */
export const TOUR_CARD_WIDTH = 440;
const GAP = 20;
const EDGE = 16;

function clamp(v: number, lo: number, hi: number): number {
  return Math.max(lo, Math.min(v, hi));
}

/**
 * The card's top-left corner for a target (already enlarged by its pad), the
 * card's drawn height and the window's size; a centred step, or one without a
 * target, stands in the middle of the window.
 */
export function placeTourCard(
  placement: TourPlacement,
  target: Box | null,
  cardHeight: number,
  viewport: { width: number; height: number },
): { left: number; top: number } {
  const W = viewport.width;
  const H = viewport.height;
  const w = TOUR_CARD_WIDTH;
  const h = cardHeight;
  if (placement === "center" || !target) return { left: (W - w) / 2, top: (H - h) / 2 };
  const centreX = clamp(target.left + target.width / 2 - w / 2, EDGE, W - w - EDGE);
  const centreY = clamp(target.top + target.height / 2 - h / 2, EDGE, H - h - EDGE);
  switch (placement) {
    case "bottom":
      return { left: centreX, top: Math.min(target.top + target.height + GAP, H - h - EDGE) };
    case "top":
      return { left: centreX, top: Math.max(EDGE, target.top - GAP - h) };
    case "right": {
      const right = target.left + target.width + GAP;
      return { left: right + w > W - EDGE ? target.left - GAP - w : right, top: centreY };
    }
    case "left":
      return { left: Math.max(EDGE, target.left - GAP - w), top: centreY };
  }
}

/** The target's box enlarged by `pad` on every side. */
export function padBox(box: Box, pad: number): Box {
  return { left: box.left - pad, top: box.top - pad, width: box.width + 2 * pad, height: box.height + 2 * pad };
}
