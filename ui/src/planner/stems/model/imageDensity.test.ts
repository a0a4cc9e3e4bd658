import { describe, expect, it } from "vitest";
import encodeChunks from "png-chunks-encode";
import extractChunks from "png-chunks-extract";
import { jpegAt72Dpi, pngAt72Dpi, PIXELS_PER_METRE_72DPI } from "./imageDensity";

const ihdr = () => {
  const d = new Uint8Array(13);
  new DataView(d.buffer).setUint32(0, 1);
  new DataView(d.buffer).setUint32(4, 1);
  d[8] = 8;
  d[9] = 6;
  return { name: "IHDR", data: d };
};
const phys = (ppm: number) => {
  const d = new Uint8Array(9);
  new DataView(d.buffer).setUint32(0, ppm);
  new DataView(d.buffer).setUint32(4, ppm);
  d[8] = 1;
  return { name: "pHYs", data: d };
};
const chunk = (name: string) => ({ name, data: new Uint8Array([1, 2, 3]) });

describe("72 dpi in a PNG", () => {
  it.each([
    ["without a pHYs", [ihdr(), chunk("IDAT"), chunk("IEND")]],
    ["with one of another density", [ihdr(), phys(3780), chunk("IDAT"), chunk("IEND")]],
    ["with two, one after the data", [ihdr(), phys(3780), chunk("IDAT"), phys(100), chunk("IEND")]],
  ])("%s: exactly one pHYs of 2835 per metre, right after IHDR", (_, chunks) => {
    const out = extractChunks(pngAt72Dpi(encodeChunks(chunks)));
    expect(out.map((c) => c.name)).toEqual(["IHDR", "pHYs", "IDAT", "IEND"]);
    const v = new DataView(out[1].data.buffer, out[1].data.byteOffset);
    expect([v.getUint32(0), v.getUint32(4), out[1].data[8]]).toEqual([2835, 2835, 1]);
    expect(PIXELS_PER_METRE_72DPI).toBe(2835);
  });

  it("refuses bytes that are not a PNG", () => {
    expect(() => pngAt72Dpi(new Uint8Array([1, 2, 3, 4, 5, 6, 7, 8]))).toThrow();
  });
});

describe("72 dpi in a JPEG", () => {
  const jfif = [0xff, 0xd8, 0xff, 0xe0, 0, 16, 0x4a, 0x46, 0x49, 0x46, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0xff, 0xd9];
  const exifOnly = [0xff, 0xd8, 0xff, 0xe1, 0, 4, 0, 0, 0xff, 0xd9];
  const density = (b: Uint8Array) => [b[13], (b[14] << 8) | b[15], (b[16] << 8) | b[17]];

  it("sets the density of a JFIF header in place", () => {
    const out = jpegAt72Dpi(new Uint8Array(jfif));
    expect(out.length).toBe(jfif.length);
    expect(density(out)).toEqual([1, 72, 72]);
  });

  it("puts a JFIF header after the start marker of a JPEG without one", () => {
    const out = jpegAt72Dpi(new Uint8Array(exifOnly));
    expect([...out.subarray(0, 4)]).toEqual([0xff, 0xd8, 0xff, 0xe0]);
    expect(String.fromCharCode(...out.subarray(6, 11))).toBe("JFIF\u0000");
    expect(density(out)).toEqual([1, 72, 72]);
    expect([...out.subarray(20)]).toEqual(exifOnly.slice(2));
  });

  it("refuses bytes that are not a JPEG", () => {
    expect(() => jpegAt72Dpi(new Uint8Array([0x89, 0x50, 0x4e, 0x47]))).toThrow();
  });
});
