// Speed, Demand and Tension: the three measures every library card carries.
// A technique holds Speed and Demand as words and Tension as a number from
// 1 to 5; a psychology card holds three powers on a wider scale. Views work
// with steps from 0 (none) to 3. Every reader of the measures (the library,
// the board, the stack chart, the drops) takes them from here.

/** The three measures' names and colours. */
export const SDT = {
  S: { name: "Speed", color: "#0ea5e9" },
  D: { name: "Demand", color: "#f59e0b" },
  T: { name: "Tension", color: "#ef4444" },
} as const;

export type SpeedWord = "Deceleration" | "Static" | "Acceleration";
export type LevelWord = "Low" | "Medium" | "High";
export type SdtStep = 0 | 1 | 2 | 3;

/** Speed words by step. */
export const SPEED_WORDS: Readonly<Record<1 | 2 | 3, SpeedWord>> = { 1: "Deceleration", 2: "Static", 3: "Acceleration" };
/** Demand and Tension words by step. */
export const LEVEL_WORDS: Readonly<Record<1 | 2 | 3, LevelWord>> = { 1: "Low", 2: "Medium", 3: "High" };
/** The glyph put before a Speed word. */
export const SPEED_GLYPH: Readonly<Record<SpeedWord, string>> = { Acceleration: "▲", Static: "–", Deceleration: "▼" };
/** The Tension number each step is stored as. */
export const TENSION_STORE: Readonly<Record<1 | 2 | 3, number>> = { 1: 2, 2: 3, 3: 5 };
/** Vertical offsets (px) that keep the three lines apart where charts draw them together. */
export const SDT_NUDGE = { S: -3, D: 0, T: 3 } as const;

/** True for one of the three Speed words. */
export function isSpeedWord(v: unknown): v is SpeedWord {
  return v === "Acceleration" || v === "Static" || v === "Deceleration";
}

/** True for one of the three level words. */
export function isLevelWord(v: unknown): v is LevelWord {
  return v === "Low" || v === "Medium" || v === "High";
}

/** A Speed word's step: Acceleration 3, Static 2, Deceleration 1, anything else 0. */
export function speedStep(word: unknown): SdtStep {
  return word === "Acceleration" ? 3 : word === "Static" ? 2 : word === "Deceleration" ? 1 : 0;
}

/** A Demand word's step: High 3, Medium 2, Low 1, anything else 0. */
export function demandStep(word: unknown): SdtStep {
  return word === "High" ? 3 : word === "Medium" ? 2 : word === "Low" ? 1 : 0;
}

function finite(n: unknown): number | null {
  return typeof n === "number" && Number.isFinite(n) ? n : null;
}

/** A Tension number's step: none 0; up to 2 gives 1; 3 gives 2; above 3 gives 3. */
export function tensionStep(n: unknown): SdtStep {
  const v = finite(n);
  if (v === null || v <= 0) return 0;
  return v <= 2 ? 1 : v <= 3 ? 2 : 3;
}

/** The level word of a Tension number, or null when it has no step. */
export function tensionWord(n: unknown): LevelWord | null {
  const step = tensionStep(n);
  return step === 0 ? null : LEVEL_WORDS[step];
}

/** A psychology power's step: none 0; up to 3 gives 1; up to 6 gives 2; above 6 gives 3. */
export function psychStep(n: unknown): SdtStep {
  const v = finite(n);
  if (v === null || v <= 0) return 0;
  return v <= 3 ? 1 : v <= 6 ? 2 : 3;
}

/** A card's three measures as a technique carries them. */
export interface TechniqueSdt {
  pacingDelta: SpeedWord | null;
  cognitiveLoad: LevelWord | null;
  powerSuspense: number | null;
}

/** A psychology card's powers as technique values: Speed from logic, Demand from empathy, Tension from suspense. */
export function psychToTechniqueSdt(card: { powerLogic?: unknown; powerEmpathy?: unknown; powerSuspense?: unknown }): TechniqueSdt {
  const s = psychStep(card.powerLogic);
  const d = psychStep(card.powerEmpathy);
  const t = psychStep(card.powerSuspense);
  return {
    pacingDelta: s === 0 ? null : SPEED_WORDS[s],
    cognitiveLoad: d === 0 ? null : LEVEL_WORDS[d],
    powerSuspense: t === 0 ? null : TENSION_STORE[t],
  };
}

/** The steps of the three measures. */
export interface SdtSteps {
  speed: SdtStep;
  demand: SdtStep;
  tension: SdtStep;
}

/** The steps of a card's technique values. */
export function sdtStepsOf(card: { pacingDelta?: unknown; cognitiveLoad?: unknown; powerSuspense?: unknown } | null | undefined): SdtSteps {
  return { speed: speedStep(card?.pacingDelta), demand: demandStep(card?.cognitiveLoad), tension: tensionStep(card?.powerSuspense) };
}

/** The measures as one line ("Speed: Static · Demand: High"); each part only when present. */
export function sdtLine(
  card: { pacingDelta?: unknown; cognitiveLoad?: unknown; powerSuspense?: unknown },
  options: { glyph?: boolean; sep?: string } = {},
): string {
  const parts: string[] = [];
  const speed = typeof card.pacingDelta === "string" && card.pacingDelta !== "" ? card.pacingDelta : null;
  if (speed !== null) {
    const glyph = options.glyph && isSpeedWord(speed) ? `${SPEED_GLYPH[speed]} ` : "";
    parts.push(`${SDT.S.name}: ${glyph}${speed}`);
  }
  if (typeof card.cognitiveLoad === "string" && card.cognitiveLoad !== "") parts.push(`${SDT.D.name}: ${card.cognitiveLoad}`);
  const tension = tensionWord(card.powerSuspense);
  if (tension !== null) parts.push(`${SDT.T.name}: ${tension}`);
  return parts.join(options.sep ?? " · ");
}

/** The red a Tension number is shaded with, or null when it is missing or not above 0. */
export function tensionShade(n: unknown): string | null {
  const v = finite(n);
  if (v === null || v <= 0) return null;
  const r = Math.round(v);
  if (r >= 3) return "#ef4444";
  if (r === 2) return "rgba(239,68,68,0.6)";
  return "rgba(239,68,68,0.3)";
}

/** What each step of each measure means, as the SDT popover explains it. */
export const SDT_MEANINGS: Readonly<Record<"S" | "D" | "T", Readonly<Record<1 | 2 | 3, { label: string; sentence: string }>>>> = {
  S: {
    3: { label: "Acceleration", sentence: "Drives the story forward: raises urgency and shortens beats" },
    2: { label: "Static", sentence: "Holds the pace: sustains momentum without pushing forward" },
    1: { label: "Deceleration", sentence: "Slows the story: creates space for reflection or weight" },
  },
  D: {
    3: { label: "High", sentence: "Dense: demands close attention and active processing from the reader" },
    2: { label: "Medium", sentence: "Balanced: accessible without being effortless" },
    1: { label: "Low", sentence: "Light: easy to absorb, lets the story breathe" },
  },
  T: {
    3: { label: "High", sentence: "Strong suspense: holds the reader in tight anticipation" },
    2: { label: "Medium", sentence: "Builds unease: adds pressure without full suspense" },
    1: { label: "Low", sentence: "Minimal tension: grounds rather than pressurises the scene" },
  },
};
