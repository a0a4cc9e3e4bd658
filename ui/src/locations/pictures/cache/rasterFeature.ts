// A composed SVG as a bitmap: drawn at twice its size, a slice at a time so
// the window keeps its frames, then, on the desktop, encoded as WebP by the
// shell, which crops away the transparent margins (its visible part is cut
// out here first, so the shell gets less to read).

import { IS_DESKTOP, hostEncodeWebp } from "../../../bridge";
import { DRAWING_CANVAS, replay, slicedPause } from "./canvasReplay";
import { base64, storedPng, unionBox, visibleBox, type PixelBox } from "./storedPng";
import type { SmallBitmap } from "./pictureKey";
import { svgDrawList, type DrawList } from "./svgDrawList";

export interface Box {
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface RasterResult {
  src: string;
  box: Box;
  small?: SmallBitmap;
}

/** What rastering needs of the page; the tests hand in their own. */
export interface RasterPage {
  objectUrl(blob: Blob): string;
  release(url: string): void;
  loadImage(url: string): Promise<CanvasImageSource>;
  makeCanvas(width: number, height: number): HTMLCanvasElement;
  encode(pngDataUrl: string, quality: number): Promise<{ data: string; x: number; y: number; width: number; height: number }>;
  desktop: boolean;
  /** Resolves on a later turn of the page, after it has had the chance to draw a frame. */
  pause(): Promise<void>;
  now(): number;
}

function loadImageUrl(url: string): Promise<CanvasImageSource> {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error("load"));
    img.src = url;
  });
}

/**
 * A later task of the page, after it has drawn its next frame: a message
 * or timer alone can run before any frame, so a run of slices would still
 * hold the window's frames back. A hidden window draws no frames, so the
 * wait ends after 100 ms all the same.
 */
function nextTurn(): Promise<void> {
  return new Promise((resolve) => {
    let done = false;
    const go = () => {
      if (done) return;
      done = true;
      window.clearTimeout(late);
      resolve();
    };
    const late = window.setTimeout(go, 100);
    requestAnimationFrame(() => window.setTimeout(go, 0));
  });
}

export const PAGE_RASTER: RasterPage = {
  objectUrl: (blob) => URL.createObjectURL(blob),
  release: (url) => URL.revokeObjectURL(url),
  loadImage: loadImageUrl,
  makeCanvas: (width, height) => Object.assign(document.createElement("canvas"), { width, height }),
  encode: (png, quality) => hostEncodeWebp(png, quality),
  desktop: IS_DESKTOP,
  pause: nextTurn,
  now: () => performance.now(),
};

export const DID_NOT_DRAW = "the feature's picture did not draw";
export const FEATURE_QUALITY = 82;
/**
 * The small bitmap's pixels per unit of the picture, against the drawing's two: about two fifths of
 * its pixels. A map draws most pictures at a little over one pixel a unit or less, and the large
 * bitmaps shrunk again on every frame of the map were most of its painting.
 */
export const SMALL_PER_UNIT = 1.25;

/** The visible part of a drawn canvas as a PNG data URL, with where it lies; null when nothing is visible. */
async function visiblePng(
  ctx: CanvasRenderingContext2D,
  width: number,
  height: number,
  pause: () => Promise<void>,
): Promise<{ png: string; at: PixelBox } | null> {
  let box: PixelBox | null = null;
  for (let y = 0; y < height; y += BAND_ROWS) {
    const rows = Math.min(BAND_ROWS, height - y);
    box = unionBox(box, visibleBox(ctx.getImageData(0, y, width, rows).data, width, rows, y));
    await pause();
  }
  if (!box) return null;
  const pixels = ctx.getImageData(box.x, box.y, box.width, box.height).data;
  await pause();
  const bytes = await storedPng(pixels, box.width, box.height, pause);
  await pause();
  return { png: `data:image/png;base64,${await base64(bytes, pause)}`, at: box };
}

const BAND_ROWS = 250;

function pngResult(canvas: HTMLCanvasElement, width: number, height: number): RasterResult {
  return { src: canvas.toDataURL("image/png"), box: { x: 0, y: 0, w: width, h: height } };
}

/** Whether the shell's answer holds a picture. */
const usableWebp = (reply: Awaited<ReturnType<RasterPage["encode"]>> | undefined) =>
  typeof reply?.data === "string" && reply.data !== "" && reply.width > 0 && reply.height > 0;

/** The kept part of the drawing (in its pixels, two to a unit) shrunk to `SMALL_PER_UNIT`, as a WebP; null when nothing shows. */
async function smallBitmap(canvas: HTMLCanvasElement, kept: PixelBox, page: RasterPage): Promise<SmallBitmap | null> {
  const width = Math.max(1, Math.round((kept.width / 2) * SMALL_PER_UNIT));
  const height = Math.max(1, Math.round((kept.height / 2) * SMALL_PER_UNIT));
  const small = page.makeCanvas(width, height);
  try {
    const ctx = small.getContext("2d", DRAWING_CANVAS);
    if (!ctx) return null;
    ctx.imageSmoothingQuality = "high";
    ctx.drawImage(canvas, kept.x, kept.y, kept.width, kept.height, 0, 0, width, height);
    const visible = await visiblePng(ctx, width, height, slicedPause(page));
    if (!visible) return null;
    const reply = await page.encode(visible.png, FEATURE_QUALITY);
    if (!usableWebp(reply)) return null;
    // The shell may crop a faded edge row away, so the small one's box is its own, in the picture's units.
    const ux = kept.width / 2 / width;
    const uy = kept.height / 2 / height;
    return {
      src: `data:image/webp;base64,${reply.data}`,
      x: kept.x / 2 + (visible.at.x + reply.x) * ux,
      y: kept.y / 2 + (visible.at.y + reply.y) * uy,
      w: reply.width * ux,
      h: reply.height * uy,
      perUnit: width / (kept.width / 2),
    };
  } finally {
    small.width = 0;
    small.height = 0;
  }
}

/** `list` is the SVG's drawing steps when they were read already (null: draw it whole). */
export async function rasterFeature(
  svg: string,
  width: number,
  height: number,
  list: DrawList | null = svgDrawList(svg),
  page: RasterPage = PAGE_RASTER,
): Promise<RasterResult> {
  const canvas = page.makeCanvas(Math.round(2 * width), Math.round(2 * height));
  const ctx = canvas.getContext("2d", DRAWING_CANVAS);
  if (!ctx) throw new Error(DID_NOT_DRAW);
  const svgImage = async (text: string) => {
    const url = page.objectUrl(new Blob([text], { type: "image/svg+xml" }));
    try {
      return await page.loadImage(url);
    } catch {
      throw new Error(DID_NOT_DRAW);
    } finally {
      page.release(url);
    }
  };
  try {
    if (list) await replay(list, canvas, { svgImage, makeCanvas: page.makeCanvas, pause: page.pause, now: page.now });
    else ctx.drawImage(await svgImage(svg), 0, 0, canvas.width, canvas.height);
    if (!page.desktop) return pngResult(canvas, width, height);
    try {
      // Reading the pixels, the PNG and its text ask to pause every few rows; a frame at each of
      // them made a picture spend most of its time waiting, so they share slices as the drawing does.
      const visible = await visiblePng(ctx, canvas.width, canvas.height, slicedPause(page));
      if (!visible) return pngResult(canvas, width, height);
      const reply = await page.encode(visible.png, FEATURE_QUALITY);
      if (!usableWebp(reply)) return pngResult(canvas, width, height);
      const kept = { x: visible.at.x + reply.x, y: visible.at.y + reply.y, width: reply.width, height: reply.height };
      const small = await smallBitmap(canvas, kept, page).catch(() => null);
      return {
        src: `data:image/webp;base64,${reply.data}`,
        box: { x: kept.x / 2, y: kept.y / 2, w: kept.width / 2, h: kept.height / 2 },
        ...(small ? { small } : {}),
      };
    } catch {
      return pngResult(canvas, width, height);
    }
  } finally {
    // A 1600 × 1000 canvas holds 6 MB until it is collected: let it go now.
    canvas.width = 0;
    canvas.height = 0;
  }
}
