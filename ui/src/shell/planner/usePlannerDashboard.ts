// The planner page's end of the Dashboard channel: the open project's state,
// the schedule and the plan go out while the Dashboard asks for them, and its
// requests land on the page's board, sprint timer, settings and files.

import { useEffect } from "react";
import { raiseMainWindow } from "../../bridge";
import type { PlannerController, PlannerSession } from "../../planner/controller";
import type { Board } from "../../planner/model";
import {
  boardLimits,
  dashboardState,
  DASHBOARD_CHANNEL,
  getPlanContext,
  getSchedule,
  openChannelPort,
  requestScheduleSettings,
  snapshotOfPlan,
  startPlannerHost,
  subscribePlan,
  subscribeSchedule,
  updateSchedule,
} from "../../schedule";
import { requestSprint } from "../../schedule/sprint";
import { dashboardPanelWiring } from "./dashboardPanelWiring";

function placeOf(board: Board, uid: string): { slot: number; stack: number | null } | null {
  const slot = (board.slotUids ?? []).indexOf(uid);
  if (slot >= 0) return { slot, stack: null };
  const stacks = board.stackUids ?? [];
  for (let i = 0; i < stacks.length; i++) {
    const j = (stacks[i] ?? []).indexOf(uid);
    if (j >= 0) return { slot: i, stack: j };
  }
  return null;
}

/** Keeps the Dashboard window in step with this page while the page is mounted (main window only). */
export function usePlannerDashboard(session: PlannerSession, controller: PlannerController): void {
  useEffect(() => {
    const port = openChannelPort(DASHBOARD_CHANNEL);
    if (!port) return;
    const active = () => controller.board();
    const panels = dashboardPanelWiring(session, controller);
    const host = startPlannerHost({
      port,
      limits: () => boardLimits(active(), session.getState().boards, panels.cast),
      state: () => {
        const board = active();
        return board ? dashboardState(board, session.getState().namespace, undefined, panels.parts()) : null;
      },
      feeds: panels.feeds,
      schedule: getSchedule,
      plan: () => {
        const ctx = getPlanContext();
        if (!ctx) return null;
        const st = session.getState();
        return { type: "schedule-plan", ns: st.namespace, plan: snapshotOfPlan(ctx), activeBoardId: st.activeBoardId };
      },
      reviseSize: (uid) => getPlanContext()?.reviseSizeOf(uid) ?? null,
      actions: {
        patchSchedule: (patch) => void updateSchedule((s) => ({ ...s, ...patch })),
        setSlotTarget: (i, n) => controller.setField(i, "slotWordCounts", n),
        setStackTarget: (i, j, n) => controller.setStackField(i, j, "stackWordCounts", n),
        setBoardTarget: (n) => controller.editBoard((b) => ({ ...b, targetWordCount: n })),
        setDeadline: (d) => controller.editBoard((b) => ({ ...b, targetDeadline: d })),
        openScheduleSettings: requestScheduleSettings,
        prepareSprint: requestSprint,
        openCard: (uid) => {
          const board = active();
          const here = board ? placeOf(board, uid) : null;
          if (here) return controller.revealCard(here.slot, here.stack);
          const other = session.getState().boards.find((b) => placeOf(b, uid));
          if (other) session.switchBoard(other.id);
        },
        openProject: (path, name) => void session.openRecent?.({ path, name: name || null }),
        raise: () => void raiseMainWindow(),
        ...panels.actions,
      },
    });
    // The board changes with every edit, so the state is built again only once the Dashboard's wait is over.
    let lastBoard = active();
    const offSession = session.subscribe(() => {
      const board = active();
      if (board === lastBoard) return;
      lastBoard = board;
      host.changed("state");
      host.changed("timeline");
      host.changed("schedule-full");
      host.changed("characters");
    });
    const offPanels = panels.watch((part) => host.changed(part));
    const offSchedule = subscribeSchedule(() => host.changed("schedule"));
    const offPlan = subscribePlan(() => host.changed("plan"));
    return () => {
      offSession();
      offPanels();
      offSchedule();
      offPlan();
      host.stop();
    };
  }, [session, controller]);
}
