import { describe, expect, it } from "vitest";
import { locationPhotoFromFile, referencePhotosFromFiles, type PhotoPage } from "./locationPhoto";

const file = (type: string, size = 100) => ({ type, size }) as Blob;

function page(width: number, height: number, opts: { failLoad?: boolean; noCanvas?: boolean } = {}) {
  const drawn: { width: number; height: number; quality: number }[] = [];
  const p: PhotoPage = {
    loadImage: async () => {
      if (opts.failLoad) throw new Error("bad");
      return { width, height, source: {} as CanvasImageSource };
    },
    makeCanvas: (w, h) =>
      ({ width: w, height: h, getContext: () => (opts.noCanvas ? null : { drawImage: () => {} }) }) as unknown as HTMLCanvasElement,
    toWebp: async (canvas, quality) => {
      drawn.push({ width: canvas.width, height: canvas.height, quality });
      return "data:image/webp;base64,AAAA";
    },
  };
  return { p, drawn };
}

describe("a location's photo from a file", () => {
  it("fits a large picture into 800 pixels and keeps it as WebP at 0.72", async () => {
    const { p, drawn } = page(2400, 1000);
    expect(await locationPhotoFromFile(file("image/jpeg"), p)).toBe("data:image/webp;base64,AAAA");
    expect(drawn).toEqual([{ width: 800, height: 333, quality: 0.72 }]);
  });

  it.each([
    ["a GIF", file("image/gif"), page(10, 10).p, "Only JPEG and PNG files are accepted."],
    ["a file over 6 MB", file("image/png", 6_291_457), page(10, 10).p, "Image must be under 6 MB."],
    ["a picture that does not load", file("image/png"), page(10, 10, { failLoad: true }).p, "Failed to load image."],
    ["no canvas", file("image/png"), page(10, 10, { noCanvas: true }).p, "Canvas unavailable"],
  ])("refuses %s with what to tell the writer", async (_, f, p, message) => {
    await expect(locationPhotoFromFile(f, p)).rejects.toThrow(message);
  });

  it("makes reference photos of the image files that work, skipping the rest", async () => {
    const { p } = page(100, 100);
    expect(await referencePhotosFromFiles([file("image/png"), file("text/plain"), file("image/gif"), file("image/jpeg")], p)).toHaveLength(
      2,
    );
  });
});
