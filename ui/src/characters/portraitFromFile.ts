// A character's portrait from a picture file: at most 6 MB, fitted into
// 512 × 512 (never enlarged) and kept as WebP.

import { loadImageFile } from "../kit/loadImageFile";
import { canvasToWebp } from "../kit/canvasToWebp";

/** The largest portrait file taken, in bytes (6 MB). */
export const MAX_PORTRAIT_BYTES = 6_291_456;
export const PORTRAIT_SIDE = 512;
export const PORTRAIT_QUALITY = 0.75;
export const PORTRAIT_TOO_LARGE = "Image must be under 6 MB.";
/** The picture types a portrait is taken from; callers check them first. */
export const PORTRAIT_TYPES: readonly string[] = ["image/jpeg", "image/png"];

/** What the portrait helper needs of the page. */
export interface PortraitPage {
  /** The file decoded as a picture; rejects when it is not one. */
  loadImage(file: Blob): Promise<{ width: number; height: number; source: CanvasImageSource }>;
  makeCanvas(width: number, height: number): HTMLCanvasElement;
  toWebp(canvas: HTMLCanvasElement, quality: number): Promise<string>;
}

const PAGE: PortraitPage = {
  loadImage: loadImageFile,
  makeCanvas: (width, height) => Object.assign(document.createElement("canvas"), { width, height }),
  toWebp: (canvas, quality) => canvasToWebp(canvas, quality),
};

/** The portrait of a picture file as a WebP data URL; rejects with "Image must be under 6 MB.", "load" or "canvas". */
export async function portraitFromFile(file: Blob, page: PortraitPage = PAGE): Promise<string> {
  if (file.size > MAX_PORTRAIT_BYTES) throw new Error(PORTRAIT_TOO_LARGE);
  let picture: Awaited<ReturnType<PortraitPage["loadImage"]>>;
  try {
    picture = await page.loadImage(file);
  } catch {
    throw new Error("load");
  }
  if (!(picture.width > 0 && picture.height > 0)) throw new Error("load");
  const scale = Math.min(PORTRAIT_SIDE / picture.width, PORTRAIT_SIDE / picture.height, 1);
  const width = Math.max(1, Math.round(picture.width * scale));
  const height = Math.max(1, Math.round(picture.height * scale));
  const canvas = page.makeCanvas(width, height);
  const ctx = canvas.getContext("2d");
  if (!ctx) throw new Error("canvas");
  ctx.drawImage(picture.source, 0, 0, width, height);
  return page.toWebp(canvas, PORTRAIT_QUALITY);
}
