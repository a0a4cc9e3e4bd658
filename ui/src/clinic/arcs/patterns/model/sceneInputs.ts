// What the pattern checks read of the board: one scene per slot whose own
// card exists and is not a Chapter Header, and every plant by slot. Stacked
// cards are not read.

import { boardLabels } from "../../../../planner/chapters";
import { CHAPTER_HEADER, type ArcItem, type Board, type CardData } from "../../../../planner/model";

export interface PatternScene {
  slot: number;
  /** The Speed word in force, or null. */
  pacing: string | null;
  chars: readonly string[];
  location: string | null;
}

export interface PlantInput {
  id: string;
  name: string;
  status: string;
  plantedAt: number | null;
  appearances: readonly number[];
  payoffAt: number | null;
}

/** The scenes of the board's page cards, in slot order. */
export function patternScenes(cards: readonly CardData[]): PatternScene[] {
  const scenes: PatternScene[] = [];
  for (const card of cards) {
    if (card.kind === null || card.kind === CHAPTER_HEADER) continue;
    scenes.push({ slot: card.slot, pacing: card.speed, chars: card.chars, location: card.location });
  }
  return scenes;
}

const slotNumber = (v: unknown): number | null => (typeof v === "number" && Number.isInteger(v) && v >= 0 ? v : null);

/** The plants and payoffs as the checks read them; a record without an id is left out. */
export function plantInputs(items: readonly ArcItem[]): PlantInput[] {
  const out: PlantInput[] = [];
  for (const item of items) {
    if (typeof item.id !== "string" || item.id === "") continue;
    const seen = Array.isArray(item.appearances) ? (item.appearances as unknown[]) : [];
    out.push({
      id: item.id,
      name: typeof item.name === "string" ? item.name : "",
      status: typeof item.status === "string" ? item.status : "open",
      plantedAt: slotNumber(item.plantedAt),
      appearances: seen.map(slotNumber).filter((s): s is number => s !== null),
      payoffAt: slotNumber(item.payoffAt),
    });
  }
  return out;
}

/** The scene label of each scene index, from the board's labels ("04", "02b"). */
export function sceneIndexLabels(board: Board, scenes: readonly PatternScene[]): (index: number) => string {
  const label = boardLabels(board);
  return (index) => {
    const scene = scenes[index];
    return scene ? label(scene.slot, null) : "";
  };
}
