// A location's photo from a picture file: JPEG or PNG under 6 MB, fitted
// into 800 pixels on its longer side and kept as WebP.

import { loadImageFile } from "../kit/loadImageFile";
import { canvasToWebp } from "../kit/canvasToWebp";
import type { PortraitPage } from "../characters";
import { LOCATION_PHOTO_QUALITY, PHOTO_LOAD_FAILED, PHOTO_NO_CANVAS, photoFileRefusal, photoSize } from "./model/photoRules";

/** What the photo helper needs of the page: the same as a character's portrait. */
export type PhotoPage = PortraitPage;

const PAGE: PhotoPage = {
  loadImage: loadImageFile,
  makeCanvas: (width, height) => Object.assign(document.createElement("canvas"), { width, height }),
  toWebp: (canvas, quality) => canvasToWebp(canvas, quality),
};

/** The photo as a WebP data URL; rejects with the sentence to show. */
export async function locationPhotoFromFile(file: Blob, page: PhotoPage = PAGE): Promise<string> {
  const refused = photoFileRefusal(file.type, file.size);
  if (refused) throw new Error(refused);
  let picture: Awaited<ReturnType<PhotoPage["loadImage"]>>;
  try {
    picture = await page.loadImage(file);
  } catch {
    throw new Error(PHOTO_LOAD_FAILED);
  }
  if (!(picture.width > 0 && picture.height > 0)) throw new Error(PHOTO_LOAD_FAILED);
  const { width, height } = photoSize(picture.width, picture.height);
  const canvas = page.makeCanvas(width, height);
  const ctx = canvas.getContext("2d");
  if (!ctx) throw new Error(PHOTO_NO_CANVAS);
  ctx.drawImage(picture.source, 0, 0, width, height);
  return page.toWebp(canvas, LOCATION_PHOTO_QUALITY);
}

/** Reference photos from several files: those that fail are skipped. */
export async function referencePhotosFromFiles(files: readonly Blob[], page: PhotoPage = PAGE): Promise<string[]> {
  const out: string[] = [];
  for (const f of files) {
    if (!f.type.startsWith("image/")) continue;
    try {
      out.push(await locationPhotoFromFile(f, page));
    } catch {
      // A file that does not make a photo is left out; the caller says so when none did.
    }
  }
  return out;
}
