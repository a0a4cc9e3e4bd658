// How tall a typeface's small letters are, as a share of its size, so that
// stem cards in different faces can be sized to look alike. Measured once
// per face on a canvas, after the face has loaded.

import { typeface } from "./model/typeface";

/** What the measurement needs of the page; the tests supply their own. */
export interface GlyphMeasurer {
  /** The value of a CSS custom property on the root element ("" when unset). */
  cssValue(name: string): string;
  /** Whether a CSS font ("weight size family") is loaded and ready to draw. */
  fontReady(font: string): boolean;
  /** Starts loading a CSS font; failures are ignored. */
  loadFont(font: string): void;
  /** The height in pixels of a glyph above the baseline in a CSS font, or null when it cannot be measured. */
  glyphHeight(font: string, glyph: string): number | null;
}

const SAMPLE_PX = 100;
const measured = new Map<string, number>();

function pageMeasurer(): GlyphMeasurer | null {
  if (typeof document === "undefined") return null;
  let context: CanvasRenderingContext2D | null | undefined;
  return {
    cssValue: (name) => getComputedStyle(document.documentElement).getPropertyValue(name),
    fontReady: (font) => (document.fonts ? document.fonts.check(font) : true),
    loadFont: (font) => {
      document.fonts?.load(font).catch(() => {});
    },
    glyphHeight: (font, glyph) => {
      context ??= document.createElement("canvas").getContext("2d");
      if (!context) return null;
      context.font = font;
      const height = context.measureText(glyph).actualBoundingBoxAscent;
      return Number.isFinite(height) ? height : null;
    },
  };
}

/** The x-height of typeface `id` as a share of its size, or null while it loads or when it cannot be measured. */
export function xHeightShare(id: unknown, measurer: GlyphMeasurer | null = pageMeasurer()): number | null {
  const face = typeface(id);
  const known = measured.get(face.id);
  if (known !== undefined) return known;
  if (!measurer) return null;

  const family = measurer.cssValue(face.cssVar).trim();
  if (!family) return null;
  const font = `${face.weight} ${SAMPLE_PX}px ${family}`;
  if (!measurer.fontReady(font)) {
    measurer.loadFont(font);
    return null;
  }
  const height = measurer.glyphHeight(font, face.caps ? "X" : "x");
  if (height === null) return null;
  const share = height / SAMPLE_PX;
  // Outside these bounds the sample was drawn in a stand-in face, not the real one.
  if (!(share > 0.15 && share < 0.95)) return null;
  measured.set(face.id, share);
  return share;
}

/** Forgets every measurement (tests start each case afresh). */
export function forgetXHeights(): void {
  measured.clear();
}
