import { describe, expect, it } from "vitest";
import { buildPlanContext, sanitiseSchedule, type NewJob } from "../../model";
import { todayLine } from "./todayLine";

// Wednesday 7 January 2026.
const NOW = new Date(2026, 0, 7, 10).getTime();
const TODAY = "2026-01-07";

function lineFor(over: { state?: string; hours?: number[]; jobs?: (Partial<NewJob> & { done?: boolean })[]; written?: number } = {}) {
  const schedule = sanitiseSchedule({
    week: { hours: over.hours ?? [0, 2, 2, 2, 2, 2, 0] },
    ownEstimate: 500,
    projects: {
      p: {
        name: "P",
        state: over.state ?? "production",
        books: [{ id: "p:b", name: "Novel", bookTarget: 9000, history: over.written ? { [TODAY]: over.written } : {} }],
      },
    },
    jobs: (over.jobs ?? []).map((j, i) => ({ id: `j${i}`, projectId: "p", kind: "own", title: "Job", date: TODAY, minutes: 20, ...j })),
  });
  const ctx = buildPlanContext({
    schedule,
    now: NOW,
    open: {
      id: "p",
      activeBoardId: "b",
      summary: { id: "p", name: "P", path: "/p.qlmr", books: schedule.projects.p.books, activeSecByDay: {} },
      cards: [],
      activeSecByDay: null,
    },
  });
  return { line: todayLine(ctx), target: ctx.plan.books[0]?.todayTarget ?? null };
}

describe("todayLine", () => {
  it("gives the day's words against the target and the jobs left", () => {
    const { line, target } = lineFor({ jobs: [{}, { done: true }, { date: "2026-01-08" }] });
    expect(target).toBeGreaterThan(0);
    expect(line).toBe(`Today: 0 of ${target!.toLocaleString("en-US")} words · 1 job left`);
  });

  it("says when the day's jobs are done", () => {
    expect(lineFor({ hours: [0, 0, 0, 0, 0, 0, 0], jobs: [{ done: true }] }).line).toBe("Today: today's jobs done");
  });

  it.each([
    ["the project is shelved", { state: "shelved", jobs: [{}] }],
    ["the week gives no hours and no job is planned", { hours: [0, 0, 0, 0, 0, 0, 0] }],
    ["another project's job is today", { hours: [0, 0, 0, 0, 0, 0, 0], jobs: [{ projectId: "q" }] }],
  ])("is empty when %s", (_name, over) => {
    expect(lineFor(over).line).toBeNull();
  });

  it("is empty without a plan", () => {
    expect(todayLine(null)).toBeNull();
  });
});
