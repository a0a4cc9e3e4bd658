// A small board for the reading tests: story slots, then Orphan Scenes slots;
// the card at slot i is "c<i>", its stack cards "c<i>.<j>".

import type { UidPlace } from "../../../../planner/model";
import type { ArcRowContext, ArcRowLists } from "./arcRows";
import { arcRows } from "./arcRows";
import { storyColumns, type ArcScene } from "./storyColumns";
import { arcViewRows, type ArcViewRow } from "./viewRows";

export const BOARD = "board-a";

export interface TestBoard {
  scenes: ArcScene[];
  ctx: ArcRowContext;
}

/** `story` story slots and `orphans` Orphan Scenes slots, each with `stacks` stack cards. */
export function testBoard(
  story: number,
  orphans = 0,
  opts: { stacks?: number; empty?: number[]; titles?: Record<number, string> } = {},
): TestBoard {
  const scenes: ArcScene[] = [];
  const uidPlaces = new Map<string, UidPlace>();
  for (let slot = 0; slot < story + orphans; slot++) {
    scenes.push({
      slot,
      orphan: slot >= story,
      sceneLabel: String(slot + 1).padStart(2, "0"),
      chapterLabel: null,
      title: opts.titles?.[slot] ?? null,
      empty: opts.empty?.includes(slot) ?? false,
    });
    uidPlaces.set(`c${slot}`, { slot, stack: null });
    for (let j = 0; j < (opts.stacks ?? 0); j++) uidPlaces.set(`c${slot}.${j}`, { slot, stack: j });
  }
  return { scenes, ctx: { boardId: BOARD, uidPlaces, columns: storyColumns(scenes) } };
}

/** A page-form plant on slot cards: start, steps and end given as slots. */
export function plant(
  id: string,
  start: number | null,
  mids: number[] = [],
  end: number | null = null,
  extra: Record<string, unknown> = {},
) {
  return {
    id,
    name: id,
    type: "object",
    status: end === null ? "open" : "paid-off",
    plantedAt: start,
    stackIdx: null,
    cardUid: start === null ? null : `c${start}`,
    appearances: mids,
    stageCardUids: mids.length > 0 ? mids.map((m) => `c${m}`) : null,
    payoffAt: end,
    endCardUid: end === null ? null : `c${end}`,
    away: null,
    ...extra,
  };
}

/** The view rows of plants on `board`. */
export function viewRowsOf(board: TestBoard, lists: Partial<ArcRowLists>): ArcViewRow[] {
  const rows = arcRows({ storyQuestions: [], plantPayoffs: [], knowledgeItems: [], ...lists }, board.ctx);
  return arcViewRows(rows, board.ctx);
}
