// The Schedule window's tabs, rail and subtitle.

import type { PlanContext } from "../../model";

export type ScheduleTab = "calendar" | "forecast" | "writing" | "whatif" | "projects" | "route" | "chapters";

export const TAB_TEXTS: Readonly<Record<Exclude<ScheduleTab, "chapters">, { title: string; blurb: string }>> = {
  calendar: {
    title: "Calendar",
    blurb: "What you worked on, and what is planned, on any day. Select a stretch of days to take them off or change their hours.",
  },
  forecast: {
    title: "Forecast",
    blurb: "How your writing is going: this week against the plan, the days you write best, and where each book is heading.",
  },
  writing: {
    title: "Your writing",
    blurb:
      "Last week in brief, and what your own records say about how you work: when you write best, how fast scenes move on, how much of what you type stays.",
  },
  whatif: {
    title: "What if",
    blurb: "Try more writing time and see how your finish dates move. Nothing changes until you press Use these hours.",
  },
  projects: { title: "Projects", blurb: "Every project in your Schedule: in production, shelved or retired." },
  route: {
    title: "Route to publication",
    blurb:
      "The steps after the draft, dated from when each book is likely done. The lengths are starting points: change them to fit your book.",
  },
};

/** The rail's groups and their tabs; the chapters tab is named by the board's group word. */
export const RAIL: readonly { group: string; tabs: readonly ScheduleTab[] }[] = [
  { group: "Plan", tabs: ["calendar"] },
  { group: "Progress", tabs: ["forecast", "writing", "whatif"] },
  { group: "Projects", tabs: ["projects", "chapters", "route"] },
];

/** The subtitle: projects in production and the week's total hours. */
export function frameSubtitle(ctx: PlanContext): string {
  const n = ctx.projects.filter((p) => p.state === "production").length;
  const hours = ctx.schedule.week.hours.reduce((a, b) => a + b, 0);
  const shown = Math.round(hours * 100) / 100;
  return `${n}${n === 1 ? " project" : " projects"} in production · ${shown.toLocaleString()} ${shown === 1 ? "hour" : "hours"} a week`;
}
