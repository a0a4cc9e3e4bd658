import { describe, expect, it } from "vitest";
import { dragCrop, fitPhoto, wheelScale } from "./photoFraming";
import { photoFromFile, type PhotoPage } from "./photoFromFile";

describe("fitPhoto", () => {
  it.each([
    [3000, 1500, 700, 350],
    [1500, 3000, 350, 700],
    [400, 300, 400, 300],
    [700, 700, 700, 700],
    [5000, 3, 700, 1],
  ])("%i × %i is stored at %i × %i", (w, h, ew, eh) => {
    expect(fitPhoto(w, h)).toEqual({ width: ew, height: eh });
  });
});

describe("framing", () => {
  it.each<[string, number, number, { cropX: number; cropY: number }]>([
    ["a small move", 30, 40, { cropX: 10, cropY: 10 }],
    ["far to the left stops at −50", -5000, 0, { cropX: -50, cropY: 0 }],
    ["far down stops at 50", 0, 5000, { cropX: 0, cropY: 50 }],
  ])("a drag of %s", (_, dx, dy, expected) => {
    const out = dragCrop({ cropX: 0, cropY: 0 }, dx, dy, 300);
    expect(out.cropX).toBeCloseTo(expected.cropX);
    expect(out.cropY).toBeCloseTo(expected.cropY);
  });

  it.each([
    [1, 100, 0.7],
    [1, -100, 1.3],
    [0.3, 1000, 0.2],
    [2.9, -1000, 3],
  ])("scale %f after a wheel of %i is %f", (scale, delta, expected) => {
    expect(wheelScale(scale, delta)).toBeCloseTo(expected);
  });
});

describe("photoFromFile", () => {
  const page = (width: number, height: number, seen: unknown[]): PhotoPage => ({
    loadImage: async () => ({ width, height, source: {} as CanvasImageSource }),
    toJpeg: (_, w, h, q) => {
      seen.push([w, h, q]);
      return "data:image/jpeg;base64,AAAA";
    },
  });

  it("stores an image scaled to fit as a JPEG of quality 0.52", async () => {
    const seen: unknown[] = [];
    await expect(photoFromFile(new Blob(["x"], { type: "image/png" }), page(3000, 1500, seen))).resolves.toMatch(/^data:image\/jpeg/);
    expect(seen).toEqual([[700, 350, 0.52]]);
  });

  it.each([
    ["a text file", new Blob(["x"], { type: "text/plain" }), "type"],
    ["a file with no type", new Blob(["x"]), "type"],
  ])("refuses %s without reading it", async (_, file, message) => {
    const seen: unknown[] = [];
    await expect(photoFromFile(file, page(10, 10, seen))).rejects.toThrow(message);
    expect(seen).toEqual([]);
  });

  it("reports a picture that cannot be read", async () => {
    const broken: PhotoPage = { loadImage: () => Promise.reject(new Error("x")), toJpeg: () => "" };
    await expect(photoFromFile(new Blob(["x"], { type: "image/jpeg" }), broken)).rejects.toThrow("load");
  });
});
