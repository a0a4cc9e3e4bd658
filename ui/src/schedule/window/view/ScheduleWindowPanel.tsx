// The Schedule window as the planner page hosts it under the "schedule" tool:
// drawn over the whole window, closed by its buttons or Escape.

import { useEffect } from "react";
import { createPortal } from "react-dom";
import type { HostedPanelProps } from "../../../planner/toolbar";
import { usePlanContext } from "../../hooks";
import ScheduleWindow from "./ScheduleWindow";

/** A project file the Schedule may open: one it keeps, saved as a project. */
function openable(path: string): boolean {
  return path.toLowerCase().endsWith(".qlmr");
}

export function ScheduleWindowPanel({ context, onClose }: HostedPanelProps) {
  const ctx = usePlanContext();
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape") return;
      e.preventDefault();
      e.stopPropagation();
      onClose();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [onClose]);
  const session = context.session;
  const openProject = (path: string) => {
    const known = ctx && Object.values(ctx.schedule.projects).some((p) => p.path === path);
    if (!known || !openable(path) || !session.openRecent) return;
    onClose();
    void session.openRecent({ path });
  };
  return createPortal(
    <div className="qm-sched-backdrop">
      {ctx ? (
        <ScheduleWindow ctx={ctx} onClose={onClose} onOpenProject={session.openRecent ? openProject : undefined} />
      ) : (
        <div className="qm-sched qm-sched-waiting" role="status">
          Working out your plan…
        </div>
      )}
    </div>,
    document.body,
  );
}
