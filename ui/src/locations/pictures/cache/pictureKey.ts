// The cache key of a look at a span: the span as the shortest decimal that
// reads back to the same number ("fill" without one), then the look's JSON
// text exactly as stored, so a look with its keys in another order misses.

import type { PictureLook } from "../index";

export interface Frame {
  span: number;
  ox: number;
  oy: number;
  x: number;
  y: number;
  w: number;
  h: number;
}

/** A smaller bitmap of a picture: where it lies in the picture's units, and its pixels per unit. */
export interface SmallBitmap {
  src: string;
  x: number;
  y: number;
  w: number;
  h: number;
  perUnit: number;
}

export interface PictureRecord {
  src: string;
  frame: Frame;
  /** The same picture at fewer pixels, for drawing it small (none for the shipped examples). */
  small?: SmallBitmap;
}

export function pictureKey(look: PictureLook, span?: number): string {
  return `${span === undefined ? "fill" : String(span)}|${JSON.stringify(look)}`;
}
