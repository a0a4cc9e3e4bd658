// How much a scene costs per word: heavy scenes take longer, light ones less.

import type { CardWeight } from "./scheduleRecord";

export interface Effort {
  factor: number;
  kind: "heavy" | "light" | null;
  why: string | null;
}

const LOAD_FACTORS = [1, 1.25, 1.4, 1.5];

/** The reasons joined by ", " with " and " before the last. */
export function joinAnd(parts: readonly string[]): string {
  if (parts.length <= 1) return parts.join("");
  return `${parts.slice(0, -1).join(", ")} and ${parts[parts.length - 1]}`;
}

/** The effort of a card from its Tension (0..3), Demand (0..3) and energy (0..5). */
export function effortOf(weight: CardWeight | null | undefined): Effort {
  if (!weight) return { factor: 1, kind: null, why: null };
  const { t, d, e } = weight;
  const heavy: string[] = [];
  if (t === 3) heavy.push("High Tension");
  if (d === 3) heavy.push("High Demand");
  if (e >= 4) heavy.push("a high-energy beat");
  if (heavy.length > 0) return { factor: LOAD_FACTORS[heavy.length], kind: "heavy", why: joinAnd(heavy) };
  if ((t === 1 || d === 1) && t <= 1 && d <= 1 && e <= 2) {
    const why = t === 1 && d === 1 ? "Low Tension and Demand" : t === 1 ? "Low Tension" : "Low Demand";
    return { factor: 0.85, kind: "light", why };
  }
  return { factor: 1, kind: null, why: null };
}
