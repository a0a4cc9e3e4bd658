import { XMLValidator } from "fast-xml-parser";
import { beforeAll, describe, expect, it } from "vitest";
import { VAR, isSpace, resetLook } from "..";
import { MESH_CACHE } from ".";
import { KIND_SIZE, STARS } from "./kindTexts";
import { FAMILIES, installLookDefaults, paintFeature, type TestLook } from "./testing/paintFeature";

beforeAll(installLookDefaults);

const KINDS = Object.values(FAMILIES).flat();

/** The three views: canonical; another seed, small and low; a third seed, turned, steep and large. */
function views(kind: string): TestLook[] {
  const star = STARS[kind];
  const size = KIND_SIZE[kind];
  const w = star ? star.km : (size?.w ?? (isSpace(kind) ? VAR(kind)!.w : 10));
  const h = size?.h || undefined;
  return [
    { kind },
    { kind, seed: 2, tilt: 20, widthKm: w / 4, ...(h ? { heightM: h / 4 } : {}) },
    { kind, seed: 7, turn: 200, tilt: 65, widthKm: w * 4, ...(h ? { heightM: h * 4 } : {}) },
  ];
}

describe.each(KINDS)("%s", (kind) => {
  it.each(views(kind).map((v, i) => [i, v] as const))("view %i is well-formed SVG, finite and the same when drawn again", (_i, look) => {
    resetLook();
    MESH_CACHE.clear();
    const svg = paintFeature(look, { width: 400, height: 250 });
    expect(XMLValidator.validate(svg)).toBe(true);
    expect(svg).not.toMatch(/NaN|Infinity|undefined/);
    if (isSpace(kind)) for (const [, id] of svg.matchAll(/ id="([^"]+)"/g)) expect(id!.startsWith("s")).toBe(true);
    // Every gradient, mask, clip and filter a picture names is defined in it.
    const ids = new Set([...svg.matchAll(/ id="([^"]+)"/g)].map((m) => m[1]));
    for (const [, ref] of svg.matchAll(/url\(#([^)]+)\)/g)) expect(ids.has(ref), ref).toBe(true);
    resetLook();
    MESH_CACHE.clear();
    expect(paintFeature(look, { width: 400, height: 250 })).toBe(svg);
  });
});
