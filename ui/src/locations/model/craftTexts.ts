// A route flown by a craft: the trip it makes, a distance solved from a time
// the writer gave, and the sentences that explain the result.

import { HOURS_PER_YEAR, checkCraft, craftTrip, type Craft, type Trip } from "./craft";
import type { LocationMap, Route, World } from "./locationMap";
import { routeHours, type FeatureEffect } from "./journeyTimes";
import { yearsText } from "./durations";
import { worldOfLocation } from "./worlds";
import { spaceUnitLy } from "./units";

export interface RouteTrip {
  craft: Craft | null;
  missing: boolean;
  clock: "home" | "aboard";
  trip: Trip | null;
  fromTime: boolean;
  statedYears: number | null;
  distance: number | null;
  waitYears: number;
}

/** The world unit's light-years when the route's world is a space world measured in a space unit. */
export function spaceWorldLy(world: World): number | null {
  return world.kind === "space" ? spaceUnitLy(world.unit) : null;
}

/** The distance (world units) whose trip takes `years` on `clock`; null when no distance does. */
export function solveDistance(craft: Craft, years: number, lyPerUnit: number, clock: "home" | "aboard"): number | null {
  const timeOf = (d: number) => {
    const t = craftTrip(craft, d, lyPerUnit);
    return t ? (clock === "aboard" ? t.aboardYears : t.homeYears) : null;
  };
  let hi = 1 / lyPerUnit;
  let doublings = 0;
  for (;;) {
    const t = timeOf(hi);
    if (t === null) return null;
    if (t >= years) break;
    if (++doublings > 200) return null;
    hi *= 2;
  }
  let lo = 0;
  for (let i = 0; i < 200; i++) {
    const mid = (lo + hi) / 2;
    const t = timeOf(mid);
    if (t !== null && t >= years) hi = mid;
    else lo = mid;
  }
  return hi;
}

/** The craft trip of a route in a space world, or null when the world is not one. */
export function routeTrip(map: LocationMap, route: Route, waits: readonly FeatureEffect[] = []): RouteTrip | null {
  const world = worldOfLocation(map, route.a);
  const ly = spaceWorldLy(world);
  if (ly === null) return null;
  const craft = world.craft?.find((c) => c.id === route.craft) ?? null;
  const missing = typeof route.craft === "string" && craft === null;
  const clock = route.timeClock === "aboard" ? "aboard" : "home";
  const hours = routeHours(route);
  const statedYears =
    route.timeUnit === "years" && typeof route.time === "number" && route.time > 0
      ? route.time
      : hours === null
        ? null
        : hours / HOURS_PER_YEAR;
  const distance = typeof route.distance === "number" && route.distance > 0 ? route.distance : null;
  const out: RouteTrip = { craft, missing, clock, trip: null, fromTime: false, statedYears, distance, waitYears: 0 };
  if (!craft) return out;
  if (distance !== null) {
    const trip = craftTrip(craft, distance, ly);
    if (trip) {
      const wait = waits.reduce((s, e) => s + e.waitHours, 0) / HOURS_PER_YEAR;
      out.waitYears = wait;
      out.trip = { ...trip, homeYears: trip.homeYears + wait, aboardYears: trip.aboardYears + wait };
    }
  } else if (statedYears !== null) {
    const solved = solveDistance(craft, statedYears, ly, clock);
    if (solved !== null) {
      out.trip = craftTrip(craft, solved, ly);
      out.fromTime = true;
    }
  }
  return out;
}

/** "0.95 c", "0.9998 c": nines counted out once the speed is within a thousandth of light. */
export function speedText(beta: number, oneMinusBeta: number): string {
  if (oneMinusBeta >= 0.001) return `${String(Math.round(beta * 1000) / 1000)} c`;
  let n = Math.floor(-Math.log10(oneMinusBeta));
  let digit = Math.round(10 - oneMinusBeta * 10 ** (n + 1));
  if (digit >= 10) {
    n += 1;
    digit = Math.round(10 - oneMinusBeta * 10 ** (n + 1));
  }
  return `0.${"9".repeat(n)}${digit >= 1 && digit <= 9 ? String(digit) : ""} c`;
}

const grouped = new Intl.NumberFormat("en-GB");
const significant3 = new Intl.NumberFormat("en-GB", { maximumSignificantDigits: 3 });
const threeDigits = (n: number) => Number(n.toPrecision(3));

/** Tonnes of fuel: "37.7", "1,230", "4.56 million", "2.1e+15". */
export function fuelText(tonnes: number): string {
  if (tonnes < 10) return (Math.round(tonnes * 10) / 10).toFixed(1);
  if (tonnes < 1e6) return significant3.format(tonnes);
  if (tonnes < 1e9) return `${String(threeDigits(tonnes / 1e6))} million`;
  if (tonnes < 1e12) return `${String(threeDigits(tonnes / 1e9))} billion`;
  return tonnes.toExponential(2);
}

/** What a craft is, in a few words: "1 g, up to 0.5 c", "Warp 5, cubed scale". */
export function craftDescription(c: Craft, unitWord: string): string {
  switch (c.kind) {
    case "sublight": {
      const parts: string[] = [];
      const accel = c.accelG !== null && c.accelG > 0;
      if (accel) parts.push(`${String(c.accelG)} g`);
      if (c.topSpeedC !== null && c.topSpeedC > 0) parts.push(`${accel ? "up to " : "cruising at "}${String(c.topSpeedC)} c`);
      if (accel && c.brakes === false) parts.push("no braking");
      return parts.length > 0 ? parts.join(", ") : "Slower than light";
    }
    case "times-c":
      return `${grouped.format(c.timesC ?? 0)} times light speed`;
    case "warp-cubed":
      return `Warp ${String(c.warp ?? 0)}, cubed scale`;
    case "warp-capped":
      return `Warp ${String(c.warp ?? 0)}, scale capped at 10`;
    case "jump":
      if (c.jumpRange === null) return "One jump, any distance";
      return `Jumps of ${String(c.jumpRange)} ${c.jumpRange === 1 ? unitWord.replace(/s$/, "") : unitWord}`;
    default:
      return "Not worked out in this version";
  }
}

const lowerFirst = (s: string) => s.charAt(0).toLowerCase() + s.slice(1);
const gammaText = (g: number) => (g < 10 ? (Math.round(g * 10) / 10).toFixed(1) : String(threeDigits(g)));

/** The place panel's lines on a craft route. */
export function craftDetailLines(rt: RouteTrip, unitWord: string): string[] {
  if (rt.missing) return ["Its craft is no longer in this world."];
  const c = rt.craft;
  if (!c) return [];
  const s = `${c.name}, ${lowerFirst(craftDescription(c, unitWord))}`;
  const trip = rt.trip;
  if (!trip) return [checkCraft(c) ?? `${s}. Give a distance or a time to work the journey out.`];
  const lines: string[] = [];
  if (trip.ftl) {
    const jumps = c.kind === "jump" && trip.jumps !== undefined ? ` (${trip.jumps} ${trip.jumps === 1 ? "jump" : "jumps"})` : "";
    lines.push(`${s}: ${yearsText(trip.homeYears, true)}${jumps}, the same aboard. Faster than light, clocks aboard keep home time.`);
  } else {
    lines.push(`${s}: ${yearsText(trip.homeYears, true)} at home, ${yearsText(trip.aboardYears, true)} aboard.`);
    const gamma = trip.peakGamma!;
    const dilation = gamma >= 1.005 ? `, where clocks aboard run ${gammaText(gamma)} times slower` : "";
    lines.push(`Top speed ${speedText(trip.peakBeta!, trip.oneMinusPeakBeta!)}${dilation}.`);
    if (trip.reachedTopSpeed === false) lines.push(`This route is too short to reach ${String(c.topSpeedC)} c.`);
    lines.push(`Even a perfect light-powered rocket would need ${fuelText(trip.photonFuelPerKg!)} tonnes of fuel for every tonne of ship.`);
  }
  if (rt.waitYears > 0) lines.push(`Both clocks include ${yearsText(rt.waitYears, true)} stopping or going round on the way (your notes).`);
  const clockWord = rt.clock === "aboard" ? "aboard." : "at home.";
  if (rt.fromTime) lines.push(`Worked out from the time you gave ${clockWord}`);
  else if (rt.statedYears !== null) lines.push(`You also gave ${yearsText(rt.statedYears, true)} ${clockWord}`);
  return lines;
}
