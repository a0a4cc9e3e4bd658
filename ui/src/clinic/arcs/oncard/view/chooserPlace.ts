// Where a card's chooser opens: under its button, or above it when too little
// room is left below, never taller than its cap or its share of the window,
// and never past the window's right edge.

/** The placement rules of one chooser. */
export interface ChooserFit {
  /** Less room than this below the button, and the panel opens above it. */
  minBelow: number;
  maxHeight: number;
  /** The share of the window's height the panel may take. */
  windowShare: number;
  /** The panel's left edge stays at most the window's width less this. */
  rightRoom: number;
}

export const PLANTS_FIT: ChooserFit = { minBelow: 200, maxHeight: 480, windowShare: 0.78, rightRoom: 328 };
export const QUESTIONS_FIT: ChooserFit = { minBelow: 220, maxHeight: 560, windowShare: 0.82, rightRoom: 376 };

/** The panel's fixed position: left, and top (under) or bottom (above), with its height cap. */
export interface ChooserPlace {
  left: number;
  top?: number;
  bottom?: number;
  maxHeight: number;
}

export function chooserPlace(
  anchor: { left: number; top: number; bottom: number },
  view: { width: number; height: number },
  fit: ChooserFit,
): ChooserPlace {
  const cap = Math.min(fit.maxHeight, Math.round(view.height * fit.windowShare));
  const left = Math.max(4, Math.min(anchor.left, view.width - fit.rightRoom));
  const below = view.height - anchor.bottom;
  // Never past the window's edge on the side it opens to.
  if (below < fit.minBelow) return { left, bottom: view.height - anchor.top + 4, maxHeight: Math.min(cap, Math.max(120, anchor.top - 12)) };
  return { left, top: anchor.bottom + 4, maxHeight: Math.min(cap, below - 12) };
}
