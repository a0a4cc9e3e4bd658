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

export interface PictureRecord {
  src: string;
  frame: Frame;
}

export function pictureKey(look: PictureLook, span?: number): string {
  return `${span === undefined ? "fill" : String(span)}|${JSON.stringify(look)}`;
}
