// Space: a few facts about the body's size, then what the chosen way past it
// costs: the elevator's long climb, a stay or a detour the writer gives, or
// nothing for flying past.

import { decimal1, wholeNumber } from "../model";
import { isStar, isWorld } from "../pictures";
import { choice, passageOf, type EffectSheet } from "./effectKit";
import type { Passage } from "../pictures";

const LIGHT_YEAR_KM = 9.4607e12;
const AU_KM = 1.495978707e8;
const EARTH_KM = 12742;
const SUN_KM = 1391400;
/** The climb to geostationary orbit, in km, and the climber's speed. */
const ELEVATOR_KM = 35786;
const CLIMBER_KMH = 193;

/** A size across, in the handiest unit. */
export function sizeAcross(km: number): string {
  if (km < 1) return `${wholeNumber(km * 1000)} m`;
  if (km >= 1e12) return `${decimal1(km / LIGHT_YEAR_KM)} light-years`;
  if (km >= 1e7) return `${wholeNumber(km)} km (${decimal1(km / AU_KM)} AU)`;
  return `${wholeNumber(km)} km`;
}

export function spaceEffect(s: EffectSheet, offered: readonly Passage[]): void {
  const { facts } = s;
  s.line(`${facts.name}: about ${sizeAcross(facts.widthKm)} across.`);
  if (isWorld(facts.kind)) s.line(`That is ${decimal1(facts.widthKm / EARTH_KM)} times Earth's ${wholeNumber(EARTH_KM)} km.`);
  if (isStar(facts.kind)) {
    const cls = choice(s.feature, "class");
    s.line(`That is ${decimal1(facts.widthKm / SUN_KM)} times the Sun${typeof cls === "string" && cls !== "" ? `, class ${cls}` : ""}.`);
  }
  const p = passageOf(s.feature, offered);
  if (facts.kind === "elevator" && p === "climb") {
    s.add("wait", ELEVATOR_KM / CLIMBER_KMH);
    s.line(
      `The climb to geostationary orbit, ${wholeNumber(ELEVATOR_KM)} km at ${CLIMBER_KMH} km/h, takes about ${decimal1(ELEVATOR_KM / CLIMBER_KMH)} hours.`,
    );
    s.note("wait");
  } else if (p === "stop") s.ask("Stopping here: how long do they stay? Give it below.", "wait");
  else if (p === "around") s.ask("Going round: how much longer does it take? Give it below.", "wait");
  else if (facts.belt)
    s.line(
      "Flying through adds nothing: the app sets no delay for a field. If it holds them up, choose Go round or Stop here and give the time.",
    );
  else s.line("Flying past adds nothing; a detour or a slingshot is yours to give.");
}
