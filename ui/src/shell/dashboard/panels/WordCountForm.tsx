// Word Count in the Dashboard: the planner's own panel over the active board
// of the boards feed, its quota line today's words of the schedule's target
// for the book. A target or deadline set here changes the mirrors at once
// and goes to the planner; pages of a script are counted in the planner only.

import { useMemo } from "react";
import { todayTargetOf, WordCountView, type WordCountEdits } from "../../../planner/wordcount/view";
import type { Board } from "../../../planner/model";
import { usePlanContext } from "../../../schedule/hooks";
import type { DashboardFormProps } from "./formTypes";
import { boardTargetEdit, deadlineEdit, slotTargetEdit, stackTargetEdit, type WordCountEdit } from "./mirrorWordCount";
import { PanelWaiting } from "./PanelWaiting";

export function WordCountForm({ link, onClose }: DashboardFormProps) {
  const { change, editFeed } = link;
  const feed = link.feeds.boards;
  const board = useMemo(
    () => (feed ? ((feed.boards.find((b) => b.id === feed.activeBoardId) as Board | undefined) ?? null) : null),
    [feed],
  );
  const ctx = usePlanContext();
  const edits = useMemo<WordCountEdits>(() => {
    const apply = (e: WordCountEdit) => {
      change(e.state);
      editFeed(
        "boards",
        (f) => ({ ...f, boards: f.boards.map((b) => (b.id === f.activeBoardId ? (e.board(b as Board) as typeof b) : b)) }),
        [e.message],
      );
    };
    return {
      setBoardTarget: (n) => apply(boardTargetEdit(n)),
      setDeadline: (iso) => apply(deadlineEdit(iso)),
      setSlotTarget: (slot, n) => apply(slotTargetEdit(slot, n)),
      setStackTarget: (slot, pos, n) => apply(stackTargetEdit(slot, pos, n)),
    };
  }, [change, editFeed]);

  if (!board) return <PanelWaiting label="Word Count" text="Reading the story’s boards…" />;
  return <WordCountView board={board} edits={edits} onClose={onClose} scheduleTarget={todayTargetOf(ctx, board.id)} todayQuota />;
}
