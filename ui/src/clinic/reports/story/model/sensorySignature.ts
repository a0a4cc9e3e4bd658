// Sensory Signature: each sense's share of the book's sensory writing, the
// dominant and quietest senses, the written scenes that engage none, and
// the readings.

import { countPhrase, type Insight } from "../../window/model/insight";
import type { SenseDensities } from "../../window/model/reportData";
import type { SceneRow } from "../../window/model/sceneRows";

export type SenseId = keyof SenseDensities;

export const SENSE_ORDER: readonly { id: SenseId; label: string; colour: string }[] = [
  { id: "sight", label: "Sight", colour: "#0ea5e9" },
  { id: "sound", label: "Sound", colour: "#14b8a6" },
  { id: "smell", label: "Smell", colour: "#22c55e" },
  { id: "taste", label: "Taste", colour: "#f43f5e" },
  { id: "touch", label: "Touch", colour: "#f59e0b" },
];

export const NO_SENSORY_LANGUAGE =
  "No sensory language detected yet. Sensory texture is read automatically from the prose you write in the Beat Writer, so this fills in as you draft.";

export interface SensoryTotal {
  id: SenseId;
  label: string;
  colour: string;
  total: number;
  share: number;
}

export interface SensorySignature {
  totals: SensoryTotal[];
  grand: number;
  dominant: SensoryTotal;
  weakest: SensoryTotal;
  dry: SceneRow[];
  insights: Insight[];
}

/** Sensory Signature, or null when no sense has any reading. */
export function sensorySignature(rows: readonly SceneRow[], senses: SenseDensities | null): SensorySignature | null {
  if (!senses) return null;
  const sums = SENSE_ORDER.map((s) => senses[s.id].reduce<number>((t, v) => t + (v ?? 0), 0));
  const grand = sums.reduce((a, b) => a + b, 0);
  if (grand <= 0) return null;
  const totals = SENSE_ORDER.map((s, k) => ({ ...s, total: sums[k], share: sums[k] / grand }));
  const dominant = totals.reduce((a, b) => (b.total > a.total ? b : a));
  const weakest = totals.reduce((a, b) => (b.total < a.total ? b : a));
  const dry = rows.filter((r) => r.words > 0 && SENSE_ORDER.every((s) => !((senses[s.id][r.i] ?? 0) > 0)));
  const insights: Insight[] = [];
  if (dominant.share >= 0.5) {
    insights.push({
      kind: "warning",
      lead: `${dominant.label} carries ${Math.round(dominant.share * 100)}% of the sensory writing.`,
      text: `Leaning this hard on one sense flattens the texture; reach for ${weakest.label.toLowerCase()} and the others.`,
    });
  }
  if (dry.length > 0) {
    insights.push({
      kind: "warning",
      lead: `${countPhrase(dry.length, "written scene engages", "written scenes engage")} no sense at all.`,
      text: "A little sensory grounding helps the reader inhabit them.",
      slot: dry[0].i,
    });
  }
  if (dominant.share < 0.4 && dry.length === 0) {
    insights.push({
      kind: "good",
      lead: "Balanced sensory texture.",
      text: "No single sense dominates and every written scene engages at least one.",
    });
  }
  return { totals, grand, dominant, weakest, dry, insights };
}
