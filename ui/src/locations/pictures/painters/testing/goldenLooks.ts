// The looks drawn as golden pictures, a few per family at seeds 1 and 2:
// compared character for character in the painters' tests and, drawn
// inside the application's window, by the end-to-end check.

import { resetLook } from "../..";
import { MESH_CACHE } from "..";
import { installLookDefaults, paintFeature, type PaintOptions, type TestLook } from "./paintFeature";

const THUMB: PaintOptions = { width: 400, height: 250, fine: false };
const FULL: PaintOptions = { width: 400, height: 250, fine: true };

export const GOLDENS: readonly (readonly [name: string, look: TestLook, options: PaintOptions])[] = [
  ["peak-1", { kind: "peak" }, THUMB],
  ["peak-2", { kind: "peak", seed: 2 }, THUMB],
  ["range-1", { kind: "range", choices: { rock: "Basalt" } }, THUMB],
  ["canyon-2", { kind: "canyon", seed: 2, choices: { floor: "Dry" } }, THUMB],
  ["heath-1", { kind: "heath" }, THUMB],
  ["heath-2", { kind: "heath", seed: 2, choices: { heather: "Winter", mire: "Many" } }, THUMB],
  ["forest-1", { kind: "forest", choices: { clear: "A few", season: "Autumn" } }, THUMB],
  ["tallgrass-2", { kind: "tallgrass", seed: 2, choices: { growth: "Tall grass", flowers: "Scattered" } }, THUMB],
  ["scree-1", { kind: "scree" }, THUMB],
  ["farmland-2", { kind: "farmland", seed: 2, choices: { fields: "Strips", season: "Ripe" } }, THUMB],
  ["marsh-2", { kind: "marsh", seed: 2, choices: { wet: "Channels" } }, THUMB],
  ["saltflat-1", { kind: "saltflat" }, THUMB],
  ["rockdesert-2", { kind: "rockdesert", seed: 2, widthKm: 20, choices: { rground: "Bare rock", varnish: "Orange" } }, THUMB],
  ["volcano-2", { kind: "volcano", seed: 2, choices: { lava: "Flowing down a flank" } }, FULL],
  ["river-1", { kind: "river", choices: { islands: "A few" } }, FULL],
  ["rapids-2", { kind: "rapids", seed: 2 }, THUMB],
  ["waterfall-1", { kind: "waterfall", turn: 250, choices: { form: "Horseshoe" } }, THUMB],
  ["lake-2", { kind: "lake", seed: 2, choices: { outline: "Ragged", islands: "A few" } }, THUMB],
  ["frozen-1", { kind: "frozen" }, THUMB],
  ["coast-1", { kind: "coast", choices: { islands: "A few" } }, THUMB],
  ["archipelago-1", { kind: "archipelago" }, THUMB],
  ["fjord-1", { kind: "fjord", turn: 200 }, THUMB],
  ["delta-2", { kind: "delta", seed: 2, choices: { dchans: "Many" } }, THUMB],
  ["sea-1", { kind: "sea" }, THUMB],
  ["packice-2", { kind: "packice", seed: 2, choices: { pack: "Open" } }, THUMB],
  ["lighthouse-1", { kind: "lighthouse" }, THUMB],
  ["lighthouse-2", { kind: "lighthouse", seed: 2, turn: 120, heightM: 60 }, THUMB],
  ["castle-1", { kind: "castle" }, THUMB],
  ["fort-2", { kind: "fort", seed: 2, choices: { ftype: "Hillfort" } }, THUMB],
  ["stones-1", { kind: "stones" }, THUMB],
  ["plague-2", { kind: "plague", seed: 2, choices: { village: "Town", marks: "Unmarked", cordon: "Wall" } }, THUMB],
  ["darkfortress-2", { kind: "darkfortress", seed: 2, choices: { site: "Crag", sky: "Storm", lights: "Lit" } }, THUMB],
  ["army-1", { kind: "army" }, THUMB],
  ["army-2", { kind: "army", seed: 2, choices: { formation: "Camp", era: "Medieval", banner: "Blue" } }, THUMB],
  ["dragon-1", { kind: "dragon" }, THUMB],
  ["wolves-2", { kind: "wolves", seed: 2, choices: { season: "Winter", coat: "Black" } }, THUMB],
  ["raiders-2", { kind: "raiders", seed: 2, choices: { count: 3, sails: "Oars" } }, THUMB],
  ["sunlike-1", { kind: "sunlike" }, FULL],
  ["sunlike-2", { kind: "sunlike", seed: 2, choices: { spots: "Many", flares: "Some", planets: "A few" } }, FULL],
  ["hypergiant-1", { kind: "hypergiant" }, FULL],
  ["binary-2", { kind: "binary", seed: 2, choices: { glow: "Strong" } }, FULL],
  ["village-1", { kind: "village", choices: { layout: "green", era: "medieval", pop: 600 } }, FULL],
  ["town-2", { kind: "town", seed: 2, choices: { layout: "bridge", era: "medieval", walls: "stone" } }, THUMB],
  ["city-1", { kind: "city" }, THUMB],
  ["city-2", { kind: "city", seed: 2, choices: { layout: "canal", founded: "medieval", era: "industrial", pop: 300000 } }, THUMB],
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
  ["dust-1", { kind: "dust" }, FULL],
  ["sparse-2", { kind: "sparse", seed: 2 }, THUMB],
  ["gmc-1", { kind: "gmc" }, FULL],
  ["starship-2", { kind: "starship", seed: 2, choices: { count: 7, fleetform: "Wedge", sdrive: "Burning" } }, FULL],
];

/** A golden look painted from a clean engine: no look or mesh left over from the one before. */
export function paintGolden(look: TestLook, options: PaintOptions): string {
  resetLook();
  MESH_CACHE.clear();
  return paintFeature(look, options);
}

/** Every golden by name, painted in order; the end-to-end check runs this inside the application's window. */
export function paintGoldens(): [name: string, svg: string][] {
  installLookDefaults();
  return GOLDENS.map(([name, look, options]) => [name, paintGolden(look, options)]);
}
