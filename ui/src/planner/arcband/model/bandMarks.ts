// Where the band draws things along the board: slot boundaries as shares of
// its width, the boundary a pointer is near, and the chapters' numbers and
// ticks above the cards they hold.

import { canInsertNode } from "./arcNodes";
import type { ArcBandShape } from "./arcStages";

/** How near (px) the pointer must come to a boundary for the band to offer a node there. */
export const NODE_REACH_PX = 40;

/** The share of the band's width (0 to 1) at which `slot` begins. */
export function slotShare(slot: number, slotCount: number): number {
  return slotCount > 0 ? Math.min(1, Math.max(0, slot / slotCount)) : 0;
}

/**
 * The boundary (the slot it comes before) nearest to the pointer at `share`
 * of a band `widthPx` wide that can take a new node and lies within reach,
 * or null.
 */
export function boundaryNear(shape: ArcBandShape, share: number, slotCount: number, widthPx: number): number | null {
  if (slotCount < 2 || widthPx <= 0 || !Number.isFinite(share)) return null;
  const slotPx = widthPx / slotCount;
  const at = share * slotCount;
  const reach = Math.floor(NODE_REACH_PX / slotPx);
  let best: number | null = null;
  let bestPx = Number.POSITIVE_INFINITY;
  for (let slot = Math.round(at) - reach - 1; slot <= Math.round(at) + reach + 1; slot++) {
    if (!canInsertNode(shape, slot, slotCount)) continue;
    const px = Math.abs(at - slot) * slotPx;
    if (px <= NODE_REACH_PX && px < bestPx) {
      best = slot;
      bestPx = px;
    }
  }
  return best;
}

/** What the band needs of a chapter: its main cards and every card it holds, in reading order. */
export interface ChapterCards {
  name: string;
  color: string;
  primaries: readonly number[];
  sequence: readonly { slot: number }[];
}

/** A chapter's number over its first main card. */
export interface ChapterNumberMark {
  chapter: string;
  number: number;
  color: string;
  /** Share of the band's width at the middle of the slot. */
  share: number;
}

/** One card of a chapter. */
export interface ChapterTick {
  key: string;
  chapter: string;
  color: string;
  share: number;
}

/** The numbers (chapters counted from 1 in the order given) and one tick per card, ticks in one slot spread across it. */
export function chapterMarks(chapters: readonly ChapterCards[], slotCount: number): { numbers: ChapterNumberMark[]; ticks: ChapterTick[] } {
  const numbers: ChapterNumberMark[] = [];
  const perSlot = new Map<number, { chapter: ChapterCards }[]>();
  chapters.forEach((c, i) => {
    const main = c.primaries[0] ?? c.sequence[0]?.slot;
    if (main !== undefined && main < slotCount)
      numbers.push({ chapter: c.name, number: i + 1, color: c.color, share: slotShare(main + 0.5, slotCount) });
    for (const card of c.sequence) {
      if (card.slot < 0 || card.slot >= slotCount) continue;
      const list = perSlot.get(card.slot) ?? [];
      list.push({ chapter: c });
      perSlot.set(card.slot, list);
    }
  });
  const ticks: ChapterTick[] = [];
  for (const [slot, cards] of [...perSlot.entries()].sort((a, b) => a[0] - b[0])) {
    cards.forEach(({ chapter }, k) =>
      ticks.push({
        key: `${slot}.${k}`,
        chapter: chapter.name,
        color: chapter.color,
        share: slotShare(slot + (k + 1) / (cards.length + 1), slotCount),
      }),
    );
  }
  return { numbers, ticks };
}
