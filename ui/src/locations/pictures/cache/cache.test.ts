import { describe, expect, it, vi } from "vitest";
import type { PictureLook } from "../index";
import {
  DID_NOT_DRAW,
  OWN_TOO_LARGE,
  OWN_UNREADABLE,
  PictureCache,
  byteSize,
  ownPicture,
  pictureKey,
  rasterFeature,
  type RasterPage,
} from ".";
import { slicedPause } from "./canvasReplay";
import type { ComposedForRaster } from "./composeAway";

const own = (n: number, over: Partial<PictureLook> = {}): PictureLook => ({
  v: 1,
  kind: "image",
  choices: { img: `data:image/png;base64,${"A".repeat(4 * n)}` },
  seed: 1,
  heightM: null,
  widthKm: null,
  turn: 30,
  tilt: 52,
  ...over,
});

/** A raster that answers with a data URL made from the SVG, so equal pictures give equal answers. */
const fakeRaster = vi.fn(async (svg: string) => ({
  src: `data:image/webp;base64,${btoa(svg).slice(-24)}${svg.length}`,
  box: { x: 10, y: 20, w: 300, h: 200 },
}));

describe("picture keys", () => {
  const peak: PictureLook = { v: 1, kind: "peak", choices: {}, seed: 1, heightM: null, widthKm: null, turn: 30, tilt: 52 };
  it.each([
    [undefined, "fill|"],
    [11.256739117184903, "11.256739117184903|"],
    [7800, "7800|"],
  ])("writes the span %s as %j before the look's text", (span, head) => {
    expect(pictureKey(peak, span)).toBe(
      `${head}{"v":1,"kind":"peak","choices":{},"seed":1,"heightM":null,"widthKm":null,"turn":30,"tilt":52}`,
    );
  });
});

describe("the picture cache", () => {
  it("shares one job between two requests and keeps the frame of the picture", async () => {
    const cache = new PictureCache(fakeRaster);
    const a = cache.for(own(1), 20);
    expect(cache.for(own(1), 20)).toBe(a);
    expect(cache.now(own(1), 20)).toBeUndefined();
    const pic = await a;
    expect(pic!.frame).toEqual({ span: 672, ox: 400, oy: 300, x: 10, y: 20, w: 300, h: 200 });
    expect(cache.now(own(1), 20)).toEqual(pic);
  });

  it("remembers a look that cannot be drawn as null", async () => {
    const failing = vi.fn(async () => Promise.reject(new Error(DID_NOT_DRAW)));
    const cache = new PictureCache(failing);
    expect(await cache.for(own(1))).toBeNull();
    expect(cache.now(own(1))).toBeNull();
    const unpainted = { ...own(1), kind: "volcano", choices: {} };
    expect(await cache.for(unpainted)).toBeNull();
    expect(cache.now(unpainted)).toBeNull();
    await cache.for(own(1));
    expect(failing).toHaveBeenCalledTimes(1);
  });

  it("answers from the index only for the exact text of its key", () => {
    const look = own(1);
    const frame = { span: 672, ox: 400, oy: 300, x: 1, y: 2, w: 3, h: 4 };
    const cache = new PictureCache(fakeRaster, undefined, { [pictureKey(look, 5)]: { file: "0123456789abcdef.webp", frame } });
    expect(cache.now(look, 5)).toEqual({ src: "/world-features/examples/0123456789abcdef.webp", frame });
    const { kind, v, ...rest } = look;
    expect(cache.now({ kind, v, ...rest } as PictureLook, 5)).toBeUndefined();
  });

  it("trims the least recently used pictures by count and by size, and draws a trimmed look the same again", async () => {
    const cache = new PictureCache(fakeRaster, { count: 3, chars: 1e9 });
    const first = await cache.for(own(1));
    for (const n of [2, 3]) await cache.for(own(n));
    cache.now(own(1));
    await cache.for(own(4));
    expect(cache.kept.count).toBe(3);
    expect(cache.now(own(2))).toBeUndefined();
    expect(cache.now(own(1))).toEqual(first);
    const small = new PictureCache(fakeRaster, { count: 100, chars: 1 });
    await small.for(own(5));
    const last = await small.for(own(6));
    expect(small.kept.count).toBe(1);
    expect(small.now(own(6))).toEqual(last);
    const again = new PictureCache(fakeRaster, { count: 1, chars: 1e9 });
    const before = await again.for(own(7));
    await again.for(own(8));
    expect(again.now(own(7))).toBeUndefined();
    expect(await again.for(own(7))).toEqual(before);
  });

  it("keeps a picture's small bitmap with it and counts its size", async () => {
    const small = { src: `data:image/webp;base64,${"S".repeat(60)}`, x: 10, y: 20, w: 300, h: 200, perUnit: 0.5 };
    const withSmall = vi.fn(async () => ({
      src: `data:image/webp;base64,${"B".repeat(77)}`,
      box: { x: 10, y: 20, w: 300, h: 200 },
      small,
    }));
    const cache = new PictureCache(withSmall, { count: 10, chars: 1e9 });
    expect((await cache.for(own(1)))!.small).toEqual(small);
    expect(cache.kept.chars).toBe(100 + small.src.length);
  });
});

describe("composing the next look ahead", () => {
  const composer = (fail = false) =>
    vi.fn(async (look: PictureLook): Promise<ComposedForRaster> => {
      if (fail) throw new Error("painters not loaded");
      return { pic: { svg: `<svg id="${look.seed}"/>` }, spanScale: 1, list: null } as unknown as ComposedForRaster;
    });

  it("composes a look once, whether it was asked for ahead or not, and nothing for a known one", async () => {
    const compose = composer();
    const cache = new PictureCache(fakeRaster, undefined, {}, compose);
    cache.ahead(own(1, { seed: 2 }), 20);
    cache.ahead(own(1, { seed: 2 }), 20);
    expect(compose).toHaveBeenCalledTimes(1);
    const drawn = await cache.for(own(1, { seed: 2 }), 20);
    expect(compose).toHaveBeenCalledTimes(1);
    expect(drawn).toEqual(cache.now(own(1, { seed: 2 }), 20));
    cache.ahead(own(1, { seed: 2 }), 20);
    expect(compose).toHaveBeenCalledTimes(1);
  });

  it("tries a look again when composing it ahead failed", async () => {
    const failing = composer(true);
    const cache = new PictureCache(fakeRaster, undefined, {}, failing);
    cache.ahead(own(1), 20);
    expect(await cache.for(own(1), 20)).toBeNull();
    expect(cache.now(own(1), 20)).toBeUndefined();
    await cache.for(own(1), 20);
    expect(failing).toHaveBeenCalledTimes(2);
  });
});

describe("the pause between slices after the drawing", () => {
  it("waits for a frame only once a slice's time has gone by since the last", async () => {
    let t = 0;
    let frames = 0;
    const pause = slicedPause({ now: () => t, pause: async () => void frames++ }, 24);
    for (const [advance, waited] of [
      [10, 0],
      [10, 0],
      [10, 1],
      [5, 1],
      [30, 2],
    ] as const) {
      t += advance;
      await pause();
      expect(frames).toBe(waited);
    }
  });
});

/**
 * Canvases whose pixels show only inside `shown` (x, y, w, h in canvas pixels), if anywhere; the
 * small bitmap's canvas, made second, shows everywhere.
 */
function rasterPage(over: Partial<RasterPage> = {}, shown: readonly [number, number, number, number] | null = [100, 50, 200, 100]) {
  const released: string[] = [];
  const made: [number, number][] = [];
  const canvases: { width: number; height: number }[] = [];
  const asked: unknown[] = [];
  const pixels = (area: readonly [number, number, number, number] | null) => (x: number, y: number, w: number, h: number) => {
    const data = new Uint8ClampedArray(w * h * 4);
    if (area) {
      const [sx, sy, sw, sh] = area;
      for (let j = Math.max(y, sy); j < Math.min(y + h, sy + sh); j++)
        for (let i = Math.max(x, sx); i < Math.min(x + w, sx + sw); i++)
          data.fill(255, ((j - y) * w + i - x) * 4, ((j - y) * w + i - x) * 4 + 4);
    }
    return { data };
  };
  const makeCanvas = (width: number, height: number) => {
    made.push([width, height]);
    const area = canvases.length === 0 ? shown : ([0, 0, width, height] as const);
    const canvas = {
      width,
      height,
      getContext: (_kind: string, settings?: unknown) => (asked.push(settings), { drawImage: () => undefined, getImageData: pixels(area) }),
      toDataURL: () => "data:image/png;base64,PNG",
    };
    canvases.push(canvas);
    return canvas as unknown as HTMLCanvasElement;
  };
  const replies = [
    { data: "WEBP", x: 20, y: 40, width: 160, height: 80 },
    { data: "SMALL", x: 5, y: 0, width: 95, height: 50 },
  ];
  const page: RasterPage = {
    objectUrl: () => "blob:1",
    release: (url) => released.push(url),
    loadImage: async () => ({}) as CanvasImageSource,
    makeCanvas,
    encode: vi.fn(async () => replies[Math.min(vi.mocked(page.encode).mock.calls.length - 1, 1)]!),
    desktop: true,
    pause: async () => undefined,
    now: () => 0,
    ...over,
  };
  return { page, released, canvases, made, asked };
}

describe("rastering a picture", () => {
  it("draws at twice the size, hands the shell only the visible part, and halves the box the shell crops within it", async () => {
    const { page, released, canvases, made, asked } = rasterPage();
    expect(await rasterFeature("<svg/>", 800, 500, undefined, page)).toEqual({
      src: "data:image/webp;base64,WEBP",
      box: { x: 60, y: 45, w: 80, h: 40 },
      // The kept 80 × 40 units at 1.25 pixels each, less the five columns the shell cropped at its left.
      small: { src: "data:image/webp;base64,SMALL", x: 64, y: 45, w: 76, h: 40, perUnit: 1.25 },
    });
    expect(made).toEqual([
      [1600, 1000],
      [100, 50],
    ]);
    // Their memory is let go at once.
    expect(canvases.map((c) => [c.width, c.height])).toEqual([
      [0, 0],
      [0, 0],
    ]);
    const sizes = vi.mocked(page.encode).mock.calls.map(([png, quality]) => {
      const bytes = Buffer.from(png.replace(/^data:image\/png;base64,/, ""), "base64");
      return [bytes.readUInt32BE(16), bytes.readUInt32BE(20), quality];
    });
    expect(sizes).toEqual([
      [200, 100, 82],
      [100, 50, 82],
    ]);
    expect(released).toEqual(["blob:1"]);
    // Both are kept in memory, where reading their pixels back never waits on the graphics card.
    expect(asked).toEqual([{ willReadFrequently: true }, { willReadFrequently: true }]);
  });

  it.each([
    ["the shell refuses it", async () => Promise.reject(new Error("no"))],
    ["the shell answers nothing", async () => ({ data: "", x: 0, y: 0, width: 0, height: 0 })],
  ])("keeps the picture without a small bitmap when %s", async (_name, second) => {
    const { page } = rasterPage();
    const first = { data: "WEBP", x: 20, y: 40, width: 160, height: 80 };
    page.encode = vi.fn().mockResolvedValueOnce(first).mockImplementationOnce(second);
    expect(await rasterFeature("<svg/>", 800, 500, undefined, page)).toEqual({
      src: "data:image/webp;base64,WEBP",
      box: { x: 60, y: 45, w: 80, h: 40 },
    });
  });

  it.each([
    ["the shell fails", { encode: async () => Promise.reject(new Error("no")) }, [100, 50, 200, 100] as const],
    ["off the desktop", { desktop: false }, [100, 50, 200, 100] as const],
    ["nothing shows", {}, null],
  ])("keeps the whole PNG when %s", async (_name, over, shown) => {
    const { page, released } = rasterPage(over, shown);
    expect(await rasterFeature("<svg/>", 800, 500, undefined, page)).toEqual({
      src: "data:image/png;base64,PNG",
      box: { x: 0, y: 0, w: 800, h: 500 },
    });
    expect(released).toEqual(["blob:1"]);
  });

  it("fails with its message when the SVG does not load, still releasing the URL", async () => {
    const { page, released } = rasterPage({ loadImage: async () => Promise.reject(new Error("x")) });
    await expect(rasterFeature("<svg/>", 800, 500, undefined, page)).rejects.toThrow(DID_NOT_DRAW);
    expect(released).toEqual(["blob:1"]);
  });
});

describe("the writer's own picture", () => {
  const file = (size: number) => ({ size }) as Blob;
  const page = (width: number, height: number, desktop = false) => {
    const canvas = {
      width: 0,
      height: 0,
      getContext: () => ({ drawImage: () => undefined }),
      toDataURL: (type: string) => (type === "image/webp" ? `data:image/webp;base64,${"A".repeat(4000)}` : "data:image/png;base64,P"),
    };
    return {
      canvas,
      page: {
        loadImage: async () => ({ width, height, source: {} as CanvasImageSource }),
        makeCanvas: (w: number, h: number) => Object.assign(canvas, { width: w, height: h }) as unknown as HTMLCanvasElement,
        encode: async () => Promise.reject(new Error("none")),
        desktop,
      },
    };
  };

  it("refuses a file over 20 MB and one that is not a picture", async () => {
    await expect(ownPicture(file(30 * 1024 * 1024), page(10, 10).page)).rejects.toThrow(OWN_TOO_LARGE);
    const broken = { ...page(10, 10).page, loadImage: async () => Promise.reject(new Error("x")) };
    await expect(ownPicture(file(100), broken)).rejects.toThrow(OWN_UNREADABLE);
  });

  it("keeps a 4000 × 3000 photograph at 512 × 384 with a note of its sizes, the web view's WebP standing when the shell fails", async () => {
    const { page: p, canvas } = page(4000, 3000, true);
    const out = await ownPicture(file(5 * 1024 * 1024 + 100000), p);
    expect([canvas.width, canvas.height]).toEqual([512, 384]);
    expect(out.src.startsWith("data:image/webp;base64,AAAA")).toBe(true);
    expect(out.note).toBe(
      `Your picture: 5.1 MB as added, ${byteSize(Math.round((3 * out.src.length) / 4))} as kept in the file (512 by 384).`,
    );
    expect(out.note).toContain("3 KB as kept");
  });

  it.each([
    [1048576, "1.0 MB"],
    [1048575, "1024 KB"],
    [1536, "2 KB"],
  ])("writes %s bytes as %s", (bytes, text) => {
    expect(byteSize(bytes)).toBe(text);
  });
});
