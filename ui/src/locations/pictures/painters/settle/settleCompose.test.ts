import { beforeAll, describe, expect, it } from "vitest";
import { newLook } from "../../../featureeditor/model/editorRules";
import { composeFeature } from "../../compose";
import { thumbnailSvg } from "../../cache/thumbnails";
import { registerPainters } from "../paintedKinds";

beforeAll(registerPainters);

const SIZE = { width: 400, height: 250 };
const city = (seed: number, choices: Record<string, string | number> = {}) => ({
  ...newLook("city"),
  seed,
  choices: { pop: 1000000, ...choices },
});

describe("settlements through the composer", () => {
  it("draws the look the composer is handed: its seed, its water and its people", () => {
    const plain = composeFeature(city(1), SIZE).svg;
    expect(composeFeature(city(1), SIZE).svg).toBe(plain);
    expect(composeFeature(city(2), SIZE).svg).not.toBe(plain);
    expect(plain).not.toContain("rgb(44,90,126)");
    expect(composeFeature(city(1, { water: "through" }), SIZE).svg).toContain("rgb(44,90,126)");
    expect(composeFeature(city(1, { pop: 20000 }), SIZE).svg).not.toBe(plain);
  });

  it("draws each kind's picker thumbnail from its thumbnail look", () => {
    for (const kind of ["village", "town", "city"]) {
      const svg = thumbnailSvg(kind)!;
      expect(svg).toMatch(/<polygon/);
      expect(svg).not.toMatch(/NaN|Infinity|undefined/);
    }
    expect(thumbnailSvg("village")).not.toBe(thumbnailSvg("town"));
  });
});
