import { describe, expect, it } from "vitest";
import { sanitiseSchedule } from "./sanitiseSchedule";
import { defaultSchedule } from "./scheduleRecord";

function dates(n: number): string[] {
  return Array.from({ length: n }, (_, i) => new Date(Date.UTC(2024, 0, 1 + i)).toISOString().slice(0, 10));
}

describe("sanitiseSchedule", () => {
  it.each([
    [
      "an hours value of 30 is 24",
      { week: { hours: [30, 1, 2, 3, 4, 5, 6] } },
      (s: ReturnType<typeof sanitiseSchedule>) => s.week.hours[0],
      24,
    ],
    ["a negative hour is 0", { week: { hours: [-3] } }, (s: ReturnType<typeof sanitiseSchedule>) => s.week.hours[0], 0],
    [
      "job minutes −5 are 0",
      { jobs: [{ id: "j", projectId: "p", minutes: -5 }] },
      (s: ReturnType<typeof sanitiseSchedule>) => s.jobs[0].minutes,
      0,
    ],
    [
      "job kind misc is own",
      { jobs: [{ id: "j", projectId: "p", kind: "misc" }] },
      (s: ReturnType<typeof sanitiseSchedule>) => s.jobs[0].kind,
      "own",
    ],
    ["a job without projectId is dropped", { jobs: [{ id: "j" }] }, (s: ReturnType<typeof sanitiseSchedule>) => s.jobs.length, 0],
    ["coolingDays NaN keeps 14", { coolingDays: NaN }, (s: ReturnType<typeof sanitiseSchedule>) => s.coolingDays, 14],
    [
      "a deadline that is not a date is none",
      { projects: { p: { books: [{ id: "p:b", deadline: "soon" }] } } },
      (s: ReturnType<typeof sanitiseSchedule>) => s.projects.p.books[0].deadline,
      null,
    ],
    [
      "a deadline of 2026-2-1 is none",
      { projects: { p: { books: [{ id: "p:b", deadline: "2026-2-1" }] } } },
      (s: ReturnType<typeof sanitiseSchedule>) => s.projects.p.books[0].deadline,
      null,
    ],
    [
      "a day off that is not a date is dropped",
      { week: { daysOff: ["monday", "2026-01-05"] } },
      (s: ReturnType<typeof sanitiseSchedule>) => s.week.daysOff,
      ["2026-01-05"],
    ],
    [
      "a page ratio of 0.5 is dropped",
      { pageRatio: { "p:b": 0.5, "p:c": 250 } },
      (s: ReturnType<typeof sanitiseSchedule>) => s.pageRatio,
      { "p:c": 250 },
    ],
    [
      "a joined notice for an unknown project is none",
      { joinedNotice: "ghost" },
      (s: ReturnType<typeof sanitiseSchedule>) => s.joinedNotice,
      null,
    ],
    [
      "a sprint without workSec is dropped",
      { sprints: { "2026-01-01": [{ words: 3 }, { workSec: 90 }] } },
      (s: ReturnType<typeof sanitiseSchedule>) => s.sprints["2026-01-01"],
      [{ workSec: 90, words: null }],
    ],
    [
      "a blank day note is dropped",
      { dayNotes: { "2026-01-01": "  ", "2026-01-02": "x".repeat(300) } },
      (s: ReturnType<typeof sanitiseSchedule>) => Object.keys(s.dayNotes).map((k) => s.dayNotes[k].length),
      [200],
    ],
    [
      "a block's dates are put in order",
      { week: { blocks: [{ id: "b", from: "2026-02-10", to: "2026-02-01" }] } },
      (s: ReturnType<typeof sanitiseSchedule>) => [s.week.blocks[0].from, s.week.blocks[0].to],
      ["2026-02-01", "2026-02-10"],
    ],
    ["unknown keys are dropped", { hacked: true }, (s: ReturnType<typeof sanitiseSchedule>) => "hacked" in s, false],
  ])("%s", (_name, input, read, expected) => {
    expect(read(sanitiseSchedule(input))).toEqual(expected);
  });

  it("keeps the 400 latest of 401 sprint dates", () => {
    const all = dates(401);
    const sprints = Object.fromEntries(all.map((d) => [d, [{ workSec: 60, words: 1 }]]));
    const kept = Object.keys(sanitiseSchedule({ sprints }).sprints);
    expect(kept).toHaveLength(400);
    expect(kept[0]).toBe(all[1]);
  });

  it("gives the defaults for anything that is not an object", () => {
    for (const v of [null, 3, "x", [1]]) expect(sanitiseSchedule(v)).toEqual(defaultSchedule());
  });

  it("is stable: a sanitised record passes through unchanged", () => {
    const once = sanitiseSchedule({ week: { hours: [1, 2, 3, 4, 5, 6, 7] }, jobs: [{ id: "j", projectId: "p", title: "t" }] });
    expect(sanitiseSchedule(JSON.parse(JSON.stringify(once)))).toEqual(once);
  });
});
