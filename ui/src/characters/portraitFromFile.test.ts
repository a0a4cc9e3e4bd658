import { describe, expect, it, vi } from "vitest";
import { MAX_PORTRAIT_BYTES, PORTRAIT_TOO_LARGE, portraitFromFile, type PortraitPage } from "./portraitFromFile";

function page(width: number, height: number, ctx: unknown = { drawImage: vi.fn() }) {
  const made: { width: number; height: number }[] = [];
  const p: PortraitPage = {
    loadImage: async () => ({ width, height, source: {} as CanvasImageSource }),
    makeCanvas: (w, h) => {
      made.push({ width: w, height: h });
      return { getContext: () => ctx } as unknown as HTMLCanvasElement;
    },
    toWebp: async (_c, q) => `webp@${q}`,
  };
  return { p, made };
}

const file = (size: number) => ({ size }) as Blob;

describe("portraitFromFile", () => {
  it.each([
    ["a file of exactly 6 MB is taken", MAX_PORTRAIT_BYTES, "webp@0.75"],
    ["one byte more is refused", MAX_PORTRAIT_BYTES + 1, PORTRAIT_TOO_LARGE],
  ])("%s", async (_label, size, expected) => {
    const { p } = page(100, 100);
    await expect(portraitFromFile(file(size), p).catch((e: Error) => e.message)).resolves.toBe(expected);
  });

  it.each([
    [2048, 1024, { width: 512, height: 256 }],
    [300, 900, { width: 171, height: 512 }],
    [200, 100, { width: 200, height: 100 }],
  ])("fits %i × %i into 512 without enlarging", async (w, h, size) => {
    const { p, made } = page(w, h);
    await portraitFromFile(file(10), p);
    expect(made).toEqual([size]);
  });

  it("fails with load for a file that is no picture and canvas without a drawing context", async () => {
    const { p } = page(10, 10, null);
    await expect(portraitFromFile(file(10), { ...p, loadImage: () => Promise.reject(new Error("x")) })).rejects.toThrow("load");
    await expect(portraitFromFile(file(10), p)).rejects.toThrow("canvas");
  });
});
