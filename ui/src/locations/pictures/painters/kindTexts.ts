// The kind facts and option texts the painters read: which category and
// group a kind is in, its default size and choices, and star colours. The
// kinds catalogue owns these tables; the painters keep only what they use.

import { KIND_LOOKS, type ChoiceValue } from "..";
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
  "rain",
  "snow",
  "blizzard",
  "whiteout",
  "sleethail",
  "freezing",
  "fog",
  "wind",
  "thunderstorm",
  "hurricane",
  "tornado",
  "sandstorm",
  "heatwave",
  "monsoon",
  "flood",
  "drought",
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
  savanna: { h: 0, w: 122 },
  rain: { h: 0, w: 24 },
  snow: { h: 0, w: 24 },
  blizzard: { h: 0, w: 24 },
  whiteout: { h: 0, w: 24 },
  sleethail: { h: 0, w: 24 },
  freezing: { h: 0, w: 24 },
  fog: { h: 0, w: 24 },
  wind: { h: 0, w: 24 },
  thunderstorm: { h: 0, w: 24 },
  hurricane: { h: 0, w: 200 },
  tornado: { h: 0, w: 0.152 },
  sandstorm: { h: 0, w: 100 },
  heatwave: { h: 0, w: 24 },
  monsoon: { h: 0, w: 24 },
  flood: { h: 0, w: 24 },
  drought: { h: 0, w: 24 },
  lighthouse: { h: 36, w: 0.1 },
};

const PAINTED_WITH_CHOICES = [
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
  "canyon",
  "gorge",
  "valley",
  "rift",
  "crater",
  "sinkhole",
  "seacave",
  "cave",
  "bigcave",
  "heath",
  "saltflat",
  "bamboo",
  "deadforest",
  "rockdesert",
  "grass",
  "tallgrass",
  "sand",
  "dunes",
  "farmland",
  "scrub",
  "forest",
  "pine",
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
  "savanna",
  "rain",
  "snow",
  "blizzard",
  "whiteout",
  "sleethail",
  "freezing",
  "fog",
  "wind",
  "thunderstorm",
  "hurricane",
  "tornado",
  "sandstorm",
  "heatwave",
  "monsoon",
  "flood",
  "drought",
  "lighthouse",
  "reddwarf",
  "sunlike",
  "binary",
  "whitestar",
  "bluegiant",
  "redgiant",
  "hypergiant",
];

/** The default choices of the kinds painted here: the kinds table's own, in record order. */
export const LOOK_DEFAULTS: Readonly<Record<string, Record<string, ChoiceValue>>> = Object.fromEntries(
  PAINTED_WITH_CHOICES.map((kind) => [kind, { ...(KIND_LOOKS[kind] ?? {}) }]),
);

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
