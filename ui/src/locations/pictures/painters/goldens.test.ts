import { Resvg } from "@resvg/resvg-js";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { beforeAll, describe, expect, it } from "vitest";
import { resetLook } from "..";
import { MESH_CACHE } from ".";
import { installLookDefaults, paintFeature, type PaintOptions, type TestLook } from "./testing/paintFeature";

beforeAll(installLookDefaults);

// Set QM_UPDATE_GOLDENS=1 to write them anew; look at the pictures before committing.
const UPDATE = process.env.QM_UPDATE_GOLDENS === "1";
const THUMB: PaintOptions = { width: 400, height: 250, fine: false };
const FULL: PaintOptions = { width: 400, height: 250, fine: true };

const GOLDENS: readonly (readonly [name: string, look: TestLook, options: PaintOptions])[] = [
  ["peak-1", { kind: "peak" }, THUMB],
  ["peak-2", { kind: "peak", seed: 2 }, THUMB],
  ["range-1", { kind: "range", choices: { rock: "Basalt" } }, THUMB],
  ["canyon-2", { kind: "canyon", seed: 2, choices: { floor: "Dry" } }, THUMB],
  ["heath-1", { kind: "heath" }, THUMB],
  ["heath-2", { kind: "heath", seed: 2, choices: { heather: "Winter", mire: "Many" } }, THUMB],
  ["forest-1", { kind: "forest", choices: { clear: "A few", season: "Autumn" } }, THUMB],
  ["farmland-2", { kind: "farmland", seed: 2, choices: { fields: "Strips", season: "Ripe" } }, THUMB],
  ["marsh-2", { kind: "marsh", seed: 2, choices: { wet: "Channels" } }, THUMB],
  ["saltflat-1", { kind: "saltflat" }, THUMB],
  ["rockdesert-2", { kind: "rockdesert", seed: 2, widthKm: 20, choices: { rground: "Bare rock", varnish: "Orange" } }, THUMB],
  ["lighthouse-1", { kind: "lighthouse" }, THUMB],
  ["lighthouse-2", { kind: "lighthouse", seed: 2, turn: 120, heightM: 60 }, THUMB],
  ["sunlike-1", { kind: "sunlike" }, FULL],
  ["sunlike-2", { kind: "sunlike", seed: 2, choices: { spots: "Many", flares: "Some", planets: "A few" } }, FULL],
  ["hypergiant-1", { kind: "hypergiant" }, FULL],
  ["binary-2", { kind: "binary", seed: 2, choices: { glow: "Strong" } }, FULL],
  ["savanna-1", { kind: "savanna", widthKm: 20, choices: { baobab: "A few", herds: "A few" } }, THUMB],
  ["rain-2", { kind: "rain", seed: 2, choices: { wxrain: "Heavy", wxfall: "Showers", wxunder: "Farmland" } }, THUMB],
  ["tornado-1", { kind: "tornado" }, THUMB],
  ["glacierice-1", { kind: "glacierice" }, THUMB],
  ["lavaflow-2", { kind: "lavaflow", seed: 2, choices: { speed: "Record", steam: "Plenty" } }, THUMB],
  ["gasgiant-1", { kind: "gasgiant", choices: { moons: "Three" } }, FULL],
  ["planet-2", { kind: "planet", seed: 2, choices: { wsurf: "Desert", caps: "Poles", prings: "Bright", moons: "One" } }, FULL],
  ["spiral-1", { kind: "spiral" }, FULL],
  ["nebula-2", { kind: "nebula", seed: 2, choices: { nshape: "Pillars" } }, FULL],
  ["comet-1", { kind: "comet" }, FULL],
  ["starship-2", { kind: "starship", seed: 2, choices: { count: 7, fleetform: "Wedge", sdrive: "Burning" } }, FULL],
];

const file = (name: string) => fileURLToPath(new URL(`./goldens/${name}.svg`, import.meta.url));

describe.each(GOLDENS)("the golden %s", (name, look, options) => {
  it("is drawn again character for character", () => {
    resetLook();
    MESH_CACHE.clear();
    const svg = paintFeature(look, options);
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
