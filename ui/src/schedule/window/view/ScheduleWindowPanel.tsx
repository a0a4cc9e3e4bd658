// The Schedule window as the planner page hosts it under the "schedule" tool:
// drawn over the whole window, closed by its buttons or Escape.

import { useEffect, useMemo, useRef } from "react";
import { createPortal } from "react-dom";
import type { HostedPanelProps } from "../../../planner/toolbar";
import { usePlanContext } from "../../hooks";
import { scheduleBoardOf } from "./scheduleBoard";
import { writingRecordOf } from "../../../clinic/reports/record";
import { recordInsights } from "./recordInsights";
import ScheduleWindow from "./ScheduleWindow";

/** A project file the Schedule may open: one it keeps, saved as a project. */
function openable(path: string): boolean {
  return path.toLowerCase().endsWith(".qlmr");
}

export function ScheduleWindowPanel({ context, onClose }: HostedPanelProps) {
  const ctx = usePlanContext();
  const root = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape") return;
      // A dialog opened over the Schedule (the settings, a question) takes its own Escape.
      const target = e.target instanceof Node ? e.target : null;
      if (target && target !== document.body && !root.current?.contains(target)) return;
      e.preventDefault();
      e.stopPropagation();
      onClose();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [onClose]);
  // Focus comes into the window, so its keys are its own from the first press.
  useEffect(() => root.current?.focus(), []);
  const session = context.session;
  const board = useMemo(() => scheduleBoardOf(session, context.board), [context.board, session]);
  const work = useMemo(
    () => recordInsights(writingRecordOf(session as unknown as Parameters<typeof writingRecordOf>[0]).get().record, Date.now()),
    [session],
  );
  // The chapters' cards are the active board's, so Open shows the card there once the Schedule is closed.
  const openCard = (uid: string) => {
    const slot = (context.board.slotUids ?? []).indexOf(uid);
    if (slot < 0) return;
    onClose();
    context.controller.revealCard(slot, null);
  };
  const openProject = (path: string) => {
    const known = ctx && Object.values(ctx.schedule.projects).some((p) => p.path === path);
    if (!known || !openable(path) || !session.openRecent) return;
    onClose();
    void session.openRecent({ path });
  };
  return createPortal(
    <div className="qm-sched-backdrop" ref={root} tabIndex={-1}>
      {ctx ? (
        <ScheduleWindow
          ctx={ctx}
          onClose={onClose}
          onOpenProject={session.openRecent ? openProject : undefined}
          board={board}
          onOpenCard={openCard}
          work={work}
        />
      ) : (
        <div className="qm-sched qm-sched-waiting" role="status">
          Working out your plan…
        </div>
      )}
    </div>,
    document.body,
  );
}
