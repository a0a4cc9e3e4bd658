import { describe, expect, it } from "vitest";
import type { Board } from "../../model/board";
import { normaliseRevisionHistory, recordRevision, revisionAge, revisionLabel, revisionOf, type RevisionSnapshot } from "./revisions";

const base: Board = {
  id: "b",
  name: "B",
  slotIds: [-1, -1],
  slotUids: ["a", "b"],
  titles: ["One", "Two"],
  notes: [null, null],
  statuses: [null, null],
  sceneColors: [null, null],
  sceneChars: [null, null],
  slotLocations: [null, null],
  slotChapterTags: [null, null],
  actMarkers: [1, 2],
  chapterOrder: [],
};

describe("revisionLabel", () => {
  it.each<[string, Partial<Board>, string]>([
    ["more slots", { slotIds: [-1, -1, -1] }, "Added stack"],
    ["fewer slots", { slotIds: [-1] }, "Removed stack"],
    ["cards moved", { slotIds: [7, -1] }, "Moved stack"],
    ["act markers moved (before characters)", { actMarkers: [0, 1], sceneChars: [["Ann"], null] }, "Changed act structure"],
    ["characters changed (before colours)", { sceneChars: [["Ann"], null], sceneColors: ["#f00", null] }, "Updated characters"],
    ["a colour changed", { sceneColors: ["#f00", null] }, "Changed colour"],
    ["a location changed", { slotLocations: ["Inn", null] }, "Updated location"],
    ["a chapter changed (before titles)", { slotChapterTags: ["A", null], titles: ["x", "y"] }, "Updated chapters"],
    ["a title changed", { titles: ["One!", "Two"] }, "Edited title"],
    ["prose changed", { notes: ["<p>Hi</p>", null] }, "Edited notes"],
    ["only the chapter order changed", { chapterOrder: ["A"] }, "Updated arc"],
  ])("%s", (_name, patch, label) => {
    expect(revisionLabel(revisionOf(base), revisionOf({ ...base, ...patch }))).toBe(label);
  });

  it("the first revision of a board is its initial snapshot", () => {
    expect(revisionLabel(null, revisionOf(base))).toBe("Initial snapshot");
  });
});

describe("recordRevision", () => {
  const first = recordRevision([], base, null, 10);

  it("records a changed board after the newest revision", () => {
    const next = recordRevision(first.history!, { ...base, titles: ["Uno", "Two"] }, first.considered, 20);
    expect(next.history?.map((h) => [h.ts, h.label])).toEqual([
      [10, "Initial snapshot"],
      [20, "Edited title"],
    ]);
  });

  it.each<[string, string | null]>([
    ["the version just considered is not considered again", "same"],
    ["a version equal to the newest kept one is not kept", null],
  ])("%s", (_name, last) => {
    const step = recordRevision(first.history!, base, last === "same" ? first.considered : null, 30);
    expect(step.history).toBeNull();
  });

  it("a 21st revision drops the oldest", () => {
    let history: RevisionSnapshot[] = [];
    let considered: string | null = null;
    for (let i = 0; i < 21; i++) {
      const step = recordRevision(history, { ...base, titles: [`T${i}`, "Two"] }, considered, i);
      history = step.history ?? history;
      considered = step.considered;
    }
    expect(history).toHaveLength(20);
    expect(history[0].ts).toBe(1);
  });
});

describe("normaliseRevisionHistory", () => {
  it.each<[string, unknown, number]>([
    ["not a list", { ts: 1 }, 0],
    ["entries without a time or slots are dropped", [{ ts: "x", slotIds: [] }, { ts: 1 }, { ts: 2, slotIds: [-1] }], 1],
    ["at most the last twenty", Array.from({ length: 25 }, (_, i) => ({ ts: i, slotIds: [] })), 20],
  ])("%s", (_name, raw, count) => {
    expect(normaliseRevisionHistory(raw)).toHaveLength(count);
  });

  it("per-slot lists of another length are cut or padded to the slots, and values are checked", () => {
    const [e] = normaliseRevisionHistory([
      { ts: 5, label: 7, slotIds: [-1, "x"], slotUids: ["a", "b", "c"], titles: ["t"], guideCurve: [2, -1, "x"], actMarkers: [1, -2, 1.5] },
    ]);
    expect(e).toMatchObject({
      label: "Updated arc",
      slotIds: [-1, null],
      slotUids: ["a", "b"],
      titles: ["t", null],
      guideCurve: [1, 0, null],
      actMarkers: [1],
    });
  });
});

describe("revisionAge", () => {
  const now = Date.UTC(2024, 5, 10, 12, 0, 0);
  it.each<[string, number, string]>([
    ["59 seconds ago", 59_000, "Just now"],
    ["61 seconds ago", 61_000, "1m ago"],
    ["61 minutes ago", 61 * 60_000, "1h ago"],
    ["23 hours 59 minutes ago", 86_340_000, "23h ago"],
  ])("%s reads %s", (_name, ago, text) => {
    expect(revisionAge(now - ago, now)).toBe(text);
  });

  it("two days ago reads as its date", () => {
    const ts = now - 2 * 86_400_000;
    expect(revisionAge(ts, now, "en-GB")).toBe(new Date(ts).toLocaleDateString("en-GB", { month: "short", day: "numeric" }));
  });
});
