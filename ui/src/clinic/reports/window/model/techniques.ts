// The technique card on each scene row, as the reports read it: its name,
// category, and the Speed, Demand and Tension it carries.

import { demandStep, isSpeedWord, tensionStep, type SdtStep, type SpeedWord } from "../../../../library/sdt";
import type { SceneRow } from "./sceneRows";

/** The library's summary of a card, as far as the reports read it. */
export interface CardSummaryIn {
  id: number;
  name: string;
  categoryName: string;
  pacingDelta: string | null;
  cognitiveLoad: string | null;
  powerSuspense: number | null;
}

export interface TechniqueInfo {
  id: number;
  name: string;
  category: string;
  speed: SpeedWord | null;
  demand: SdtStep;
  tension: SdtStep;
}

export type CardLookup = (kind: number) => CardSummaryIn | undefined;

/** The technique of each row (null where the slot holds no library card, or the library has not answered). */
export function rowTechniques(rows: readonly SceneRow[], cardOf: CardLookup | undefined): (TechniqueInfo | null)[] {
  return rows.map((r) => {
    const card = r.tech !== null && r.tech > 0 ? cardOf?.(r.tech) : undefined;
    if (!card) return null;
    return {
      id: card.id,
      name: card.name.trim() || "Untitled technique",
      category: card.categoryName.trim() || "Uncategorised",
      speed: isSpeedWord(card.pacingDelta) ? card.pacingDelta : null,
      demand: demandStep(card.cognitiveLoad),
      tension: tensionStep(card.powerSuspense),
    };
  });
}
