// How big settlements, armies, hordes and giants are from their looks, with
// the fact lines the editor shows under them. The numbers are the real ones;
// the pictures draw them larger where they would not read.

import { ARMY_DEFAULT } from "./choices";
import { engineLog10, enginePow } from "./engineMath";
import { ARMY_CAMP_SOURCE, ARMY_COLUMN_SOURCE, ARMY_SOURCE, ERA_SOURCE, USUAL_SOURCE } from "./kindTexts";
import { ERAS, ERA_IDX, USUAL, eraOf, type SettlementKind, type SettlementLook } from "./settlements";

const grouped = new Intl.NumberFormat("en-GB", { maximumFractionDigits: 0 });
const oneDecimal = new Intl.NumberFormat("en-GB", { minimumFractionDigits: 1, maximumFractionDigits: 1 });
const whole = (n: number) => grouped.format(Math.round(n));

/** Metres with one decimal below 1 km, else km with one decimal. */
export function lengthText(m: number): string {
  return m < 1000 ? `${oneDecimal.format(m)} m` : `${oneDecimal.format(m / 1000)} km`;
}

export interface SettlementSize {
  households: number;
  hectares: number;
  /** Radius in metres. */
  R: number;
  tiles: number;
}

const TILE_STEPS: ReadonlyArray<readonly [number, number]> = [
  [100, 1],
  [300, 2],
  [1000, 3],
  [3000, 5],
  [10000, 7],
  [30000, 10],
  [100000, 13],
  [300000, 19],
  [1000000, 25],
  [3000000, 31],
];

/** Medieval and early cities grew denser than the era's figure: the area follows a power law of the people. */
const grewByPowerLaw = (kind: SettlementKind, era: string) => kind === "city" && (era === "medieval" || era === "early");

export function settlementSize(kind: SettlementKind, look: SettlementLook): SettlementSize {
  const era = eraOf(look.era);
  const households = Math.round(look.pop / era.household);
  const hectares = grewByPowerLaw(kind, era.id) ? 0.119 * enginePow(look.pop, 0.714) : look.pop / era.density;
  const spreadBy = kind !== "village" ? 1 : look.layout === "dispersed" ? 12 : look.layout === "strip" ? 6 : 3.5;
  const R = Math.sqrt((10000 * hectares * spreadBy) / Math.PI);
  const tiles = TILE_STEPS.find(([below]) => look.pop < below)?.[1] ?? 37;
  return { households, hectares, R, tiles };
}

/** The settlement's width in km as the look stores it. */
export function settlementWidthKm(kind: SettlementKind, look: SettlementLook): number {
  return Math.max(0.01, (2 * settlementSize(kind, look).R) / 1000);
}

export interface FactLine {
  text: string;
  warn?: true;
}

export function settlementFacts(kind: SettlementKind, look: SettlementLook): FactLine[] {
  const era = eraOf(look.era);
  const size = settlementSize(kind, look);
  const lines: FactLine[] = [];
  const eraName = era.name.toLowerCase();
  lines.push({ text: `${whole(look.pop)} people, ${whole(size.households)} households (${era.household} to a household, ${eraName})` });
  const alt = grewByPowerLaw(kind, era.id)
    ? ` (at 100 to 120 people a hectare: ${whole(look.pop / 120)} to ${whole(look.pop / 100)} hectares)`
    : "";
  lines.push({ text: `Built-up area about ${whole(size.hectares)} hectares ${ERA_SOURCE[era.id] ?? ""}${alt}`.trim() });
  const across = 2 * size.R;
  const acrossText = across < 1000 ? `${whole(across)} m` : `${oneDecimal.format(across / 1000)} km`;
  const villageNote = kind === "village" ? ": farms and yards spread a village wider than its houses (the app's own rule)" : "";
  lines.push({ text: `About ${acrossText} across${villageNote}.` });
  const [low, high] = USUAL[kind][era.id] ?? USUAL[kind].medieval!;
  const beyond = look.pop < low || look.pop > high;
  lines.push({
    text: `Usual for a ${eraName} ${kind}: ${whole(low)} to ${whole(high)} people${beyond ? " (this is beyond the usual range)" : ""}. ${USUAL_SOURCE[kind]}`,
    ...(beyond ? { warn: true as const } : {}),
  });
  if (kind === "city" && (ERA_IDX[era.id] ?? 0) >= 4)
    lines.push({
      text:
        look.towers === "none"
          ? "No towers: a low-rise city."
          : `Towers ${look.towers === "beside" ? "beside the old core" : "at the centre"}.`,
    });
  const from = ERA_IDX[look.founded] ?? 1;
  const to = ERA_IDX[era.id] ?? 1;
  if (to > from)
    lines.push({
      text: `Grew through: ${ERAS.slice(from, to + 1)
        .map((e) => e.name.toLowerCase())
        .join(", then ")}.`,
    });
  lines.push({
    text: `Drawn as ${size.tiles} district ${size.tiles === 1 ? "tile" : "tiles"}: a picture of the place, growing with the people. The numbers above are the real ones.`,
  });
  if (era.id === "future") lines.push({ text: "The future's density is the app's own assumption.", warn: true });
  return lines;
}

interface EraSpacing {
  front: number;
  rank: number;
  kmh: number;
}

const ERA_SPACING: Readonly<Record<string, EraSpacing>> = {
  Ancient: { front: 0.89, rank: 1.78, kmh: 5.9 },
  Medieval: { front: 0.91, rank: 0.91, kmh: 4 },
  "Pike and shot": { front: 0.91, rank: 0.91, kmh: 4 },
  Napoleonic: { front: 0.56, rank: 0.76, kmh: 4 },
  Modern: { front: 10, rank: 10, kmh: 4 },
  Future: { front: 10, rank: 10, kmh: 4 },
};

export interface ArmyLayout {
  form: string;
  n: number;
  files: number;
  ranks: number;
  /** Metres. */
  front: number;
  depth: number;
  width: number;
  /** Figures drawn across and deep (0 × 0 in a camp). */
  figures: readonly [number, number];
  kmh: number;
  era: string;
}

const numChoice = (v: unknown, fallback: number) =>
  typeof v === "number" && Number.isFinite(v)
    ? v
    : typeof v === "string" && v.trim() !== "" && Number.isFinite(Number(v))
      ? Number(v)
      : fallback;

export function armyLayout(choices: Readonly<Record<string, unknown>>): ArmyLayout {
  const n = Math.max(1, Math.round(numChoice(choices.fighters, ARMY_DEFAULT)));
  const era = typeof choices.era === "string" && ERA_SPACING[choices.era] ? choices.era : "Ancient";
  const sp = ERA_SPACING[era]!;
  const form = typeof choices.formation === "string" ? choices.formation : "Battle line";
  const t = engineLog10(Math.max(10, n));
  if (form === "Column") {
    const files = Math.max(1, Math.round(numChoice(choices.abreast, 2)));
    const ranks = Math.ceil(n / files);
    const depth = ranks * 2;
    return {
      form,
      n,
      files,
      ranks,
      front: 2 * sp.front,
      depth,
      width: depth,
      figures: [Math.min(files, 6), Math.min(ranks, Math.round(10 * t - 2))],
      kmh: sp.kmh,
      era,
    };
  }
  if (form === "Camp") {
    const side = Math.sqrt(19 * n);
    return { form, n, files: 0, ranks: 0, front: side, depth: side, width: side, figures: [0, 0], kmh: sp.kmh, era };
  }
  if (form === "Block") {
    const files = Math.ceil(Math.sqrt(n));
    const front = files * sp.front;
    const depth = files * sp.rank;
    const shown = Math.min(files, Math.round(3 * t + 2));
    return { form, n, files, ranks: files, front, depth, width: Math.max(front, depth), figures: [shown, shown], kmh: sp.kmh, era };
  }
  const ranks = Math.max(1, Math.round(numChoice(choices.ranks, 6)));
  const files = Math.ceil(n / ranks);
  const front = files * sp.front;
  return {
    form: "Battle line",
    n,
    files,
    ranks,
    front,
    depth: ranks * sp.rank,
    width: front,
    figures: [Math.min(files, Math.round(6 * t + 2)), Math.min(ranks, 16)],
    kmh: sp.kmh,
    era,
  };
}

export function armyFacts(a: ArmyLayout): string[] {
  const lines: string[] = [];
  if (a.form === "Camp") {
    lines.push(`${whole(a.n)} in a marching camp about ${lengthText(a.width)} square`, ARMY_CAMP_SOURCE);
    return lines;
  }
  if (a.form === "Column")
    lines.push(`${whole(a.n)} on the march ${a.files} abreast: a column about ${lengthText(a.depth)} long`, ARMY_COLUMN_SOURCE);
  else
    lines.push(
      `${whole(a.n)} fighters, ${whole(a.files)} across and ${whole(a.ranks)} deep: a front of ${lengthText(a.front)}, ${lengthText(a.depth)} deep`,
      ARMY_SOURCE[a.era] ?? "",
    );
  const figures = a.figures[0] * a.figures[1];
  if (figures > 0 && figures < a.n) lines.push(`Each figure stands for about ${whole(a.n / figures)}.`);
  if (a.form === "Battle line" && a.depth < 0.05 * a.front) lines.push("Drawn deeper than it is, so its ranks show.");
  return lines;
}

export interface HordeSize {
  density: number;
  /** Metres. */
  side: number;
  widthKm: number;
}

export function hordeSize(count: number, packed: unknown): HordeSize {
  const density = packed === "Packed" ? 5 : 1;
  const side = Math.sqrt(count / density);
  return { density, side, widthKm: side / 1000 };
}

export function hordeFact(h: HordeSize): string {
  return `At ${h.density} to a square metre they fill a square about ${whole(h.side)} m across (crowd densities: free movement at 1 to 2, hard going at 5).`;
}

/** A giant is as wide as it is tall. */
export function giantWidthKm(heightM: number): number {
  return heightM / 1000;
}
