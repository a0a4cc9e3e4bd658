// A display typeface as a canvas font: the family its style variable names,
// its weight, its letter spacing in pixels at a size, and whether it sets
// the line in capitals. Fonts are loaded before anything is drawn.

import { typeface } from "../../../settings";

const FALLBACK = "Georgia, serif";

function cssFamily(cssVar: string): string {
  if (typeof document === "undefined") return FALLBACK;
  const value = getComputedStyle(document.documentElement).getPropertyValue(cssVar).trim();
  return value === "" ? FALLBACK : `${value}, ${FALLBACK}`;
}

export interface CanvasFace {
  family: string;
  weight: number;
  line: number;
  caps: boolean;
  /** Letter spacing as a share of the size. */
  tracking: number;
  font(size: number, weight?: number): string;
}

/** The canvas face of a typeface id. */
export function canvasFace(id: string): CanvasFace {
  const t = typeface(id);
  const family = cssFamily(t.cssVar);
  const em = /^(-?[\d.]+)em$/.exec(t.tracking);
  return {
    family,
    weight: t.weight,
    line: t.line,
    caps: t.caps === true,
    tracking: em ? Number(em[1]) : 0,
    font: (size, weight = t.weight) => `${weight} ${Math.max(1, Math.round(size))}px ${family}`,
  };
}

/** The interface face of the footer rows. */
export function chromeFace(): CanvasFace {
  const family = cssFamily("--qm-font-ui");
  return {
    family,
    weight: 500,
    line: 1.2,
    caps: false,
    tracking: 0,
    font: (size, weight = 500) => `${weight} ${Math.round(size)}px ${family}`,
  };
}

/** Waits for the faces to be loaded (a face that fails to load is drawn in the fallback). */
export async function loadFaces(fonts: readonly string[]): Promise<void> {
  if (typeof document === "undefined" || !document.fonts) return;
  await Promise.all(fonts.map((f) => document.fonts.load(f).catch(() => [])));
  await document.fonts.ready;
}
