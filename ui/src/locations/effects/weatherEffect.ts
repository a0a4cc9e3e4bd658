// Weather: waiting it out, or going through at the slower pace published
// for that weather and way of travel; then a few facts about it.

import { decimal1, durationText } from "../model";
import type { Passage } from "../pictures";
import { choice, passageOf, type EffectSheet } from "./effectKit";

type Factor = { f: number; source: string };

const DRIVING = "published driving speeds in bad weather";
const WALKING = "published walking speeds in snow";

/** The slow-down for going through this weather this way, where one is published. */
function slowDown(s: EffectSheet): Factor | null {
  const k = s.facts.kind;
  const c = (key: string) => choice(s.feature, key);
  switch (s.mode) {
    case "car":
      if (k === "rain") return { f: c("wxrain") === "Heavy" || c("wxrain") === "Violent" ? 1 / 0.84 : 1 / 0.87, source: DRIVING };
      if (k === "snow" || k === "blizzard") return { f: k === "blizzard" || c("wxsnow") === "Heavy" ? 1 / 0.6 : 1 / 0.87, source: DRIVING };
      if (k === "fog" && c("wxfog") !== "Mist") return { f: 1 / 0.88, source: DRIVING };
      return null;
    case "foot":
      if (k === "snow" || k === "blizzard") {
        const kmh = c("trail") === "Broken" ? 2 : c("depth") === "Over 30 cm" ? 0.5 : 1.5;
        return { f: 5 / kmh, source: WALKING };
      }
      if (k === "heatwave" && c("wxheat") === "Very hot") return { f: 1.2, source: "advice to walk slower in great heat" };
      return null;
    case "coach":
      return k === "snow" || k === "blizzard" ? { f: 1.5, source: "coaching days in snow" } : null;
    case "ship":
      if (k !== "wind") return null;
      if (c("waves") === "About 3 m") return { f: 1 / 0.86, source: "published ship speeds in heavy seas" };
      if (c("waves") === "About 7 m") return { f: 1 / 0.6, source: "published ship speeds in heavy seas" };
      return null;
    default:
      return null;
  }
}

const BEAUFORT: Readonly<Record<string, string>> = {
  "Near gale": "Force 7, a near gale: 50 to 61 km/h; walking into it is hard.",
  Gale: "Force 8, a gale: 62 to 74 km/h; twigs break off trees.",
  "Strong gale": "Force 9, a strong gale: 75 to 88 km/h; slates blow off roofs.",
  Storm: "Force 10, a storm: 89 to 102 km/h; trees come down.",
  "Violent storm": "Force 11, a violent storm: 103 to 117 km/h; damage is widespread.",
  "Hurricane force": "Force 12, hurricane force: 118 km/h and more.",
};

/** Moving storms, with their forward speed in km/h. */
const MOVING: Readonly<Record<string, { what: string; kmh: number }>> = {
  hurricane: { what: "A hurricane", kmh: 17.4 },
  tornado: { what: "A tornado", kmh: 100 },
};

function facts(s: EffectSheet): void {
  const k = s.facts.kind;
  if (k === "blizzard") s.line("A blizzard is strong wind with falling or blowing snow that cuts the view to under about 400 m for hours.");
  if (k === "fog")
    s.line(
      s.mode === "plane"
        ? "In fog the view is under 1 km: too little for a landing without instruments."
        : "In fog the view is under 1 km.",
    );
  if (k === "wind") {
    const line = BEAUFORT[String(choice(s.feature, "wxbeaufort") ?? "")];
    if (line) s.line(line);
  }
  if (k === "thunderstorm") s.line("A single storm cell usually lasts 30 minutes to an hour; clusters and supercells last longer.");
  if (k === "flood") s.line("Fast water 15 cm deep can knock an adult over, and 30 cm can float many cars.");
  const moving = MOVING[k] ?? (k === "sandstorm" && choice(s.feature, "wxdust") === "Haboob" ? { what: "A haboob", kmh: 72 } : undefined);
  if (moving) s.compare(moving.what, moving.kmh);
}

export function weatherEffect(s: EffectSheet, offered: readonly Passage[]): void {
  const p = passageOf(s.feature, offered);
  if (p === "wait") {
    if (s.facts.kind === "thunderstorm") {
      s.add("wait", 0.5).line("It is safe to go on 30 minutes after the last thunder.");
      s.note("wait");
    } else s.ask("How long until it passes? Give it below.", "wait");
  } else if (s.mode !== null) {
    const factor = slowDown(s);
    if (factor) {
      const added = (s.widthKm / s.kmh!) * (factor.f - 1);
      s.add("moving", added);
      s.line(
        `Through ${decimal1(s.widthKm)} km of it: ${durationText(added)} more, ${factor.f.toFixed(2)} times as long (${factor.source}).`,
      );
      s.note("moving");
    } else s.ask("How much longer does it take to get through? Give it below.", "moving");
  }
  facts(s);
}
