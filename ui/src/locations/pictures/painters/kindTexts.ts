// The kind facts and option texts the painters read: which category and
// group a kind is in, its default size and choices, and star colours. The
// kinds catalogue owns these tables; the painters keep only what they use.

import type { ChoiceValue } from "..";
import type { Rgb } from "./painterTypes";

export const UP_KINDS = [
  "peak",
  "range",
  "volcano",
  "glacier",
  "dome",
  "mesa",
  "butte",
  "plateau",
  "escarp",
  "caldera",
  "spires",
  "karst",
  "stacks",
  "arch",
  "hills",
] as const;
export const DOWN_KINDS = ["canyon", "gorge", "valley", "rift", "crater", "sinkhole", "seacave", "cave", "bigcave"] as const;
export const CAVE_KINDS: ReadonlySet<string> = new Set(["seacave", "cave", "bigcave"]);
export const FIXED_SPAN: ReadonlySet<string> = new Set(["arch", "cave", "seacave", "bigcave"]);
export const WALLED: ReadonlySet<string> = new Set(["fjord", "loch"]);
export const BUILT_SCALES: ReadonlySet<string> = new Set(["lighthouse", "bridge", "wall", "stones", "fort"]);
export const SETTLEMENTS: ReadonlySet<string> = new Set(["village", "town", "city"]);

export const WATER_KINDS: ReadonlySet<string> = new Set([
  "stream",
  "river",
  "wideriver",
  "rapids",
  "waterfall",
  "ford",
  "lake",
  "loch",
  "frozen",
  "oasis",
  "geysers",
  "coast",
  "bay",
  "island",
  "archipelago",
  "strait",
  "fjord",
  "delta",
  "tidalflat",
  "reef",
  "sea",
  "ocean",
  "packice",
  "maelstrom",
]);

export const COVER_KINDS: ReadonlySet<string> = new Set([
  "grass",
  "tallgrass",
  "heath",
  "savanna",
  "sand",
  "dunes",
  "saltflat",
  "rockdesert",
  "farmland",
  "scrub",
  "forest",
  "pine",
  "bamboo",
  "deadforest",
  "jungle",
  "marsh",
  "bog",
  "swamp",
  "snowfield",
  "tundra",
  "polardesert",
  "scree",
  "badlands",
  "glacierice",
  "lava",
  "lavaflow",
  "ashplain",
]);

export const BUILT_KINDS: ReadonlySet<string> = new Set(["lighthouse"]);

const CUT: ReadonlySet<string> = new Set(DOWN_KINDS.filter((k) => !CAVE_KINDS.has(k)));
const LAND: ReadonlySet<string> = new Set([...UP_KINDS, ...DOWN_KINDS]);

export function isWater(kind: string): boolean {
  return WATER_KINDS.has(kind);
}
export function isCover(kind: string): boolean {
  return COVER_KINDS.has(kind);
}
export function isBuilt(kind: string): boolean {
  return BUILT_KINDS.has(kind) || SETTLEMENTS.has(kind);
}
export function isLand(kind: string): boolean {
  return LAND.has(kind);
}
/** A kind cut down into the ground (not a cave). */
export function isCut(kind: string): boolean {
  return CUT.has(kind);
}

/** Default height (m) and width (km) of the kinds painted here. */
export const KIND_SIZE: Readonly<Record<string, { h: number; w: number }>> = {
  peak: { h: 3000, w: 12 },
  range: { h: 2500, w: 40 },
  volcano: { h: 3000, w: 30 },
  glacier: { h: 3500, w: 15 },
  dome: { h: 1400, w: 6 },
  mesa: { h: 300, w: 5 },
  butte: { h: 300, w: 0.3 },
  plateau: { h: 900, w: 50 },
  escarp: { h: 400, w: 30 },
  caldera: { h: 610, w: 20 },
  spires: { h: 800, w: 4 },
  karst: { h: 300, w: 8 },
  stacks: { h: 60, w: 0.3 },
  arch: { h: 24, w: 0.088 },
  hills: { h: 250, w: 10 },
  canyon: { h: 1800, w: 16 },
  gorge: { h: 600, w: 1 },
  valley: { h: 900, w: 8 },
  rift: { h: 200, w: 2 },
  crater: { h: 170, w: 1.2 },
  sinkhole: { h: 100, w: 0.3 },
  seacave: { h: 20, w: 0.069 },
  cave: { h: 20, w: 1 },
  bigcave: { h: 200, w: 5 },
  heath: { h: 0, w: 7.3 },
  grass: { h: 0, w: 10 },
  saltflat: { h: 0, w: 12.3 },
  bamboo: { h: 0, w: 4 },
  deadforest: { h: 0, w: 45 },
  rockdesert: { h: 0, w: 172 },
  tallgrass: { h: 0, w: 8 },
  sand: { h: 0, w: 12 },
  dunes: { h: 0, w: 15 },
  farmland: { h: 0, w: 6 },
  scrub: { h: 0, w: 8 },
  forest: { h: 0, w: 10 },
  pine: { h: 0, w: 12 },
  jungle: { h: 0, w: 15 },
  marsh: { h: 0, w: 4 },
  bog: { h: 0, w: 5 },
  swamp: { h: 0, w: 6 },
  snowfield: { h: 0, w: 8 },
  tundra: { h: 0, w: 20 },
  polardesert: { h: 0, w: 67 },
  scree: { h: 0, w: 2 },
  badlands: { h: 0, w: 10 },
  glacierice: { h: 0, w: 3.5 },
  lava: { h: 0, w: 10 },
  lavaflow: { h: 0, w: 1 },
  ashplain: { h: 0, w: 10 },
  lighthouse: { h: 36, w: 0.1 },
};

const relief = (rock: string, wear: string, cover: string, strata: string, more: Record<string, ChoiceValue> = {}) => ({
  rock,
  wear,
  cover,
  strata,
  ...more,
});

/** The default choices of the kinds painted here, in record order. */
export const LOOK_DEFAULTS: Readonly<Record<string, Record<string, ChoiceValue>>> = {
  peak: relief("Granite", "Sharp", "Grassy", "None", { snow: 43, steep: 50 }),
  range: relief("Granite", "Sharp", "Grassy", "None", { snow: 51, steep: 50 }),
  volcano: relief("Volcanic", "Sharp", "Bare", "None", { crater: "Quiet", lava: "Glowing crater", snow: 0, steep: 50 }),
  glacier: relief("Granite", "Sharp", "Bare", "None", { snow: 78, steep: 50 }),
  dome: relief("Granite", "Worn", "Grassy", "None", { snow: 0, steep: 50 }),
  mesa: relief("Sandstone", "Sharp", "Bare", "Bold", { snow: 0, steep: 50 }),
  butte: relief("Sandstone", "Sharp", "Bare", "Bold", { snow: 0, steep: 50 }),
  plateau: relief("Sandstone", "Sharp", "Scrub", "Bold", { snow: 0, steep: 50 }),
  escarp: relief("Limestone", "Sharp", "Grassy", "Bold", { snow: 0, steep: 50 }),
  caldera: relief("Volcanic", "Sharp", "Grassy", "None", { floor: "Lake", snow: 0, steep: 50 }),
  spires: relief("Granite", "Sharp", "Bare", "None", { count: "Some", snow: 17, steep: 50 }),
  karst: relief("Limestone", "Sharp", "Wooded", "None", { count: "Some", snow: 0, steep: 50 }),
  stacks: relief("Sandstone", "Sharp", "Grassy", "None", { count: "Some", snow: 0, steep: 50 }),
  arch: relief("Sandstone", "Sharp", "Bare", "Faint", { snow: 0, steep: 50 }),
  hills: relief("Chalk", "Worn", "Grassy", "None", { count: "Some", snow: 0, steep: 50 }),
  canyon: relief("Sandstone", "Sharp", "Bare", "Bold", { floor: "River", steep: 50 }),
  gorge: relief("Limestone", "Sharp", "Grassy", "None", { floor: "River", steep: 50 }),
  valley: relief("Granite", "Worn", "Grassy", "None", { floor: "Grass", steep: 50, snow: 11 }),
  rift: relief("Basalt", "Sharp", "Grassy", "None", { steep: 50 }),
  crater: relief("Sandstone", "Sharp", "Bare", "None", { floor: "Dry", steep: 50 }),
  sinkhole: relief("Limestone", "Sharp", "Grassy", "None", { floor: "Dry", steep: 50 }),
  seacave: { rock: "Basalt", cover: "Grassy", strata: "None" },
  cave: { rock: "Limestone", cover: "Grassy", strata: "None" },
  bigcave: { rock: "Limestone", cover: "Wooded", strata: "None" },
  heath: { heather: "In bloom", mire: "A few", stones: "A few" },
  saltflat: { crust: "Dry polygons", rim: "Hills round it" },
  bamboo: { density: "Dense", path: "None", canes: "Green" },
  deadforest: { cause: "Fire", since: "Years on", fallen: "Some" },
  rockdesert: { rground: "Stony pavement", varnish: "Brown", stones: "A few" },
  grass: { growth: "Short grass", season: "Summer", density: "Dense", flowers: "None", bloom: "Mixed" },
  tallgrass: { growth: "Tall grass", season: "Summer", density: "Dense", flowers: "None", bloom: "Mixed" },
  sand: { sand: "Gold", stones: "None" },
  dunes: { sand: "Gold", crests: "Some" },
  farmland: { fields: "Squares", edges: "Hedges", season: "Green" },
  scrub: { density: "Dense", season: "Summer" },
  forest: { density: "Dense", age: "Mature", under: "None", season: "Summer", clear: "None" },
  pine: { density: "Dense", age: "Mature", under: "None", season: "Summer", clear: "None" },
  jungle: { density: "Dense", age: "Mature", under: "None", clear: "None" },
  marsh: { wet: "Pools", plants: "Reeds", season: "Summer", density: "Dense" },
  bog: { wet: "Pools", plants: "Moss", season: "Summer", density: "Dense" },
  swamp: { wet: "Pools", plants: "Dead trees", season: "Summer", density: "Dense" },
  snowfield: { surface: "Powder", rocks: "None" },
  tundra: { season: "Summer", pools: "None", stones: "A few" },
  polardesert: { pice: "Frozen lakes", pattern: "Polygons", stones: "A few" },
  scree: { rock: "Granite", size: "Mixed" },
  badlands: { rock: "Red", strata: "Bold" },
  glacierice: { crevasses: "Some", moraines: "Two" },
  lava: { age: "Fresh", steam: "A little" },
  lavaflow: { speed: "Fast", steam: "A little" },
  ashplain: { ash: "Grey", gullies: "Some", steam: "A little" },
  lighthouse: {},
  reddwarf: { spots: "None", flares: "None", glow: "Soft", planets: "None" },
  sunlike: { spots: "A few", flares: "None", glow: "Soft", planets: "None" },
  binary: { spots: "None", flares: "None", glow: "Soft", planets: "None" },
  whitestar: { spots: "None", flares: "None", glow: "Soft", planets: "None" },
  bluegiant: { spots: "None", flares: "None", glow: "Soft", planets: "None" },
  redgiant: { spots: "None", flares: "None", glow: "Soft", planets: "None" },
  hypergiant: { spots: "None", flares: "None", glow: "Soft", planets: "None" },
};

/** The option lists of the choices the painters here read. */
export const OPTIONS: Readonly<Record<string, readonly string[]>> = {
  rock: ["Granite", "Sandstone", "Limestone", "Chalk", "Basalt", "Volcanic", "Ice"],
  wear: ["Sharp", "Worn", "Crumbling"],
  cover: ["Bare", "Grassy", "Scrub", "Wooded"],
  strata: ["None", "Faint", "Bold"],
  crater: ["Quiet", "Smoking", "Lake"],
  lava: ["None", "Glowing crater", "Flowing down a flank"],
  floor: ["River", "Dry"],
  count: ["Few", "Some", "Many"],
  heather: ["In bloom", "Green", "Brown", "Winter"],
  mire: ["None", "A few", "Many"],
  stones: ["None", "A few", "Many"],
  spots: ["None", "A few", "Many"],
  flares: ["None", "Some"],
  glow: ["Soft", "Strong"],
  planets: ["None", "A few"],
  growth: ["Short grass", "Tall grass"],
  season: ["Normal", "High", "Flood", "Low"],
  density: ["Sparse", "Patchy", "Dense", "Unbroken"],
  flowers: ["None", "Scattered", "Carpet"],
  bloom: ["Mixed", "Red", "Yellow", "White", "Blue"],
  sand: ["Gold", "Red", "White", "Black"],
  crests: ["Few", "Some", "Many"],
  fields: ["Strips", "Squares", "Irregular"],
  edges: ["Hedges", "Walls", "Ditches", "None"],
  age: ["Young", "Mature", "Old growth"],
  under: ["None", "Ferns", "Thicket"],
  clear: ["None", "A few", "Many"],
  wet: ["None", "Pools", "Channels"],
  plants: ["Moss", "Reeds", "Sedge", "Trees", "Dead trees"],
  surface: ["Powder", "Crust", "Blue ice"],
  rocks: ["None", "A few", "Many"],
  pools: ["None", "A few", "Many"],
  pice: ["Frozen lakes", "Glacier edge", "None"],
  pattern: ["Polygons", "Plain"],
  size: ["Small", "Mixed", "Boulders"],
  crevasses: ["Few", "Some", "Many"],
  moraines: ["None", "One", "Two", "Three"],
  speed: ["Creeping", "Fast", "Channel", "Record"],
  steam: ["None", "A little", "Plenty"],
  ash: ["Grey", "Buff", "Pink"],
  gullies: ["Few", "Some", "Many"],
  crust: ["Dry polygons", "Mirror after rain", "Crust over mud"],
  rim: ["Open", "Hills round it"],
  rground: ["Bare rock", "Stony pavement"],
  varnish: ["Orange", "Brown", "Black"],
  path: ["None", "A path"],
  canes: ["Green", "Yellowing after flowering"],
  cause: ["Fire", "Salt water"],
  since: ["Fresh", "Years on", "Regrowing"],
  fallen: ["Few", "Some", "Many"],
};

/** The numeric slider choices (0 to 100, 50 when missing). */
export const SLIDERS: readonly string[] = ["snow", "steep"];

/** Star rows: radius in km and colour. */
export const STARS: Readonly<Record<string, { km: number; col: Rgb }>> = {
  reddwarf: { km: 214000, col: [255, 148, 96] },
  sunlike: { km: 1391000, col: [255, 222, 150] },
  binary: { km: 1697508, col: [255, 236, 196] },
  whitestar: { km: 2378000, col: [232, 240, 255] },
  bluegiant: { km: 103000000, col: [170, 200, 255] },
  redgiant: { km: 980000000, col: [255, 126, 72] },
  hypergiant: { km: 2991510000, col: [255, 108, 64] },
};

/** Option lists that replace the general list of a key for one kind. */
export const KIND_OPTIONS: Readonly<Record<string, Readonly<Record<string, readonly string[]>>>> = {
  caldera: { floor: ["Lake", "Dry", "Wooded"] },
  valley: { floor: ["Grass", "River", "Lake"] },
  crater: { floor: ["Dry", "Lake"] },
  sinkhole: { floor: ["Dry", "Water"] },
  lava: { age: ["Fresh", "Weathered", "Lichen"] },
  bamboo: { density: ["Sparse", "Dense", "Unbroken"] },
  marsh: { season: ["Spring", "Summer", "Autumn", "Winter"] },
  bog: { season: ["Spring", "Summer", "Autumn", "Winter"] },
  swamp: { season: ["Spring", "Summer", "Autumn", "Winter"] },
  grass: { season: ["Spring", "Summer", "Autumn", "Winter"] },
  tallgrass: { season: ["Spring", "Summer", "Autumn", "Winter"] },
  forest: { season: ["Spring", "Summer", "Autumn", "Winter"] },
  pine: { season: ["Spring", "Summer", "Autumn", "Winter"] },
  scrub: { season: ["Spring", "Summer", "Autumn", "Winter"] },
  farmland: { season: ["Ploughed", "Green", "Ripe", "Stubble"] },
  tundra: { season: ["Summer", "Autumn", "Winter"] },
  badlands: { rock: ["Red", "Grey", "Buff"] },
};
