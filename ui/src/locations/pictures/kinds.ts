// Questions asked of the kinds table: a kind's row, its category, its size
// limits, its counts and field sliders, the picker's shelves and groups, and
// the default view. Loading this module fills the engine's `LOOK` table.

import { COUNTS, KNOBS, LOOK_OPTS, OPT, ROW_ON, ROW_ONLY } from "./choices";
import { KIND_LOOKS } from "./kindLooks";
import { KIND_RATES, type Rate } from "./kindTexts";
import { LOOK, state } from "./look";
import { VARIANTS, type VariantRow } from "./kindRows";

Object.assign(LOOK, KIND_LOOKS);

const BY_ID = new Map(VARIANTS.map((r) => [r.id, r]));

export const LY_KM = 9460700000000;
export const STAR_RANGE: readonly [number, number] = [20, 2991510000];
export const WORLD_RANGE: readonly [number, number] = [12, 306000];
const GALAXY_RANGE: readonly [number, number] = [1.89214e16, 6.7738612e18];

export function VAR(kind: unknown): VariantRow | undefined {
  return typeof kind === "string" ? BY_ID.get(kind) : undefined;
}

export type Category = "land" | "water" | "cover" | "built" | "space" | "any";

export function categoryOf(kind: unknown): Category | undefined {
  const row = VAR(kind);
  return row ? (row.cat ?? "land") : undefined;
}

export const isWater = (k: unknown): boolean => categoryOf(k) === "water";
export const isCover = (k: unknown): boolean => categoryOf(k) === "cover";
export const isBuilt = (k: unknown): boolean => categoryOf(k) === "built";
export const isGround = (k: unknown): boolean => isCover(k) || isBuilt(k);
export const isSpace = (k: unknown): boolean => categoryOf(k) === "space";
export const isRiver = (k: unknown): boolean => VAR(k)?.g === "river";
export const isCave = (k: unknown): boolean => VAR(k)?.cave === 1;
export const isCut = (k: unknown): boolean => VAR(k)?.g === "down" && !isCave(k);
export const isOpenSea = (k: unknown): boolean => k === "sea" || k === "ocean";
export const isSettle = (k: unknown): boolean => k === "village" || k === "town" || k === "city";
export const isBody = (k: unknown): boolean => VAR(k)?.g === "belts";
export const isGalaxy = (k: unknown): boolean => VAR(k)?.g === "galtypes" || VAR(k)?.g === "famous";
export const isWorld = (k: unknown): boolean => VAR(k)?.g === "worlds";
export const isStar = (k: unknown): boolean => VAR(k)?.star === 1;
export const isSolid = (k: unknown): boolean => VAR(k)?.solid === 1;
/** Weather kinds: the four weather groups. */
export const isWeather = (k: unknown): boolean => /^wx/.test(VAR(k)?.g ?? "");

/** Whether the editor shows the width in metres. */
export const widthInMetres = (k: unknown): boolean => VAR(k)?.wm === true || isRiver(k);

/** Drawn without a height control. */
export const isFlat = (k: unknown): boolean => isCover(k) || isSpace(k) || VAR(k)?.flat === true;

/** The width slider's limits in km. */
export function rangeOf(kind: unknown): readonly [number, number] {
  const row = VAR(kind);
  if (!row) return [0.1, 200];
  if (row.wr) return row.wr;
  if (row.cat === "space") {
    if (isGalaxy(kind) && kind !== "galgroup" && kind !== "galcluster") return GALAXY_RANGE;
    if (row.star === 1) return STAR_RANGE;
    if (row.g === "worlds") return WORLD_RANGE;
    return [row.w / 4, row.w * 4];
  }
  return widthInMetres(kind) ? [0.001, 5] : [0.1, 200];
}

/** The height slider's limits in metres. */
export function heightRangeOf(kind: unknown): readonly [number, number] {
  const row = VAR(kind);
  if (row?.hr) return row.hr;
  if (isWater(kind)) return [0.1, 9000];
  if (isBuilt(kind)) return [1, 9000];
  return [10, 9000];
}

/** The count of figures a look asks for: at least 1, whole. */
export function countOf(kind: string, choices: Readonly<Record<string, unknown>>): number {
  const c = choices.count;
  const given = typeof c === "number" && Number.isFinite(c) ? c : (COUNTS[kind]?.def ?? 1);
  return Math.max(1, Math.round(given));
}

/**
 * The hint of a control (a choice key, or "height") that another choice of the look switches off, or
 * null while it applies. A choice the look does not hold counts as its kind's default.
 */
export function rowSwitchedOff(kind: string, choices: Readonly<Record<string, unknown>>, key: string): string | null {
  const rule = Object.prototype.hasOwnProperty.call(ROW_ON, kind) ? ROW_ON[kind]![key] : undefined;
  if (!rule) return null;
  let on: boolean;
  if (rule.values === "more than one") on = countOf(kind, choices) > 1;
  else {
    const own = choices[rule.key];
    const v = typeof own === "string" ? own : KIND_LOOKS[kind]?.[rule.key];
    on = typeof v === "string" && rule.values.includes(v);
  }
  return on ? null : (ROW_ONLY[kind]?.[key] ?? null);
}

export function knobsOf(kind: unknown): readonly string[] {
  return (VAR(kind)?.knobs ?? []).filter((k) => Object.prototype.hasOwnProperty.call(KNOBS, k));
}

export interface FieldDefaults {
  density: number;
  rocks: number;
  dust: number;
  spread: number;
  seed: 1;
  host: number;
}

export function fieldDefaults(kind: unknown): FieldDefaults {
  const row = VAR(kind);
  const [density, rocks, dust, spread] = row?.fd ?? [50, 50, 50, 50];
  return { density, rocks, dust, spread, seed: 1, host: row?.host ? 1 : 0 };
}

/** The options of a text choice for a kind: its own list, else the general one. */
export function optionsOf(kind: string, key: string): readonly string[] {
  const own = Object.prototype.hasOwnProperty.call(LOOK_OPTS, kind) ? LOOK_OPTS[kind]![key] : undefined;
  return own ?? (Object.prototype.hasOwnProperty.call(OPT, key) ? OPT[key]!.options : []);
}

/** The walking-speed factors of a kind's ground; the grasses by the growth being drawn. */
export function ratesOf(kind: string): readonly Rate[] {
  if (kind === "grass" || kind === "tallgrass" || kind === "savanna") {
    const own = state.v === kind && state.lk && typeof state.lk.growth === "string" ? state.lk.growth : KIND_LOOKS[kind]?.growth;
    return [own === "Tall grass" ? KIND_RATES.tallGrass : KIND_RATES.shortGrass];
  }
  return KIND_RATES.byKind[kind] ?? [];
}

/** The famous galaxies' own view tilts. */
const GALAXY_TILT: Readonly<Record<string, number>> = {
  milkyway: 0,
  andromeda: 77,
  triangulum: 54,
  lmc: 35,
  smc: 0,
  whirlpool: 20,
  sombrero: 84,
  pinwheel: 18,
  centaurusa: 70,
  m82: 90,
  m87: 0,
  cartwheel: 41,
};

export function defaultTurn(kind: unknown): number {
  return VAR(kind)?.turn ?? 30;
}

export function defaultTilt(kind: unknown): number {
  if (typeof kind === "string" && Object.prototype.hasOwnProperty.call(GALAXY_TILT, kind)) return GALAXY_TILT[kind]!;
  return isGalaxy(kind) ? 20 : 52;
}

/** The tilt slider's limits in degrees. */
export function tiltRangeOf(kind: unknown): readonly [number, number] {
  if (isGalaxy(kind)) return [0, 90];
  return isSpace(kind) ? [0, 65] : [20, 65];
}

export interface PickerGroup {
  shelf: string;
  label: string;
  kinds: readonly string[];
}

const groupKinds = (cat: string, g: string): string[] => VARIANTS.filter((r) => (r.cat ?? "land") === cat && r.g === g).map((r) => r.id);

const LAND_SHELVES: ReadonlyArray<readonly [string, string, string, string] | readonly [string, string, readonly string[]]> = [
  ["Land", "Rising up", "land", "up"],
  ["Land", "Cutting down", "land", "down"],
  ["Land", "Open ground", "cover", "open"],
  ["Land", "Woods", "cover", "woods"],
  ["Land", "Wetlands", "cover", "wet"],
  ["Land", "Cold and rough", "cover", "cold"],
  ["Land", "Fire", "cover", "fire"],
  ["Water", "Rivers", "water", "river"],
  ["Water", "Lakes", "water", "body"],
  ["Water", "Wetlands", "cover", "wet"],
  ["Water", "Sea", "water", "coast"],
  ["Built", "Where people live", "built", "live"],
  ["Built", "On the way", "built", "way"],
  ["Danger", "Armies", "built", "army"],
  ["Danger", "Monsters", "built", "monster"],
  ["Danger", "Wild animals", "built", "wild"],
  ["Danger", "Strongholds", "built", "hold"],
  ["Danger", "On the road", "built", "road"],
  ["Danger", "Dangerous ground", ["fort", "battlefield", "lavaflow", "maelstrom", "packice", "tidalflat"]],
  ["Weather", "Rain and snow", "cover", "wxfall"],
  ["Weather", "Air", "cover", "wxair"],
  ["Weather", "Storms", "cover", "wxstorm"],
  ["Weather", "Seasons", "cover", "wxseason"],
];

const SPACE_GROUPS: ReadonlyArray<readonly [string, string]> = [
  ["small", "Small bodies"],
  ["belts", "Belts, rings and fields"],
  ["stars", "Stars"],
  ["remnants", "Remnants and extremes"],
  ["worlds", "Worlds"],
  ["clouds", "Clouds"],
  ["made", "Made things"],
  ["ships", "Ships and wrecks"],
  ["passages", "Gates and passages"],
  ["galtypes", "Galaxies"],
  ["famous", "Famous galaxies"],
];

/** A kind's second placements: inserted after a named kind of another group. */
function withSecondPlacements(cat: string, g: string, kinds: string[]): string[] {
  const out = [...kinds];
  for (const r of VARIANTS) {
    if (r.also !== g || r.alsoG !== cat) continue;
    const after = r.alsoAfter ? out.indexOf(r.alsoAfter) : -1;
    out.splice(after >= 0 ? after + 1 : out.length, 0, r.id);
  }
  return out;
}

function buildGroups(): PickerGroup[] {
  const out: PickerGroup[] = [];
  let shelf = "";
  const own = (name: string) => out.push({ shelf: name, label: "Your own", kinds: ["image"] });
  for (const row of LAND_SHELVES) {
    if (shelf !== "" && row[0] !== shelf) own(shelf);
    shelf = row[0];
    const kinds = row.length === 3 ? [...row[2]] : withSecondPlacements(row[2], row[3], groupKinds(row[2], row[3]));
    out.push({ shelf, label: row[1], kinds });
  }
  own(shelf);
  for (const [g, label] of SPACE_GROUPS) out.push({ shelf: "Space", label, kinds: groupKinds("space", g) });
  own("Space");
  return out;
}

/** Every shelf's groups in the picker's order; each shelf ends with "Your own". */
export const PICKER_GROUPS: readonly PickerGroup[] = buildGroups();

/** The shelves a world shows: only Space in a space world, every other shelf elsewhere. */
export function shelvesFor(space: boolean): string[] {
  const names = [...new Set(PICKER_GROUPS.map((g) => g.shelf))];
  return space ? ["Space"] : names.filter((s) => s !== "Space");
}

/** The shelf a kind is first found on. */
export function shelfOf(kind: string): string | undefined {
  if (kind === "image") return undefined;
  return PICKER_GROUPS.find((g) => g.kinds.includes(kind))?.shelf;
}
