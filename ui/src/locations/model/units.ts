// Distance units a world can be measured in: land units by their kilometres,
// space units by their light-years, and the list the world editor offers.

const LAND_KM: Readonly<Record<string, number>> = {
  km: 1,
  kilometre: 1,
  kilometer: 1,
  mile: 1.609,
  mi: 1.609,
  league: 4.828,
  metre: 0.001,
  meter: 0.001,
  yard: 0.0009144,
  furlong: 0.2012,
  verst: 1.0668,
  li: 0.5,
};

/** Kilometres in one of a land unit, or null for a text that is not one. */
export function landUnitKm(unit: unknown): number | null {
  if (typeof unit !== "string") return null;
  let key = unit.trim().toLowerCase();
  if (key.endsWith("s")) key = key.slice(0, -1);
  return Object.prototype.hasOwnProperty.call(LAND_KM, key) ? LAND_KM[key]! : null;
}

/** 648,000 ÷ π astronomical units in light-years (IAU metre values of both). */
export const LY_PER_PARSEC = 3.2615637771674333;
export const LY_PER_AU = 0.00001581250740982066;

export type SpaceUnitId = "light-years" | "parsecs" | "AU";

const SPACE_PATTERNS: readonly [RegExp, SpaceUnitId, number][] = [
  [/^(light[- ]?years?|ly)$/i, "light-years", 1],
  [/^(parsecs?|pc)$/i, "parsecs", LY_PER_PARSEC],
  [/^(au|astronomical[- ]units?)$/i, "AU", LY_PER_AU],
];

function spaceMatch(unit: unknown): [SpaceUnitId, number] | null {
  if (typeof unit !== "string") return null;
  const text = unit.trim();
  for (const [re, id, ly] of SPACE_PATTERNS) if (re.test(text)) return [id, ly];
  return null;
}

/** Light-years in one of a space unit, or null. */
export function spaceUnitLy(unit: unknown): number | null {
  return spaceMatch(unit)?.[1] ?? null;
}

export function isSpaceUnit(unit: unknown): boolean {
  return spaceMatch(unit) !== null;
}

export interface OfferedUnit {
  readonly id: string;
  readonly label: string;
  readonly text: string;
}

export const LAND_UNITS_OFFERED: readonly OfferedUnit[] = [
  { id: "miles", label: "Miles", text: "1,760 yards, about 1.6 kilometres. The road distance in the UK and the US." },
  { id: "km", label: "Kilometres", text: "1,000 metres, about 0.6 of a mile. The everyday distance in most of the world." },
  {
    id: "leagues",
    label: "Leagues",
    text: "Roughly how far a person walks in an hour, taken here as 3 miles (about 4.8 km). The distance of old tales and fantasy.",
  },
  {
    id: "furlongs",
    label: "Furlongs",
    text: "An eighth of a mile, about 200 metres: once the length of a ploughed furrow, still used in horse racing.",
  },
  { id: "yards", label: "Yards", text: "Three feet, a little under a metre. For a house, a street or a battlefield." },
  { id: "metres", label: "Metres", text: "A little over three feet. For a house, a street or a ship." },
  { id: "versts", label: "Versts (old Russian)", text: "An old Russian distance of about 1.07 km, the one in the great Russian novels." },
  {
    id: "li",
    label: "Li (Chinese)",
    text: "A traditional Chinese distance, fixed today at half a kilometre. Its length changed over the centuries.",
  },
];

export const SPACE_UNITS_OFFERED: readonly OfferedUnit[] = [
  {
    id: "light-years",
    label: "Light-years",
    text: "How far light travels in a year: about 9.5 trillion km. The nearest star beyond the Sun is 4.2 light-years away. A distance, not a time.",
  },
  {
    id: "parsecs",
    label: "Parsecs",
    text: "About 3.26 light-years: the astronomers' distance, from how far a star seems to shift as the Earth goes round the Sun.",
  },
  {
    id: "AU",
    label: "AU (within a star system)",
    text: "The astronomical unit, about the distance from the Earth to the Sun: exactly 149,597,870.7 km, fixed by the International Astronomical Union in 2012. For journeys inside one star system.",
  },
];

export const OTHER_UNIT_LABEL = "Other…";
export const OTHER_UNIT_PLACEHOLDER = "Your own unit: a day's ride, a jump…";

/** The offered row a world's unit text stands for, or "other" for the writer's own. */
export function offeredUnitOf(unit: unknown): string {
  const space = spaceMatch(unit);
  if (space) return space[0];
  const km = landUnitKm(unit);
  if (km !== null) {
    const row = LAND_UNITS_OFFERED.find((u) => landUnitKm(u.id) === km);
    if (row) return row.id;
  }
  return "other";
}
