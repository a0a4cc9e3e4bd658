// Features with passages of their own (straits to dragons), any ferry
// crossing, and armies: each way past has its figure where one is published,
// and asks the writer for the time where none is.

import { decimal1, durationText, wholeNumber } from "../model";
import type { Passage } from "../pictures";
import { horizonKm, passageOf, type EffectSheet } from "./effectKit";

const HOLD_UP = "How long does this hold them up? Give it below.";
const SHIP_KMH = 10;
/** A car ferry's crossing speed: 4.1 km in 22 minutes. */
const FERRY_KMH = 4.1 / (22 / 60);

const ANIMALS: Readonly<Record<string, { what: string; kmh: number } | null>> = {
  wolves: { what: "A wolf at full run", kmh: 64 },
  bear: { what: "A grizzly at full run", kmh: 48 },
  crocodiles: { what: "A crocodile on land", kmh: 14 },
  sharks: null,
  locusts: null,
};

const FOES = new Set(["seaserpent", "giant", "horde", "raiders", "darkfortress", "bandits", "borderpost", "minefield", "plague"]);
/** Foes whose ground is not simply walked round. */
const NOT_WALKED_ROUND = new Set(["raiders", "giant", "borderpost"]);

const FIXED: Readonly<Record<string, string>> = {
  cross: "Over the island: the route's own distance.",
  through: "Through it: the route's own distance.",
  bridge: "Over the bridge: no extra time.",
  pass: "Through the reef pass: the route's own distance.",
  track: "On the boardwalk: no extra time.",
  past: "Past it: a landmark, it adds no time.",
  gate: "Through the gate: no extra time.",
  along: "Along the shore: the route's own distance.",
};

const CLIMBS: Readonly<Record<string, string>> = {
  fjord: "The way up the side",
  loch: "The way up the side",
  mountainpass: "The way to the top of the pass",
  mine: "The way back out of the pit",
};

function armyEffect(s: EffectSheet, p: string | null): void {
  const army = s.facts.army;
  if (army) s.line(army.rate);
  if (p === "wait" && army && army.form === "Column") {
    const hours = army.lengthKm / army.kmh;
    s.add("wait", hours).line(`The column is ${decimal1(army.lengthKm)} km long: it takes ${durationText(hours)} to pass.`);
    s.note("wait");
  } else if (p === "around") s.around().note("wait");
  else s.ask(HOLD_UP, "wait");
}

function animalEffect(s: EffectSheet, p: string | null): void {
  const animal = ANIMALS[s.facts.kind];
  if (animal) s.compare(animal.what, animal.kmh);
  if (s.facts.kind === "locusts" && p === "wait") {
    const hours = s.widthKm / 16;
    s.add("wait", hours).line(`A swarm flies at 16 to 19 km/h; at 16 km/h this one takes ${durationText(hours)} to pass.`);
    s.note("wait");
  } else if (p === "around") s.around().note("wait");
  else s.ask(HOLD_UP, p === "through" ? "moving" : "wait");
}

function foeEffect(s: EffectSheet, p: string | null): void {
  const k = s.facts.kind;
  const h = s.facts.heightM;
  if (k === "seaserpent") s.compare("A sea serpent", 37);
  if (k === "raiders") s.compare("Raiders under sail", 13);
  if (k === "giant") {
    s.compare("A giant walking", 5 * Math.sqrt(h / 1.75));
    s.line(`From ${wholeNumber(h)} m up a giant can see about ${decimal1(horizonKm(h))} km.`);
  }
  if (k === "darkfortress" && p === "hide")
    s.line(`From its top, about ${decimal1(horizonKm(h))} km can be seen: hiding means staying farther off.`);
  if (k === "minefield" && p === "clear") {
    const m2 = s.widthKm * 1000;
    s.line(
      `A path 1 m wide and ${wholeNumber(m2)} m long: about ${decimal1(m2 / 40)} deminer-days at 40 m² a day, or ${decimal1(m2 / 400)} machine days at 400 m² a day.`,
    );
  }
  if (p === "around" && !NOT_WALKED_ROUND.has(k)) s.around().note("wait");
  else if (p === "around") s.ask(HOLD_UP, "moving");
  else s.ask(HOLD_UP, "wait", p !== "gate" && p !== "through");
}

function dragonEffect(s: EffectSheet, p: string | null): void {
  if (s.facts.widthKm * 1000 > 11) s.line("A wingspan over 11 m is larger than any flying animal known.");
  const own = s.kmh;
  const verdict =
    own === null
      ? ""
      : own < 54
        ? ": faster than the travellers"
        : own < 130
          ? ": the travellers outrun its cruise but not its dive"
          : ": the travellers can outpace it";
  s.line(`Flying like the largest birds, it would cruise at about 54 km/h and dive at 130 km/h${verdict}.`);
  s.ask(HOLD_UP, p === "around" ? "moving" : "wait");
}

function climbOver(s: EffectSheet): void {
  const k = s.facts.kind;
  if (k === "tunnel") {
    s.ask("How high is the climb over the top, and how long does it take? Give it below.", "moving");
    return;
  }
  s.climb(s.facts.heightM, CLIMBS[k] ?? "The way over");
  s.note("wait");
}

function goRound(s: EffectSheet): void {
  const k = s.facts.kind;
  if (k === "fjord") s.ask("Round the head can be up to twice the fjord's length: how much longer does it take? Give it below.", "moving");
  else if (k === "loch") s.ask("Round the end of the lake: how much longer does it take? Give it below.", "moving");
  else if (k === "battlefield") s.ask("Round the armies: how much longer does it take? Give it below.", "moving");
  else s.around().note("wait");
}

function goThrough(s: EffectSheet): boolean {
  const k = s.facts.kind;
  if (k === "mine") {
    if (s.mode === "foot") {
      const hours = (s.widthKm / 5) * 0.24;
      s.add("moving", hours).line(
        `${decimal1(s.widthKm)} km of spoil on foot takes 1.24 times as long on disturbed ground: ${durationText(hours)} more.`,
      );
      s.note("wait");
    } else s.ask("How long does crossing the spoil take this way? Give it below.", "moving");
    return true;
  }
  const line = {
    maelstrom: "A whirlpool's pull can swamp or spin a small boat.",
    geysers: "The ground between geysers can be a thin crust over scalding water.",
    battlefield: "Crossing the lines means getting through both armies.",
  }[k];
  if (!line) return false;
  s.line(line).ask(HOLD_UP, "moving");
  return true;
}

export function tableEffect(s: EffectSheet, offered: readonly Passage[]): void {
  const k = s.facts.kind;
  const p = passageOf(s.feature, offered);
  if ((k === "strait" || k === "maelstrom") && s.facts.cur > SHIP_KMH / 3.6)
    s.line(`The current runs at ${decimal1(s.facts.cur)} m/s, faster than a ship's ${SHIP_KMH} km/h.`);
  if (k === "army") return armyEffect(s, p);
  if (Object.prototype.hasOwnProperty.call(ANIMALS, k)) return animalEffect(s, p);
  if (FOES.has(k)) return foeEffect(s, p);
  if (k === "dragon") return dragonEffect(s, p);
  if (p === "hide") {
    s.line(`From its top, about ${decimal1(horizonKm(s.facts.heightM))} km can be seen.`);
    s.ask("How long do they lie hidden? Give it below.", "moving");
  } else if (p === "ferry") {
    s.line(
      `A car ferry crosses at about ${decimal1(FERRY_KMH)} km/h: ${durationText(s.widthKm / FERRY_KMH)} for ${decimal1(s.widthKm)} km.`,
    );
    s.line("On busy crossings ferries usually leave every 10 to 20 minutes.");
    s.ask("How long do they wait and cross? Give it below.", "wait");
  } else if (p === "tide") {
    s.line("Low tide comes about every 12 hours 25 minutes.").ask("How long do they wait for the tide? Give it below.", "wait");
  } else if (p === "slack") {
    s.line("Slack water comes at the turn of the tide and lasts only a short while.").ask(
      "How long do they wait for it? Give it below.",
      "wait",
    );
  } else if (p === "over") climbOver(s);
  else if (p === "around") goRound(s);
  else if (p === "stop")
    s.ask(
      k === "port"
        ? "Waiting for a ship and going aboard: how long? Give it below."
        : "Stopping here: how long do they stay? Give it below.",
      "wait",
    );
  else if (p === "through" && goThrough(s)) {
    // Said and counted above.
  } else if (p === "ice") s.ask("How long does the crossing on the ice take? Give it below.", "moving");
  else if (p === "boat") s.ask("How long does the boat take? Give it below.", "wait", k !== "reef");
  else {
    const fixed =
      k === "tunnel" && p === "through"
        ? "Through the tunnel: no extra time."
        : k === "archipelago" && p === "through"
          ? "Through them: the route's own distance."
          : FIXED[p ?? ""];
    if (fixed) s.line(fixed);
    s.note("wait");
  }
  if (k === "fort") s.line(`From its top, about ${decimal1(horizonKm(s.facts.heightM))} km can be seen.`);
  if (k === "geysers" && p !== "through") s.line("Old Faithful erupts about every 92 minutes.");
}
