// The calendar tab: the overdue jobs, a month or a year of days with
// selection by drag or shift-click, the board's suggestions, the writer's
// ranges and the pane for the chosen days.

import { useEffect, useMemo, useRef, useState } from "react";
import type { PlanContext, PlanMilestone } from "../../model";
import { moveJobs } from "../../store";
import { OverdueCard, SuggestionList } from "../../today/view";
import { todayView } from "../../today/model";
import { monthStart } from "../model/monthGrid";
import { canMoveJobTo, pressDay, stretchBetween, type Stretch } from "../model/selection";
import { DayPane } from "./DayPane";
import { RangeList } from "./RangeList";
import { MonthView } from "./MonthView";
import { YearView } from "./YearView";

export interface CalendarTabProps {
  ctx: PlanContext;
}

/** What a press on a day does while a job is being moved, or the selection it makes. */
export interface DayPress {
  down(day: string, shift: boolean): void;
  enter(day: string): void;
}

export function CalendarTab({ ctx }: CalendarTabProps) {
  const today = ctx.today;
  const [view, setView] = useState<"month" | "year">("month");
  const [offset, setOffset] = useState(0);
  const [anchor, setAnchor] = useState<string | null>(today);
  const [stretch, setStretch] = useState<Stretch>({ from: today, to: today });
  const [moving, setMoving] = useState<{ id: string; title: string } | null>(null);
  const dragging = useRef(false);
  useEffect(() => {
    const up = () => void (dragging.current = false);
    window.addEventListener("mouseup", up);
    return () => window.removeEventListener("mouseup", up);
  }, []);

  const press: DayPress = {
    down(day, shift) {
      if (moving) {
        if (canMoveJobTo(day, today)) {
          moveJobs([moving.id], day, today);
          setMoving(null);
        }
        return;
      }
      const next = pressDay(anchor, day, shift);
      setAnchor(next.anchor);
      setStretch(next.stretch);
      dragging.current = !shift;
    },
    enter(day) {
      if (dragging.current && anchor && !moving) setStretch(stretchBetween(anchor, day));
    },
  };

  const milestonesByDay = useMemo(() => {
    const m = new Map<string, PlanMilestone[]>();
    for (const x of ctx.milestones) m.set(x.date, [...(m.get(x.date) ?? []), x]);
    return m;
  }, [ctx.milestones]);

  const overdue = useMemo(() => todayView(ctx, "all").overdue, [ctx]);
  const single = stretch.from === stretch.to;
  const suggestDay = single && stretch.from >= today ? stretch.from : today;
  const projectName = ctx.projectId ? ctx.schedule.projects[ctx.projectId]?.name || "this project" : "this project";
  const blocks = [...ctx.schedule.week.blocks].sort((a, b) => (a.from < b.from ? -1 : a.from > b.from ? 1 : 0));

  const goToday = () => {
    setOffset(0);
    setAnchor(today);
    setStretch({ from: today, to: today });
  };
  const openMonth = (day: string) => {
    const [y, m] = day.split("-").map(Number);
    const [ty, tm] = today.split("-").map(Number);
    setView("month");
    setOffset((y - ty) * 12 + (m - tm));
    setAnchor(day);
    setStretch({ from: day, to: day });
  };

  return (
    <div className="qm-sched-calendar">
      <OverdueCard jobs={overdue} schedule={ctx.schedule} today={today} />
      <div className="qm-sched-cal-bar">
        <div className="qm-sched-seg" role="radiogroup" aria-label="Calendar view">
          {(["month", "year"] as const).map((v) => (
            <button
              key={v}
              type="button"
              role="radio"
              aria-checked={view === v}
              onClick={() => {
                setView(v);
                setOffset(0);
              }}
            >
              {v === "month" ? "Month" : "Year"}
            </button>
          ))}
        </div>
        <div className="qm-sched-cal-nav">
          <button type="button" className="qm-button" onClick={() => setOffset((o) => o - 1)}>
            ‹ Earlier
          </button>
          <button type="button" className="qm-button" onClick={goToday}>
            Today
          </button>
          <button type="button" className="qm-button" onClick={() => setOffset((o) => o + 1)}>
            Later ›
          </button>
        </div>
      </div>
      {moving ? (
        <p className="qm-sched-moving" role="status">
          Click a day from today on to move {moving.title} there
          <button type="button" className="qm-button" onClick={() => setMoving(null)}>
            Cancel
          </button>
        </p>
      ) : null}
      <div className="qm-sched-cal-layout">
        <div className="qm-sched-cal-grid">
          {view === "month" ? (
            <MonthView ctx={ctx} first={monthStart(today, offset)} stretch={stretch} press={press} milestonesByDay={milestonesByDay} />
          ) : (
            <YearView ctx={ctx} offset={offset} stretch={stretch} press={press} onOpenMonth={openMonth} />
          )}
          <p className="qm-sched-legend">
            <span>Drag across days, or click one and shift-click another, to select a stretch.</span>
            {view === "year" ? <span>Double-click a day to open its month.</span> : null}
            <span className="qm-sched-key qm-sched-key-planned">Planned</span>
            <span className="qm-sched-key qm-sched-key-written">Written</span>
          </p>
          {ctx.projectId && ctx.suggestions.length > 0 ? (
            <section className="qm-sched-card" aria-label="Suggested by your board">
              <h3>
                Suggested by your board <span className="qm-sched-count">{`${ctx.suggestions.length} for ${projectName}`}</span>
              </h3>
              <SuggestionList suggestions={ctx.suggestions} projectId={ctx.projectId} today={suggestDay} />
            </section>
          ) : null}
          {blocks.length > 0 ? (
            <section className="qm-sched-card" aria-label="Your ranges">
              <h3>Your ranges</h3>
              <RangeList blocks={blocks} />
            </section>
          ) : null}
        </div>
        <DayPane ctx={ctx} stretch={stretch} onMoveJob={(id, title) => setMoving({ id, title })} />
      </div>
    </div>
  );
}
