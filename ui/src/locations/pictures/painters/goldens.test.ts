import { Resvg } from "@resvg/resvg-js";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { beforeAll, describe, expect, it } from "vitest";
import { GOLDENS, paintGolden } from "./testing/goldenLooks";
import { installLookDefaults } from "./testing/paintFeature";

beforeAll(installLookDefaults);

// Set QM_UPDATE_GOLDENS=1 to write them anew; look at the pictures before committing.
const UPDATE = process.env.QM_UPDATE_GOLDENS === "1";

const file = (name: string) => fileURLToPath(new URL(`./goldens/${name}.svg`, import.meta.url));

describe.each(GOLDENS)("the golden %s", (name, look, options) => {
  it("is drawn again character for character", () => {
    const svg = paintGolden(look, options);
    if (UPDATE || !existsSync(file(name))) writeFileSync(file(name), svg);
    expect(svg === readFileSync(file(name), "utf8")).toBe(true);
  });

  it("renders in a second renderer with visible pixels inside the frame", () => {
    const png = new Resvg(readFileSync(file(name), "utf8"), { background: "rgba(0,0,0,0)" }).render();
    expect(png.width).toBe(400);
    // `pixels` copies the whole image on every read.
    const pixels = png.pixels;
    let seen = 0;
    for (let i = 3; i < pixels.length; i += 4) if (pixels[i]! > 32) seen++;
    // At least a few percent of the frame is painted.
    expect(seen / (png.width * png.height)).toBeGreaterThan(0.02);
  });
});
