// A Photo Card's picture from a dropped or chosen file: only image files are
// read, scaled to fit 700 × 700 and kept as a JPEG data URL.

import { loadImageFile } from "../../../kit/loadImageFile";
import { PHOTO_QUALITY, fitPhoto } from "./photoFraming";

/** What reading a picture needs of the page. */
export interface PhotoPage {
  loadImage(file: Blob): Promise<{ width: number; height: number; source: CanvasImageSource }>;
  /** The picture drawn at the size given, as a JPEG data URL of the quality given. */
  toJpeg(source: CanvasImageSource, width: number, height: number, quality: number): string;
}

function toJpeg(source: CanvasImageSource, width: number, height: number, quality: number): string {
  const canvas = Object.assign(document.createElement("canvas"), { width, height });
  const ctx = canvas.getContext("2d");
  if (!ctx) throw new Error("canvas");
  // JPEG has no transparency: transparent parts of a PNG become white, not black.
  ctx.fillStyle = "#ffffff";
  ctx.fillRect(0, 0, width, height);
  ctx.drawImage(source, 0, 0, width, height);
  return canvas.toDataURL("image/jpeg", quality);
}

const PAGE: PhotoPage = { loadImage: loadImageFile, toJpeg };

/** True for a file of an image type. */
export function isImageFile(file: { type: string }): boolean {
  return file.type.startsWith("image/");
}

/** The stored picture of an image file; rejects with "type" for a file that is not an image, "load" when it cannot be read. */
export async function photoFromFile(file: Blob, page: PhotoPage = PAGE): Promise<string> {
  if (!isImageFile(file)) throw new Error("type");
  let picture: Awaited<ReturnType<PhotoPage["loadImage"]>>;
  try {
    picture = await page.loadImage(file);
  } catch {
    throw new Error("load");
  }
  if (!(picture.width > 0 && picture.height > 0)) throw new Error("load");
  const size = fitPhoto(picture.width, picture.height);
  return page.toJpeg(picture.source, size.width, size.height, PHOTO_QUALITY);
}
