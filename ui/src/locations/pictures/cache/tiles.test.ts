import { createHash } from "node:crypto";
import { existsSync, readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { beforeAll, describe, expect, it } from "vitest";
import { VARIANTS } from "../index";
import { registerPainters } from "../painters/paintedKinds";
import { PICTURE_INDEX, TILE_LIST, thumbnailSvg, tileSrc } from ".";
import tileSources from "./tileSources.json";

// The shipped pictures are made by hand with scripts/world-feature-pictures.mjs;
// these checks fail when they no longer match the painters or their modules.
const REGENERATE = "run scripts/world-feature-pictures.mjs again and commit its output";
const PUBLIC = fileURLToPath(new URL("../../../../public/world-features/", import.meta.url));

const sha16 = (files: readonly Buffer[]) => {
  const h = createHash("sha256");
  for (const f of files) h.update(f);
  return h.digest("hex").slice(0, 16);
};

/** The canvas size and alpha flag of a WebP file's extended header, or null when it has none. */
function webpCanvas(bytes: Buffer): { width: number; height: number; alpha: boolean } | null {
  if (bytes.toString("ascii", 0, 4) !== "RIFF" || bytes.toString("ascii", 8, 12) !== "WEBP") return null;
  if (bytes.toString("ascii", 12, 16) !== "VP8X") return null;
  return { width: 1 + bytes.readUIntLE(24, 3), height: 1 + bytes.readUIntLE(27, 3), alpha: (bytes[20]! & 0x10) !== 0 };
}

const tileFile = (kind: string) => `${PUBLIC}tiles/${kind}.webp`;

describe("the picker's shipped tiles", () => {
  beforeAll(registerPainters);
  const kinds = VARIANTS.map((r) => r.id).filter((k) => k !== "image");

  it("lists every kind but the writer's own picture, in alphabetical order", () => {
    expect(TILE_LIST.kinds).toEqual([...kinds].sort());
  });

  it("has a transparent 324 × 200 WebP for every listed kind, and the list's fingerprint is over those files", () => {
    const missing = TILE_LIST.kinds.filter((k) => !existsSync(tileFile(k)));
    expect(missing, REGENERATE).toEqual([]);
    const files = TILE_LIST.kinds.map((k) => readFileSync(tileFile(k)));
    const wrong = TILE_LIST.kinds.filter((_, i) => {
      const c = webpCanvas(files[i]!);
      return !c || c.width !== 324 || c.height !== 200 || !c.alpha;
    });
    expect(wrong).toEqual([]);
    expect(sha16(files), REGENERATE).toBe(TILE_LIST.fingerprint);
  });

  it("draws faded faces without strokes, so no seams show round a thumbnail's rim", () => {
    const seamed = kinds.filter((k) => /<polygon\b[^>]*\sopacity="0\.\d+"[^>]*\sstroke=/.test(thumbnailSvg(k) ?? ""));
    expect(seamed).toEqual([]);
  });

  it("was drawn from what the painters draw today", () => {
    const recorded = tileSources as Record<string, string>;
    const stale = [...TILE_LIST.kinds].filter((k) => recorded[k] !== sha16([Buffer.from(thumbnailSvg(k) ?? "")]));
    expect(stale, REGENERATE).toEqual([]);
  });

  it.each([
    ["peak", `/world-features/tiles/peak.webp?v=${TILE_LIST.fingerprint}`],
    ["city", `/world-features/tiles/city.webp?v=${TILE_LIST.fingerprint}`],
    ["image", null],
    ["no-such-kind", null],
  ])("shows %s from %s", (kind, src) => {
    expect(tileSrc(kind)).toBe(src);
  });
});

describe("the shipped picture index", () => {
  const entries = Object.values(PICTURE_INDEX.pictures);

  it("names each picture by its contents and keeps the fingerprint over all of them", () => {
    const files = entries.map((e) => readFileSync(`${PUBLIC}examples/${e.file}`));
    expect(entries.map((e) => e.file)).toEqual(files.map((f) => `${sha16([f])}.webp`));
    expect(sha16(files), REGENERATE).toBe(PICTURE_INDEX.fingerprint);
  });

  it("holds bitmaps of twice each frame's visible size", () => {
    for (const e of entries) {
      const c = webpCanvas(readFileSync(`${PUBLIC}examples/${e.file}`));
      expect(c && [c.width, c.height], e.file).toEqual([2 * e.frame.w, 2 * e.frame.h]);
    }
  });
});
