// The facts of a feature that route timing reads: its category, size, the
// kind of ground or water it is, and the figures of lava flows and armies.

import { VAR, categoryOf, countOf, isBody, isCave, isCut, isOpenSea, isRiver, ratesOf } from "./kinds";
import type { Rate } from "./kindTexts";
import { armyLayout, giantWidthKm, hordeSize, settlementWidthKm } from "./sizeModels";
import { isSettlementKind, settlementLookOf } from "./settlements";

/** The look record as a project stores it. */
export interface PictureLook {
  v: 1;
  kind: string;
  choices: Record<string, string | number>;
  seed: number;
  heightM: number | null;
  widthKm: number | null;
  turn: number;
  tilt: number;
}

export interface FeatureFacts {
  kind: string;
  name: string;
  cat: "own" | "space" | "land" | "water" | "cover" | "built";
  belt: boolean;
  heightM: number;
  widthKm: number;
  cut: boolean;
  cave: boolean;
  river: boolean;
  openSea: boolean;
  rates: readonly Rate[];
  cur: number;
  lava: { kmh: number; line: string } | null;
  army: { form: string; n: number; lengthKm: number; kmh: number; rate: string } | null;
}

const LAVA_SPEEDS: Readonly<Record<string, { kmh: number; line: string }>> = {
  Creeping: { kmh: 0.05, line: "A thick flow creeps a few tens of metres an hour." },
  Fast: { kmh: 5, line: "A runny flow on a slope moves at walking pace." },
  Channel: { kmh: 30, line: "Lava held in a channel or tube can run as fast as a river in flood." },
  Record: { kmh: 60, line: "The fastest flows seen ran at about 60 km/h down a steep volcano's flank." },
};

const positive = (v: unknown): v is number => typeof v === "number" && Number.isFinite(v) && v > 0;

/** The facts of a look, or null for a kind the catalogue does not know. */
export function featureFacts(look: PictureLook): FeatureFacts | null {
  const row = VAR(look.kind);
  if (!row) return null;
  const kind = row.id;
  const category = categoryOf(kind)!;
  const choices = look.choices ?? {};
  const heightM = positive(look.heightM) ? look.heightM : row.h;
  let widthKm = positive(look.widthKm) ? look.widthKm : row.w;
  let army: FeatureFacts["army"] = null;
  if (isSettlementKind(kind)) widthKm = settlementWidthKm(kind, settlementLookOf(kind, choices));
  else if (kind === "army") {
    const a = armyLayout(choices);
    widthKm = a.width / 1000;
    army = {
      form: a.form,
      n: a.n,
      lengthKm: (a.form === "Column" ? a.depth : a.width) / 1000,
      kmh: a.kmh,
      rate: `${a.era} march: about ${a.kmh} km/h`,
    };
  } else if (kind === "horde") widthKm = hordeSize(countOf(kind, choices), choices.packed).widthKm;
  else if (kind === "giant") widthKm = giantWidthKm(heightM);
  const cur = typeof choices.cur === "number" && Number.isFinite(choices.cur) ? choices.cur : (row.cur ?? 0.8);
  const speed = typeof choices.speed === "string" ? choices.speed : "Fast";
  return {
    kind,
    name: row.name,
    cat: category === "any" ? "own" : category,
    belt: isBody(kind),
    heightM,
    widthKm,
    cut: isCut(kind),
    cave: isCave(kind),
    river: isRiver(kind) || kind === "delta",
    openSea: isOpenSea(kind),
    rates: ratesOf(kind),
    cur,
    lava: kind === "lavaflow" ? (LAVA_SPEEDS[speed] ?? LAVA_SPEEDS.Fast!) : null,
    army,
  };
}
