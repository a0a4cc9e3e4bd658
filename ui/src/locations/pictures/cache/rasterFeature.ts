// A composed SVG as a bitmap: drawn at twice its size, then, on the desktop,
// encoded as WebP by the shell, which crops away the transparent margins.

import { IS_DESKTOP, hostEncodeWebp } from "../../../bridge";

export interface Box {
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface RasterResult {
  src: string;
  box: Box;
}

/** What rastering needs of the page; the tests hand in their own. */
export interface RasterPage {
  objectUrl(blob: Blob): string;
  release(url: string): void;
  loadImage(url: string): Promise<CanvasImageSource>;
  makeCanvas(width: number, height: number): HTMLCanvasElement;
  encode(pngDataUrl: string, quality: number): Promise<{ data: string; x: number; y: number; width: number; height: number }>;
  desktop: boolean;
}

function loadImageUrl(url: string): Promise<CanvasImageSource> {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error("load"));
    img.src = url;
  });
}

export const PAGE_RASTER: RasterPage = {
  objectUrl: (blob) => URL.createObjectURL(blob),
  release: (url) => URL.revokeObjectURL(url),
  loadImage: loadImageUrl,
  makeCanvas: (width, height) => Object.assign(document.createElement("canvas"), { width, height }),
  encode: (png, quality) => hostEncodeWebp(png, quality),
  desktop: IS_DESKTOP,
};

export const DID_NOT_DRAW = "the feature's picture did not draw";
export const FEATURE_QUALITY = 82;

export async function rasterFeature(svg: string, width: number, height: number, page: RasterPage = PAGE_RASTER): Promise<RasterResult> {
  const url = page.objectUrl(new Blob([svg], { type: "image/svg+xml" }));
  try {
    let image: CanvasImageSource;
    try {
      image = await page.loadImage(url);
    } catch {
      throw new Error(DID_NOT_DRAW);
    }
    const canvas = page.makeCanvas(Math.round(2 * width), Math.round(2 * height));
    const ctx = canvas.getContext("2d");
    if (!ctx) throw new Error(DID_NOT_DRAW);
    ctx.drawImage(image, 0, 0, canvas.width, canvas.height);
    const png: RasterResult = { src: canvas.toDataURL("image/png"), box: { x: 0, y: 0, w: width, h: height } };
    if (!page.desktop) return png;
    try {
      const reply = await page.encode(png.src, FEATURE_QUALITY);
      if (typeof reply?.data !== "string" || reply.data === "" || !(reply.width > 0 && reply.height > 0)) return png;
      return {
        src: `data:image/webp;base64,${reply.data}`,
        box: { x: reply.x / 2, y: reply.y / 2, w: reply.width / 2, h: reply.height / 2 },
      };
    } catch {
      return png;
    }
  } finally {
    page.release(url);
  }
}
