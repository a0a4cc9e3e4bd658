import { describe, expect, it } from "vitest";
import { defaultSchedule, type Week } from "../../model";
import { clampMinutes, plannedDayOf, presetDay, presetMinutes, taskJob, taskTitle, type TaskSubject } from "./scheduleTask";

// 2026-01-07 is a Wednesday.
const TODAY = "2026-01-07";
const week = (over: Partial<Week>): Week => ({ ...defaultSchedule().week, ...over });
const CARD: TaskSubject = { kind: "card", uid: "u1", title: "Storm", status: "draft1" };
const note = (action: string | null, text = "Check the tide tables"): TaskSubject => ({
  kind: "note",
  id: "n1",
  text,
  action,
  label: action === "research" ? "Research" : "Task",
  cardUid: "u1",
});

describe("presetDay", () => {
  it.each([
    ["a card starts tomorrow", week({ hours: [1, 1, 1, 1, 1, 1, 1] }), "card", "2026-01-08"],
    ["a note starts today", week({ hours: [1, 1, 1, 1, 1, 1, 1] }), "note", "2026-01-07"],
    ["weekdays only: Thursday for a card", week({ hours: [0, 2, 2, 2, 2, 2, 0] }), "card", "2026-01-08"],
    ["Sundays only: the next Sunday", week({ hours: [2, 0, 0, 0, 0, 0, 0] }), "note", "2026-01-11"],
    ["a day off is skipped", week({ hours: [1, 1, 1, 1, 1, 1, 1], daysOff: ["2026-01-08"] }), "card", "2026-01-09"],
    [
      "a block without hours is skipped",
      week({ hours: [1, 1, 1, 1, 1, 1, 1], blocks: [{ id: "b", from: "2026-01-07", to: "2026-01-20", label: "Away", hours: 0 }] }),
      "note",
      "2026-01-21",
    ],
    [
      "nothing in 60 days: the first day looked at",
      week({ hours: [1, 1, 1, 1, 1, 1, 1], blocks: [{ id: "b", from: "2026-01-01", to: "2026-12-31", label: "Away", hours: 0 }] }),
      "card",
      "2026-01-08",
    ],
    ["a week without hours: the first day looked at", week({ hours: [0, 0, 0, 0, 0, 0, 0] }), "note", "2026-01-07"],
  ] as const)("%s", (_name, w, kind, day) => {
    expect(presetDay(w, TODAY, kind)).toBe(day);
  });

  it("looks 60 days ahead and no further", () => {
    const away = (to: string) =>
      week({ hours: [1, 1, 1, 1, 1, 1, 1], blocks: [{ id: "b", from: "2026-01-01", to, label: "Away", hours: 0 }] });
    // Tomorrow plus 60 days is 2026-03-09: its first free day still counts, the one after does not.
    expect(presetDay(away("2026-03-08"), TODAY, "card")).toBe("2026-03-09");
    expect(presetDay(away("2026-03-09"), TODAY, "card")).toBe("2026-01-08");
  });
});

describe("minutes", () => {
  it.each([
    ["a card", CARD, 45],
    ["a research note", note("research"), 30],
    ["a rewrite note", note("rewrite"), 45],
    ["a note without an action", note(null), 20],
    ["an action the schedule does not know", note("someday"), 20],
  ] as const)("%s starts with its usual minutes", (_name, subject, minutes) => {
    expect(presetMinutes(subject)).toBe(minutes);
  });

  it.each([
    ["90", 90],
    ["2", 5],
    ["5", 5],
    ["600", 600],
    ["9999", 600],
    ["", 45],
    ["abc", 45],
    ["1 2 0", 120],
  ])("typed %j reads as %i", (typed, minutes) => {
    expect(clampMinutes(typed, 45)).toBe(minutes);
  });
});

describe("taskJob", () => {
  it("plans a card's revision from its stage on the day", () => {
    expect(taskJob(CARD, "p", "2026-01-08", 60)).toEqual({
      projectId: "p",
      kind: "revise",
      title: "Revise Storm",
      date: "2026-01-08",
      minutes: 60,
      cardUid: "u1",
      startStage: "draft1",
    });
  });

  it.each([
    ["a task", note("fix"), "housekeeping", "Task: Check the tide tables", "note:n1"],
    ["research", note("research"), "research", "Research: Check the tide tables", "research:n1"],
    ["a note without an action, planned as a task", note(null), "housekeeping", "Task: Check the tide tables", "note:n1"],
    ["an empty note", note("fix", "  "), "housekeeping", "Task: untitled note", "note:n1"],
  ] as const)("plans %s with the note it came from", (_name, subject, kind, title, source) => {
    expect(taskJob(subject, "p", TODAY, 20)).toMatchObject({ kind, title, source, date: TODAY, minutes: 20, cardUid: "u1" });
  });

  it("titles the dialog by the card or the note's first line", () => {
    expect(taskTitle(CARD)).toBe("Revise Storm");
    expect(taskTitle(note("fix", "Tide tables\nand the moon"))).toBe("Tide tables");
    expect(taskTitle(note("fix", " "))).toBe("Untitled note");
    expect(taskTitle(note("fix", "x".repeat(100)))).toHaveLength(80);
  });
});

describe("plannedDayOf", () => {
  const job = (over: object) => ({ projectId: "p", source: "note:n1", date: "2026-01-09", done: false, ...over });
  it.each([
    ["its open job's day", [job({})], "2026-01-09"],
    ["a research job", [job({ source: "research:n1" })], "2026-01-09"],
    ["not a done job", [job({ done: true })], null],
    ["not another project's", [job({ projectId: "q" })], null],
    ["not another note's", [job({ source: "note:n11" })], null],
    ["not an undated job", [job({ date: null })], null],
  ])("reads %s", (_name, jobs, day) => {
    expect(plannedDayOf(jobs, "p", "n1")).toBe(day);
  });
});
