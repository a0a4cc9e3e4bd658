// Land, water, cover and built things, the open sea, caves, lava and the
// writer's own pictures: the rules for everything without passages of its
// own. Unless a rule ends itself, the writer's hours are then added as time
// held up.

import { decimal1, durationText } from "../model";
import type { Passage } from "../pictures";
import { passageOf, type EffectSheet } from "./effectKit";

const NO_FIGURE = "How long it takes has no published figure: give the time yourself.";

/** The ford test over depth (m) and current (m/s). */
export function fordTest(depthM: number, currentMs: number): { product: number; hazard: string; fordable: boolean; reasons: string[] } {
  const product = depthM * currentMs;
  const hazard =
    product <= 0.6
      ? "low hazard for adults"
      : product <= 0.8
        ? "dangerous to some adults"
        : product <= 1.2
          ? "dangerous to most adults"
          : "dangerous to everyone";
  const reasons: string[] = [];
  if (product > 0.6) reasons.push("depth times current over 0.6");
  if (depthM > 1.2) reasons.push("deeper than 1.2 m");
  if (currentMs > 3) reasons.push("current over 3 m/s");
  return { product, hazard, fordable: reasons.length === 0, reasons };
}

function ford(s: EffectSheet): void {
  if (s.mode !== null && s.mode !== "foot") {
    s.askOnly("Fording this way has no published figure: give the time below.");
    return;
  }
  const depth = s.facts.heightM;
  const cur = s.facts.cur;
  const t = fordTest(depth, cur);
  const figures = `${decimal1(depth)} m deep, current ${decimal1(cur)} m/s, product ${t.product.toFixed(2)}: ${t.hazard}`;
  s.line(t.fordable ? `Fordable on foot: ${figures}.` : `Not fordable on foot: ${figures} (${t.reasons.join("; ")}).`);
  s.askOnly(NO_FIGURE);
}

function lava(s: EffectSheet): void {
  const flow = s.facts.lava;
  if (flow) {
    s.line(flow.line);
    const own = s.kmh;
    if (own !== null) {
      const ratio = flow.kmh / own;
      s.line(
        ratio < 0.95
          ? "The travellers can get away from it."
          : ratio <= 1.05
            ? "It keeps pace with the travellers."
            : "It outruns the travellers.",
      );
    }
  }
  s.line("Lava comes out at about 1,100 °C.");
  s.ask("How much longer does the way round it take? Give it below.", "moving");
}

function cover(s: EffectSheet, p: string | null): void {
  if (p === "track") {
    s.line("On a track: no extra time.").note("wait");
    return;
  }
  const rate = s.facts.rates[0];
  if (p === "through" && s.mode === "foot" && rate) {
    const [factor, source] = rate;
    const hours = (s.widthKm / 5) * (factor - 1);
    s.add("moving", hours).line(
      `${decimal1(s.widthKm)} km through it on foot: ${durationText(hours)} more, ${factor} times as long (${source}).`,
    );
    s.note("moving");
  } else if (s.mode !== null) s.ask("How much longer does it take to get through? Give it below.", "moving");
  else s.note("moving");
}

function built(s: EffectSheet, p: string | null): void {
  if (p === "gate") s.line("Through the gate: no extra time.");
  else if (p === "over") s.line("Over the wall.").askOnly("How long the climb over takes is yours: give it below.");
  else if (p === "cross") s.line(s.facts.kind === "dam" ? "Over the crest: no extra time." : "Over the bridge: no extra time.");
  else if (p === "through") s.line("Through it: the route's own distance.");
}

function water(s: EffectSheet, p: string | null): void {
  if (p === "bridge") s.line("A bridge: no extra time.");
  else if (p === "ford") ford(s);
  else if (p === "boat") s.askOnly("How long does the boat take? Give it below.");
  else if (p === "ice") s.line("Over the ice: the route's own distance.");
  else if (p === "along") s.line("Along the shore: the route's own distance.");
}

export function groundEffect(s: EffectSheet, offered: readonly Passage[]): void {
  const { facts } = s;
  const p = passageOf(s.feature, offered);
  if (facts.kind === "lavaflow") return lava(s);
  if (facts.cave) {
    if (facts.kind === "cave") s.line("The mouth's height is yours: no figure was found for it.");
    if (p === "through") s.ask("How long does the way through the cave take? Give it below.", "moving");
    return;
  }
  if (facts.cat === "cover" && p !== "around") return cover(s, p);
  if (facts.openSea) {
    s.line(
      s.mode === null || s.mode === "ship"
        ? "Under way day and night by ship."
        : "Open water blocks the way: choose Ship as the way of travel to cross it.",
    );
    s.line("How rough it is stays yours to say: the sea-state scales are still to be researched.");
  } else if (facts.cat === "own") {
    if (s.held <= 0) s.gap = true;
    s.line("Your own picture: it changes the journey only by the time you give it below.");
  } else if (facts.kind === "arch") s.line("A landmark only: it adds no time.");
  else if (p === "around") s.around();
  else if (facts.cat === "built") built(s, p);
  else if (facts.cat === "water") water(s, p);
  else if (p === "over") s.climb(facts.heightM, facts.cut ? "Down and across" : "Over the top");
  else if (p === "pass" && !facts.cut) s.climb(s.feature.passM ?? Math.round(0.6 * facts.heightM), "The pass");
  else if (p === "pass") s.line("A bridge across: no climb.");
  s.note("wait");
}
