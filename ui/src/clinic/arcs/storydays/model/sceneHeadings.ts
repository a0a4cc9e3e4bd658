// What a screenplay scene heading says of time and place ("INT. OLD MILL -
// NIGHT"), and the comparisons of place names the heading's hints use.

import type { TimeOfDay } from "./timesOfDay";

export { headingLocation, sceneHeadingOf } from "../../../../characters/model";

const HEADING_PREFIX = /^(?:INT\.\/EXT|EXT\.\/INT|I\/E|INT|EXT|EST)[. ]/;

const HEADING_TIMES: Readonly<Record<string, TimeOfDay | "same">> = {
  CONTINUOUS: "same",
  LATER: "same",
  "MOMENTS LATER": "same",
  SAME: "same",
  "SAME TIME": "same",
  DAWN: "dawn",
  SUNRISE: "dawn",
  MORNING: "morning",
  DAY: "day",
  NOON: "day",
  AFTERNOON: "afternoon",
  DUSK: "dusk",
  SUNSET: "dusk",
  EVENING: "evening",
  NIGHT: "night",
};

/** The time of day a heading's last dash part names, "same" for one that carries the time on, else null. */
export function headingTimeOfDay(heading: string | null | undefined): TimeOfDay | "same" | null {
  if (typeof heading !== "string") return null;
  const h = heading.trim().toUpperCase();
  if (!HEADING_PREFIX.test(h)) return null;
  const parts = h.split(/[-\u2013\u2014]/);
  if (parts.length < 2) return null;
  const last = parts[parts.length - 1].replace(/[.\s]+$/, "").trim();
  return HEADING_TIMES[last] ?? null;
}

/** Lower case with a capital at the start and after a space, comma, opening bracket, slash or hyphen. */
export function titleCase(text: string): string {
  return text.toLowerCase().replace(/(^|[\s,([{/-])(\p{L})/gu, (_m, before: string, c: string) => before + c.toUpperCase());
}

function placeWords(name: string): string {
  return name
    .toLowerCase()
    .trim()
    .replace(/^the\s+/, "")
    .replace(/[^\p{L}\p{N}]+/gu, " ")
    .trim();
}

/** True when two place names agree: either empty, equal, or one holds the other as whole words. */
export function sameLocation(a: string | null | undefined, b: string | null | undefined): boolean {
  const x = placeWords(a ?? "");
  const y = placeWords(b ?? "");
  if (x === "" || y === "" || x === y) return true;
  return ` ${x} `.includes(` ${y} `) || ` ${y} `.includes(` ${x} `);
}

/** The entry of the list equal to the name, ignoring case and surrounding spaces. */
export function findName(name: string, list: readonly string[]): string | undefined {
  const want = name.trim().toLowerCase();
  return list.find((n) => n.trim().toLowerCase() === want);
}

/** The place of "place, region" (the part before the first comma), when both parts have text; else null. */
export function placeGroup(name: string | null | undefined): string | null {
  if (typeof name !== "string") return null;
  const at = name.indexOf(",");
  if (at < 0) return null;
  const place = name.slice(0, at).trim();
  return place !== "" && name.slice(at + 1).trim() !== "" ? place : null;
}
