// What every stem image is drawn on: the theme's paper, the blueprint grid,
// the strip across the top; and a photo cover-fitted under the paper, with a
// soft cloudy edge.

import { STEM_GRID_ALPHA, STEM_GRID_MAJOR, STEM_GRID_MAJOR_ALPHA, STEM_GRID_RGB, gridSteps, type StemTheme } from "../model";
import type { PhotoCrop } from "../model";

export type Ctx = CanvasRenderingContext2D;

/** The blueprint grid over the whole canvas, its minor step scaled from a sheet `baseWidth` wide. */
export function drawGrid(ctx: Ctx, width: number, height: number, baseWidth?: number): void {
  const { minor } = gridSteps(width, baseWidth);
  const line = Math.max(1, width / 1000);
  const count = Math.ceil(Math.max(width, height) / minor);
  for (let i = 1; i <= count; i++) {
    const major = i % STEM_GRID_MAJOR === 0;
    ctx.fillStyle = `rgba(${STEM_GRID_RGB}, ${major ? STEM_GRID_MAJOR_ALPHA : STEM_GRID_ALPHA})`;
    const at = Math.round(i * minor);
    if (at < width) ctx.fillRect(at, 0, line, height);
    if (at < height) ctx.fillRect(0, at, width, line);
  }
}

/** Paper, grid and strip of a theme. */
export function drawPaper(
  ctx: Ctx,
  width: number,
  height: number,
  theme: StemTheme,
  strip: number,
  gridBase?: number,
  paperAlpha = 1,
): void {
  ctx.save();
  ctx.globalAlpha = paperAlpha;
  ctx.fillStyle = theme.paper;
  ctx.fillRect(0, 0, width, height);
  ctx.restore();
  if (theme.id === "blueprint") drawGrid(ctx, width, height, gridBase);
  if (theme.strip) {
    ctx.fillStyle = theme.strip;
    ctx.fillRect(0, 0, width, Math.round(strip));
  }
}

/** Where a photo is drawn to cover the card with a crop: the scale keeps the crop centre in the middle without showing an edge. */
export function coverRect(card: { width: number; height: number }, photo: { width: number; height: number }, crop: PhotoCrop) {
  const zoom = Math.min(4, Math.max(1, crop.zoom));
  const scale = Math.max(card.width / photo.width, card.height / photo.height) * zoom;
  const w = photo.width * scale;
  const h = photo.height * scale;
  const x = Math.min(0, Math.max(card.width - w, card.width / 2 - crop.cx * w));
  const y = Math.min(0, Math.max(card.height - h, card.height / 2 - crop.cy * h));
  return { x, y, w, h };
}

/** The 32-bit FNV-1a hash of a text, the seed of a stem's cloudy edge. */
export function fnv1a(text: string): number {
  let h = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 0x01000193) >>> 0;
  }
  return h >>> 0;
}

function valueNoise(seed: number, cells: number): (x: number, y: number) => number {
  const at = (i: number, j: number) => {
    let h = (seed ^ Math.imul(i + 1, 374761393) ^ Math.imul(j + 1, 668265263)) >>> 0;
    h = Math.imul(h ^ (h >>> 13), 1274126177) >>> 0;
    return ((h ^ (h >>> 16)) >>> 0) / 4294967295;
  };
  const smooth = (t: number) => t * t * (3 - 2 * t);
  return (x, y) => {
    const gx = x * cells;
    const gy = y * cells;
    const i = Math.floor(gx);
    const j = Math.floor(gy);
    const u = smooth(gx - i);
    const v = smooth(gy - j);
    const a = at(i, j) + (at(i + 1, j) - at(i, j)) * u;
    const b = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * u;
    return a + (b - a) * v;
  };
}

const smoothstep = (a: number, b: number, x: number) => {
  const t = Math.min(1, Math.max(0, (x - a) / (b - a)));
  return t * t * (3 - 2 * t);
};

/** The cloudy-edge mask of a stem: opaque inside, fading out at a noisy distance from the edges; drawn small and stretched. */
export function cloudyMask(seedText: string, aspect: number): HTMLCanvasElement {
  const w = 48;
  const h = Math.max(1, Math.round(48 / aspect));
  const canvas = document.createElement("canvas");
  canvas.width = w;
  canvas.height = h;
  const ctx = canvas.getContext("2d");
  if (!ctx) return canvas;
  const seed = fnv1a(seedText);
  const n4 = valueNoise(seed, 4);
  const n9 = valueNoise(seed ^ 0x9e3779b9, 9);
  const image = ctx.createImageData(w, h);
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const u = (x + 0.5) / w;
      const v = (y + 0.5) / h;
      // Distance to the nearest edge, the short side taken as the unit.
      const short = Math.min(aspect, 1);
      const e = Math.min((Math.min(u, 1 - u) * aspect) / short, Math.min(v, 1 - v) / short);
      const noise = 0.65 * n4(u, v) + 0.35 * n9(u, v);
      const threshold = 0.05 + 0.22 * noise;
      const alpha = smoothstep(threshold - 0.06, threshold + 0.12, e);
      image.data[(y * w + x) * 4 + 3] = Math.round(alpha * 255);
    }
  }
  ctx.putImageData(image, 0, 0);
  return canvas;
}

/** A photo cover-fitted to the card, masked by the cloudy edge when asked. */
export function drawBackdrop(
  ctx: Ctx,
  width: number,
  height: number,
  photo: { source: CanvasImageSource; width: number; height: number },
  crop: PhotoCrop,
  cloudy: { seed: string } | null,
): void {
  const r = coverRect({ width, height }, photo, crop);
  if (!cloudy) {
    ctx.drawImage(photo.source, r.x, r.y, r.w, r.h);
    return;
  }
  const layer = document.createElement("canvas");
  layer.width = width;
  layer.height = height;
  const l = layer.getContext("2d");
  if (!l) return;
  l.drawImage(photo.source, r.x, r.y, r.w, r.h);
  l.globalCompositeOperation = "destination-in";
  l.imageSmoothingEnabled = true;
  l.drawImage(cloudyMask(cloudy.seed, width / height), 0, 0, width, height);
  ctx.drawImage(layer, 0, 0);
}
