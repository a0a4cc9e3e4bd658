// The page's word-history upkeep: every edit of the active board restarts
// the sampler's quiet period. Opening or switching to a board records
// nothing by itself, and neither does the page handing it a new copy of the
// same board while nothing is unsaved (a project settling after it opens, a
// save handing back the writer's text), so a project just opened is never
// marked as changed.

import { useEffect, useMemo, useRef } from "react";
import type { Board } from "../../model/board";
import type { PlannerController } from "../../controller";
import { WordHistorySampler, wordCountSheet } from "../model";

export function useWordHistorySampler(board: Board | null, controller: PlannerController, unsaved: boolean): void {
  const current = useRef(board);
  current.current = board;
  const sampler = useMemo(
    () =>
      new WordHistorySampler({
        total: () => (current.current ? wordCountSheet(current.current).written : 0),
        history: () => current.current?.wordHistory ?? {},
        write: (history) => controller.editBoard((b) => ({ ...b, wordHistory: history })),
      }),
    [controller],
  );
  useEffect(() => () => sampler.dispose(), [sampler]);

  const edited = useRef(unsaved);
  edited.current = unsaved;
  const seenId = useRef<string | null>(null);
  useEffect(() => {
    if (!board) return;
    if (seenId.current !== board.id) {
      seenId.current = board.id;
      sampler.dispose();
      return;
    }
    if (edited.current) sampler.changed();
  }, [board, sampler]);
}
