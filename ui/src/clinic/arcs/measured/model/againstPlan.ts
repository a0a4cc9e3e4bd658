// Cards whose prose reads two steps from their plan: planned to speed up and
// reading slower, planned light and reading heavy, and the reverse of each.

import { LEVEL_WORDS, SPEED_WORDS } from "../../../../library/sdt";
import type { Board, SlotSwt } from "../../../../planner/model";
import type { Measured } from "./measure";
import { plannedDemand, plannedSpeed, type Step } from "./steps";

/** A card as the plan reads it. */
export interface PlanCard {
  uid: string;
  slot: number;
  stack: number | null;
  /** The scene label ("Scene 04"). */
  label: string;
  /** The card's title, else its name; blank for neither. */
  title: string;
  /** The Speed word in force. */
  pacingDelta: unknown;
  /** The Demand word in force. */
  cognitiveLoad: unknown;
}

/** "S" speed, "W" demand: the keys of a scene's own measures. */
export type PlanMeasure = "S" | "W";

export interface PlanFinding {
  uid: string;
  measure: PlanMeasure;
  planned: Step;
  measured: Step;
  slot: number;
  stack: number | null;
  label: string;
  title: string;
}

const TEXTS: Readonly<Record<PlanMeasure, Readonly<Record<1 | 3, string>>>> = {
  S: { 3: "Planned to speed up, reads slower", 1: "Planned to slow down, reads faster" },
  W: { 1: "Planned light, reads heavy", 3: "Planned heavy, reads light" },
};

export const GOAL_LABEL = "Make this the goal";
export const GOAL_HELP = "Set the card to what the writing does. Undo it with Card on the card's dots.";

/** The findings in reading order, speed before demand on one card. */
export function againstPlan(cards: readonly PlanCard[], measured: ReadonlyMap<string, Measured>): PlanFinding[] {
  const out: PlanFinding[] = [];
  for (const card of cards) {
    const m = measured.get(card.uid);
    if (!m) continue;
    const base = { uid: card.uid, slot: card.slot, stack: card.stack, label: card.label, title: card.title.trim() || "Untitled" };
    const speedPlan = plannedSpeed(card.pacingDelta);
    if (speedPlan !== null && m.speed && Math.abs(speedPlan - m.speed.step) === 2) {
      out.push({ ...base, measure: "S", planned: speedPlan, measured: m.speed.step });
    }
    const demandPlan = plannedDemand(card.cognitiveLoad);
    if (demandPlan !== null && m.demand && Math.abs(demandPlan - m.demand.step) === 2) {
      out.push({ ...base, measure: "W", planned: demandPlan, measured: m.demand.step });
    }
  }
  return out;
}

/** What a row shows of a finding. */
export interface PlanRow {
  measureName: "Speed" | "Demand";
  planned: "High" | "Low";
  reads: "High" | "Low";
  /** The row's tooltip. */
  text: string;
}

const highLow = (step: Step): "High" | "Low" => (step === 3 ? "High" : "Low");

export function planRow(f: PlanFinding): PlanRow {
  return {
    measureName: f.measure === "S" ? "Speed" : "Demand",
    planned: highLow(f.planned),
    reads: highLow(f.measured),
    text: TEXTS[f.measure][f.planned === 3 ? 3 : 1],
  };
}

/**
 * The scene's own measures with the finding's measure set to what the prose
 * does; its other own values are kept. Null for a stacked card, which has
 * no measures of its own to set.
 */
export function goalSwt(board: Board, f: PlanFinding): SlotSwt | null {
  if (f.stack !== null) return null;
  const own = board.slotSwt?.[f.slot] ?? {};
  return f.measure === "S" ? { ...own, s: SPEED_WORDS[f.measured] } : { ...own, w: LEVEL_WORDS[f.measured] };
}
