// Craft that fly a space world: their record, kinds, the check of their
// numbers and the trip they make, with special relativity below light speed.

import { isPlainObject } from "../../kit/json";

export type CraftKind = "sublight" | "times-c" | "warp-cubed" | "warp-capped" | "jump";

export interface Craft {
  id: string;
  name: string;
  /** One of the kinds, or a newer kind kept and shown as not worked out. */
  kind: string;
  topSpeedC: number | null;
  accelG: number | null;
  brakes: boolean | null;
  timesC: number | null;
  warp: number | null;
  jumpRange: number | null;
  jumpHours: number | null;
  rechargeHours: number | null;
}

const NUMBER_FIELDS = ["topSpeedC", "accelG", "timesC", "warp", "jumpRange", "jumpHours", "rechargeHours"] as const;

const num = (v: unknown): number | null => (typeof v === "number" && Number.isFinite(v) ? v : null);

/** The world's craft in normal form; null when none survives. */
export function normaliseCraftList(value: unknown): Craft[] | null {
  if (!Array.isArray(value)) return null;
  const out: Craft[] = [];
  for (const c of value) {
    if (!isPlainObject(c) || typeof c.id !== "string" || typeof c.name !== "string") continue;
    const craft = { id: c.id, name: c.name, kind: typeof c.kind === "string" ? c.kind : "sublight" } as Craft;
    for (const k of NUMBER_FIELDS) craft[k] = num(c[k]);
    craft.brakes = c.brakes === true || c.brakes === false ? c.brakes : null;
    out.push(reorder(craft));
  }
  return out.length > 0 ? out : null;
}

function reorder(c: Craft): Craft {
  const { id, name, kind, topSpeedC, accelG, brakes, timesC, warp, jumpRange, jumpHours, rechargeHours } = c;
  return { id, name, kind, topSpeedC, accelG, brakes, timesC, warp, jumpRange, jumpHours, rechargeHours };
}

export const CRAFT_KINDS: readonly { readonly id: CraftKind; readonly label: string; readonly hint: string }[] = [
  { id: "sublight", label: "Slower than light", hint: "Real physics: give a top speed, an acceleration, or both" },
  { id: "times-c", label: "Times light speed", hint: "Faster than light at a speed you choose" },
  { id: "warp-cubed", label: "Warp, cubed scale", hint: "Speed is the warp factor cubed: warp 5 is 125 times light" },
  { id: "warp-capped", label: "Warp, scale capped at 10", hint: "The scale where warp 10 is infinite: warp 1 to 9 only" },
  { id: "jump", label: "Jump drive", hint: "Jumps of a set range, each taking a set time, with a recharge between" },
];

const C_KMS = 299_792.458;

/** A craft of a kind with every number unset. */
export const blankCraft = (id: string, name: string, kind: CraftKind): Craft => ({
  id,
  name,
  kind,
  topSpeedC: null,
  accelG: null,
  brakes: null,
  timesC: null,
  warp: null,
  jumpRange: null,
  jumpHours: null,
  rechargeHours: null,
});

export interface KnownCraft {
  readonly craft: Craft;
  readonly hint: string;
}

/** Craft to start from; `jumpRange` is in light-years. */
export const KNOWN_CRAFT: readonly KnownCraft[] = [
  {
    craft: { ...blankCraft("voyager", "Voyager 1", "sublight"), topSpeedC: 17 / C_KMS },
    hint: "The probe now furthest from Earth, coasting at 17 km/s: tens of thousands of years to the nearest star.",
  },
  {
    craft: { ...blankCraft("parker", "Parker Solar Probe", "sublight"), topSpeedC: 692_000 / 3_600 / C_KMS },
    hint: "The fastest thing people have built, at 692,000 km/h near the Sun: still thousands of years to the nearest star.",
  },
  {
    craft: { ...blankCraft("orion", "Orion", "sublight"), topSpeedC: 10_000 / C_KMS },
    hint: "A ship driven by a string of small blasts behind it, at 10,000 km/s: over a century to the nearest star.",
  },
  {
    craft: { ...blankCraft("daedalus", "Daedalus", "sublight"), topSpeedC: 0.12, brakes: false },
    hint: "A fusion probe design that flies past its star at 0.12 c without stopping: about half a century.",
  },
  {
    craft: { ...blankCraft("starshot", "Starshot", "sublight"), topSpeedC: 0.2 },
    hint: "Gram-weight sails pushed by lasers to 0.2 c: about twenty years to the nearest star.",
  },
  {
    craft: { ...blankCraft("torch", "Torch ship", "sublight"), accelG: 1 },
    hint: "A ship that pushes at a steady 1 g the whole way, turning round to brake: about six years at home, less aboard.",
  },
  {
    craft: { ...blankCraft("generation", "Generation ship", "sublight"), topSpeedC: 0.01 },
    hint: "A slow world-ship at 0.01 c, crewed by the grandchildren of those who set out: centuries.",
  },
  {
    craft: { ...blankCraft("warp", "Warp cruiser", "warp-cubed"), warp: 5 },
    hint: "Warp 5 on the cubed scale, 125 times light: under a fortnight to the nearest star.",
  },
  {
    craft: { ...blankCraft("jumper", "Jump ship", "jump"), jumpRange: 1, jumpHours: 1, rechargeHours: 24 },
    hint: "Jumps of one light-year, an hour each, with a day to recharge between: a few days to the nearest star.",
  },
];

/** What is wrong with a craft's numbers, or null when it can fly. */
export function checkCraft(c: Craft): string | null {
  switch (c.kind) {
    case "sublight": {
      const s = c.topSpeedC;
      if (s !== null && s >= 1) return "Only light reaches light speed. For faster travel, choose Times light speed or a warp scale.";
      if (s !== null && s > 0.999999999999) return "Give at most twelve nines after the point.";
      if (!(s !== null && s > 0) && !(c.accelG !== null && c.accelG > 0)) return "Give a top speed, an acceleration, or both.";
      return null;
    }
    case "times-c":
      return c.timesC !== null && c.timesC > 0 ? null : "Give how many times light speed.";
    case "warp-cubed":
      return c.warp !== null && c.warp > 0 ? null : "Give a warp factor above 0.";
    case "warp-capped":
      if (c.warp === null) return "Give a warp factor from 1 to 9.";
      if (c.warp >= 10) return "Warp 10 is infinite speed on this scale.";
      if (c.warp > 9) return "Above warp 9 this scale has no agreed speeds: use Times light speed instead.";
      if (c.warp < 1) return "Give a warp factor from 1 to 9.";
      return null;
    case "jump":
      if (c.jumpRange !== null && !(c.jumpRange > 0)) return "Give a jump range above 0, or none for any distance in one jump.";
      if ((c.jumpHours ?? 0) < 0 || (c.rechargeHours ?? 0) < 0) return "Times cannot be below 0.";
      return null;
    default:
      return "This craft is from a newer version of the app and is not worked out here.";
  }
}

export interface Trip {
  homeYears: number;
  aboardYears: number;
  ftl: boolean;
  peakBeta?: number;
  oneMinusPeakBeta?: number;
  peakGamma?: number;
  reachedTopSpeed?: boolean;
  photonFuelPerKg?: number;
  jumps?: number;
}

/** Hours in a (Julian) year, the year of every trip. */
export const HOURS_PER_YEAR = 8766;

/** 1 g (9.80665 m/s²) in light-years per year². */
const G_LY_PER_YEAR2 = 1.0322952755535966;

/** The trip of a craft over a distance in world units; null for no distance or a craft that fails its check. */
export function craftTrip(c: Craft, distance: number, lyPerUnit: number): Trip | null {
  if (!(distance > 0) || !(lyPerUnit > 0) || checkCraft(c) !== null) return null;
  const d = distance * lyPerUnit;
  const same = (years: number, extra: Partial<Trip> = {}): Trip => ({ homeYears: years, aboardYears: years, ftl: true, ...extra });
  switch (c.kind) {
    case "times-c":
      return same(d / c.timesC!);
    case "warp-cubed":
      return same(d / c.warp! ** 3);
    case "warp-capped":
      return same(d / c.warp! ** (10 / 3));
    case "jump": {
      const jumps = c.jumpRange === null ? 1 : Math.max(1, Math.ceil(distance / c.jumpRange - 1e-9));
      return same((jumps * (c.jumpHours ?? 0) + (jumps - 1) * (c.rechargeHours ?? 0)) / HOURS_PER_YEAR, { jumps });
    }
    default:
      return sublightTrip(c, d);
  }
}

function sublightTrip(c: Craft, d: number): Trip {
  const s = c.topSpeedC !== null && c.topSpeedC > 0 ? c.topSpeedC : null;
  const a = c.accelG !== null && c.accelG > 0 ? G_LY_PER_YEAR2 * c.accelG : null;
  const k = c.brakes === false ? 1 : 2;
  let home: number;
  let aboard: number;
  let gamma: number;
  let phi: number;
  let reached: boolean | undefined;
  const accelOnly = (acc: number) => {
    const x = (d / k) * acc;
    const root = Math.sqrt(x * (x + 2));
    const phi1 = Math.log1p(x + root);
    return { home: (k * root) / acc, aboard: (k * phi1) / acc, gamma: 1 + x, phi: k * phi1 };
  };
  if (a === null) {
    gamma = 1 / Math.sqrt((1 - s!) * (1 + s!));
    home = d / s!;
    aboard = home / gamma;
    phi = k * Math.atanh(s!);
  } else if (s === null) {
    ({ home, aboard, gamma, phi } = accelOnly(a));
  } else {
    const phiS = Math.atanh(s);
    const gammaS = Math.cosh(phiS);
    const u = (gammaS - 1) / a;
    if (k * u >= d) {
      ({ home, aboard, gamma, phi } = accelOnly(a));
      reached = false;
    } else {
      const p = (d - k * u) / s;
      home = (k * Math.sinh(phiS)) / a + p;
      aboard = (k * phiS) / a + p / gammaS;
      gamma = gammaS;
      phi = k * phiS;
      reached = true;
    }
  }
  const peakBeta = Math.sqrt((gamma - 1) * (gamma + 1)) / gamma;
  const trip: Trip = {
    homeYears: home,
    aboardYears: aboard,
    ftl: false,
    peakBeta,
    oneMinusPeakBeta: 1 / (gamma * gamma * (1 + peakBeta)),
    peakGamma: gamma,
    photonFuelPerKg: Math.expm1(phi),
  };
  if (reached !== undefined) trip.reachedTopSpeed = reached;
  return trip;
}
