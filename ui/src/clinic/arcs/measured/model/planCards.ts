// The measured cards as the plan reads them: the Speed and Demand words in
// force (a slot card's from its page data, which holds the scene's own
// values; a stacked card's from its technique), its scene label and title.

import type { Board, CardData } from "../../../../planner/model";
import type { PlanCard } from "./againstPlan";
import type { MeasuredCard } from "./readingList";

/** A stacked card's technique as the plan reads it. */
export type StackedPlan = (kind: number) => { name?: string; pacingDelta?: unknown; cognitiveLoad?: unknown } | undefined;

const text = (v: unknown): string => (typeof v === "string" ? v.trim() : "");

/** The plan of each measured card, in the same order. */
export function planCardsOf(
  board: Board,
  measured: readonly MeasuredCard[],
  cards: readonly CardData[],
  stacked: StackedPlan,
  labelOf: (slot: number, stack: number | null) => string,
): PlanCard[] {
  return measured.map(({ uid, slot, stack }) => {
    const label = labelOf(slot, stack);
    if (stack === null) {
      const data = cards[slot];
      return {
        uid,
        slot,
        stack,
        label,
        title: text(data?.title) || text(data?.kindName),
        pacingDelta: data?.speed,
        cognitiveLoad: data?.demand,
      };
    }
    const kind = board.slotStacks?.[slot]?.[stack];
    const technique = typeof kind === "number" ? stacked(kind) : undefined;
    const own = text((board.stackTitles as unknown[][] | undefined)?.[slot]?.[stack]);
    return {
      uid,
      slot,
      stack,
      label,
      title: own || text(technique?.name),
      pacingDelta: technique?.pacingDelta,
      cognitiveLoad: technique?.cognitiveLoad,
    };
  });
}
