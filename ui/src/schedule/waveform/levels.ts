// The height of each point: the three planned measures by their steps (kept
// apart by the shared nudge), and the 0..1 values of pressure and the senses.

import { SDT_NUDGE, demandStep, speedStep, tensionStep, type SdtStep } from "../../library/sdt";
import { MIDLINE } from "./geometry";

/** What the chart reads of a card. */
export interface WaveCard {
  uid?: string | null;
  pacingDelta?: unknown;
  cognitiveLoad?: unknown;
  powerSuspense?: unknown;
}

/** The three planned measures: S Speed, W Demand, T Tension. */
export type Measure = "S" | "W" | "T";
export const SENSES = ["sight", "sound", "smell", "taste", "touch"] as const;
export type Sense = (typeof SENSES)[number];

const NUDGE: Readonly<Record<Measure, number>> = { S: SDT_NUDGE.S, W: SDT_NUDGE.D, T: SDT_NUDGE.T };

/** A card's step of one measure (0 when it has none). */
export function stepOf(measure: Measure, card: WaveCard): SdtStep {
  if (measure === "S") return speedStep(card.pacingDelta);
  if (measure === "W") return demandStep(card.cognitiveLoad);
  return tensionStep(card.powerSuspense);
}

/** The height of a step before the nudge: 3 high (16), 1 low (96), else the midline. */
export function stepLevel(step: SdtStep): number {
  return step === 3 ? 16 : step === 1 ? 96 : MIDLINE;
}

/** A card's point on one measure's curve, nudge included. */
export function measureY(measure: Measure, card: WaveCard): number {
  return stepLevel(stepOf(measure, card)) + NUDGE[measure];
}

/** The point of a measured step on one measure's curve, nudge included. */
export function measuredY(measure: Measure, step: SdtStep): number {
  return stepLevel(step) + NUDGE[measure];
}

function valueY(v: number): number {
  return 16 + (1 - Math.min(1, Math.max(0, v))) * 80;
}

function isValue(v: unknown): v is number {
  return typeof v === "number" && Number.isFinite(v);
}

/** The pressure curve's point: 6 px above the value's height, 50 when missing. */
export function pressureY(v: number | null | undefined): number {
  return isValue(v) ? valueY(v) - 6 : 50;
}

/** Each sense is set a little apart so that equal values do not hide each other. */
export const SENSE_OFFSET: Readonly<Record<Sense, number>> = { sight: 0, sound: 3, smell: -3, taste: 6, touch: -6 };

/** A sense curve's point, 56 when missing. */
export function senseY(sense: Sense, v: number | null | undefined): number {
  return isValue(v) ? valueY(v) + SENSE_OFFSET[sense] : MIDLINE;
}

/** The height of a guide curve's value. */
export function guideY(v: number): number {
  return valueY(v);
}
