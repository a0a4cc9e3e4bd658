// Today in the Dashboard: the planner's own Today over the mirrored plan; its
// requests that need the planner go over the channel.

import { useMemo } from "react";
import { TodayView, type TodayActions } from "../../../schedule/today/view";
import type { DashboardFormProps } from "./formTypes";

export function TodayForm({ link, onClose }: DashboardFormProps) {
  const send = link.send;
  const actions: TodayActions = useMemo(
    () => ({
      moveDeadline: (iso) => send({ type: "sched-deadline", iso }),
      updateTarget: (words) => send({ type: "sched-target", words: Math.max(0, Math.round(words)) }),
      openScene: (uid) => send({ type: "sched-open-scene", uid }),
      // The Dashboard writes no side files, so the cover is chosen in the planner.
      coverBoardId: null,
    }),
    [send],
  );
  return <TodayView actions={actions} onClose={onClose} />;
}
