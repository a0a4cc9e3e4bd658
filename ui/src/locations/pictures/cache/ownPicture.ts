// The writer's own picture file as a feature: refused over 20 MB or when it
// does not load, kept within 512 pixels as WebP, with a note of the sizes.

import { IS_DESKTOP, hostEncodeWebp } from "../../../bridge";
import { loadImageFile } from "../../../kit/loadImageFile";

export const OWN_TOO_LARGE = "Choose a picture under 20 MB.";
export const OWN_UNREADABLE = "That file is not a picture the app can read.";
const MAX_BYTES = 20 * 1024 * 1024;
const SIDE = 512;

export interface OwnPicturePage {
  loadImage(file: Blob): Promise<{ width: number; height: number; source: CanvasImageSource }>;
  makeCanvas(width: number, height: number): HTMLCanvasElement;
  encode(pngDataUrl: string, quality: number): Promise<{ data: string }>;
  desktop: boolean;
}

const PAGE: OwnPicturePage = {
  loadImage: loadImageFile,
  makeCanvas: (width, height) => Object.assign(document.createElement("canvas"), { width, height }),
  encode: (png, quality) => hostEncodeWebp(png, quality),
  desktop: IS_DESKTOP,
};

/** 1,048,576 bytes and more with one decimal in MB, less in whole KB. */
export function byteSize(bytes: number): string {
  return bytes >= 1048576 ? `${(bytes / 1048576).toFixed(1)} MB` : `${Math.round(bytes / 1024)} KB`;
}

export async function ownPicture(file: Blob, page: OwnPicturePage = PAGE): Promise<{ src: string; note: string }> {
  if (file.size > MAX_BYTES) throw new Error(OWN_TOO_LARGE);
  let picture: Awaited<ReturnType<OwnPicturePage["loadImage"]>>;
  try {
    picture = await page.loadImage(file);
  } catch {
    throw new Error(OWN_UNREADABLE);
  }
  if (!(picture.width > 0 && picture.height > 0)) throw new Error(OWN_UNREADABLE);
  const o = Math.min(SIDE / picture.width, SIDE / picture.height, 1);
  const canvas = page.makeCanvas(Math.round(picture.width * o), Math.round(picture.height * o));
  const ctx = canvas.getContext("2d");
  if (!ctx) throw new Error(OWN_UNREADABLE);
  ctx.drawImage(picture.source, 0, 0, canvas.width, canvas.height);
  let src = canvas.toDataURL("image/webp", 0.75);
  if (page.desktop) {
    try {
      const reply = await page.encode(canvas.toDataURL("image/png"), 75);
      if (typeof reply?.data === "string" && reply.data !== "") src = `data:image/webp;base64,${reply.data}`;
    } catch {
      // The web view's own encoding stands.
    }
  }
  const kept = Math.round((3 * src.length) / 4);
  return {
    src,
    note: `Your picture: ${byteSize(file.size)} as added, ${byteSize(kept)} as kept in the file (${canvas.width} by ${canvas.height}).`,
  };
}
