// Where a card's Speed, Demand and Tension sit in the picture's lower band:
// high at 16, low at 96, and the middle line 56 for anything else.

import { tensionStep } from "../../../library/sdt";

/** The middle line of the lower band. */
export const MID_Y = 56;
const HIGH_Y = 16;
const LOW_Y = 96;

/** The height of a Speed word. */
export function speedY(pacingDelta: unknown): number {
  return pacingDelta === "Acceleration" ? HIGH_Y : pacingDelta === "Deceleration" ? LOW_Y : MID_Y;
}

/** The height of a Demand word. */
export function demandY(cognitiveLoad: unknown): number {
  return cognitiveLoad === "High" ? HIGH_Y : cognitiveLoad === "Low" ? LOW_Y : MID_Y;
}

/** The height of a Tension number by its step: step 1 low, step 3 high, else the middle. */
export function tensionY(powerSuspense: unknown): number {
  const step = tensionStep(powerSuspense);
  return step === 1 ? LOW_Y : step === 3 ? HIGH_Y : MID_Y;
}

/** True when a card carries the measure: a word that is not empty, or a finite number. */
export function hasMeasure(value: unknown): boolean {
  return (typeof value === "string" && value !== "") || (typeof value === "number" && Number.isFinite(value));
}
