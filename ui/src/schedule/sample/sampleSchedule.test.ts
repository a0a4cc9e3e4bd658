import { describe, expect, it } from "vitest";
import { MemoryStorage } from "../../kit/storage";
import type { Board } from "../../planner/model";
import { addDays, defaultSchedule, sanitiseSchedule, weekdayOf, type Schedule } from "../model";
import { createScheduleStore, SCHEDULE_FILE, SCHEDULE_STORAGE_KEY } from "../store";
import { buildSampleSchedule, holdsSampleBoard, sampleWritingDays, SAMPLE_BOARD_ID } from "./sampleSchedule";

/** A chapter board of `count` writing cards, each "Chapter <i>" holding i + 1 words. */
function chapters(count: number, id = SAMPLE_BOARD_ID): Board {
  const idx = Array.from({ length: count }, (_, i) => i);
  return {
    id,
    name: "The Road",
    slotIds: idx.map(() => -1),
    slotUids: idx.map((i) => `u${i}`),
    titles: idx.map((i) => `Chapter ${i}`),
    notes: idx.map((i) => `<p>${Array.from({ length: i + 1 }, () => "word").join(" ")}</p>`),
    statuses: idx.map(() => "draft2"),
    slotModes: idx.map(() => "writing"),
  } as unknown as Board;
}

// A Wednesday: the three weeks before it run from Wednesday 2026-12-09 to Tuesday 2026-12-29.
const TODAY = "2026-12-30";
const NS = "ns-oz";

function sample(today = TODAY, boards: Board[] = [chapters(60)]): Partial<Schedule> {
  const s = buildSampleSchedule({ today, projectId: NS, boards });
  if (!s) throw new Error("no sample");
  return s;
}

describe("the sample schedule's writing days", () => {
  it.each([
    ["a Wednesday", "2026-12-30", 18],
    ["a Sunday", "2027-01-03", 18],
    ["a Monday across a year's end", "2027-01-04", 18],
    ["the first of March in a leap year", "2028-03-01", 18],
  ])("are the days with hours in the 21 before %s", (_what, today, count) => {
    const days = sampleWritingDays(today);
    expect(days).toHaveLength(count);
    expect(days[0] >= addDays(today, -21) && days[days.length - 1] <= addDays(today, -1)).toBe(true);
    expect(days.every((d) => weekdayOf(d) !== 0)).toBe(true);
    expect([...days].sort()).toEqual(days);
  });
});

describe("buildSampleSchedule", () => {
  it("gives the same record for the same day and moves every date with today", () => {
    expect(sample()).toEqual(sample());
    const a = sample("2026-12-30");
    const b = sample("2027-01-06");
    const shift = (days: Record<string, unknown> | undefined) => Object.keys(days ?? {}).map((d) => addDays(d, 7));
    expect(Object.keys(b.activity![NS].days)).toEqual(shift(a.activity![NS].days));
    expect(Object.keys(b.sprints!)).toEqual(shift(a.sprints));
    expect(b.milestones!.map((m) => m.date)).toEqual(["2027-01-12", "2027-03-09"]);
    expect(b.dayNotes).toEqual({ "2027-01-03": "Read the first act aloud. The Kansas opening runs long." });
  });

  it("works out each writing day from its place k in the three weeks", () => {
    const s = sample();
    const days = sampleWritingDays(TODAY);
    const act = s.activity![NS].days;
    const doneJobs = s.jobs!.filter((j) => j.done);
    // k, words gained on c(2k), words cut on c(2k+1), status moved, Silver Shoes task, sprint words, revise job finished by
    const table: [number, number, number, boolean, boolean, number | null, "board" | "hand" | null][] = [
      [0, 140, 40, false, false, 180, "hand"],
      [1, 177, 63, false, true, null, null],
      [2, 214, 86, true, false, 238, "board"],
      [5, 325, 155, true, true, null, "board"],
      [7, 399, 81, false, false, null, null],
      [8, 176, 104, true, false, 212, "board"],
    ];
    for (const [k, plus, minus, moved, check, sprintWords, doneBy] of table) {
      const day = act[days[k]];
      expect(day.words).toBe(plus - minus);
      expect(day.changes).toEqual([
        {
          uid: `u${2 * k}`,
          board: SAMPLE_BOARD_ID,
          title: `Chapter ${2 * k}`,
          delta: plus,
          ...(moved ? { from: "draft2", to: "draft2+done" } : {}),
        },
        { uid: `u${2 * k + 1}`, board: SAMPLE_BOARD_ID, title: `Chapter ${2 * k + 1}`, delta: -minus },
      ]);
      expect(day.tasksDone).toEqual(check ? [`Check how the Silver Shoes carry Dorothy home in Chapter ${2 * k + 1}`] : []);
      expect(s.sprints![days[k]] ?? null).toEqual(sprintWords === null ? null : [{ workSec: 1500, words: sprintWords }]);
      const revise = doneJobs.find((j) => j.date === days[k]);
      expect(revise ? [revise.title, revise.minutes, revise.startStage, revise.doneBy] : null).toEqual(
        doneBy ? [`Revise Chapter ${2 * k}`, 45, "draft2", doneBy] : null,
      );
      expect(s.projects![NS].activeSecByDay[days[k]]).toBe((90 + ((17 * k) % 60)) * 60);
    }
    expect(act[days[6]].structure).toEqual({ added: [], cut: [], moved: ["Chapter 9"], newArcs: [] });
    expect(Object.values(act).filter((d) => d.structure)).toHaveLength(1);
  });

  it("lets the writing debt fall from 34 to 19 over the three weeks, split five ways", () => {
    const debt = sample().debt![NS];
    const totals = Object.values(debt).map((d) => d.tasks + d.gaps + d.basics + d.plants + d.questions);
    expect([totals[0], totals[totals.length - 1]]).toEqual([34, 19]);
    expect(Object.values(debt)[0]).toEqual({ tasks: 14, gaps: 5, basics: 7, plants: 5, questions: 3 });
  });

  it("ends the book's history at the words the board holds, never below nothing", () => {
    const board = chapters(60);
    const written = (60 * 61) / 2;
    const s = sample(TODAY, [board, chapters(2, "notebook")]);
    const days = sampleWritingDays(TODAY);
    const history = s.projects![NS].books.find((b) => b.id === `${NS}:${SAMPLE_BOARD_ID}`)!.history;
    expect(Object.keys(history)).toEqual(days);
    expect(history[days[days.length - 1]]).toBe(written);
    const act = s.activity![NS].days;
    for (let k = days.length - 1; k > 0; k--) {
      expect(history[days[k - 1]]).toBe(Math.max(0, history[days[k]] - act[days[k]].words));
    }
    expect(s.projects![NS].books.map((b) => b.id)).toEqual([`${NS}:${SAMPLE_BOARD_ID}`, `${NS}:notebook`]);
  });

  it("leaves the open tasks on the cards after those the three weeks used", () => {
    const open = sample().jobs!.filter((j) => !j.done);
    const days = sampleWritingDays(TODAY);
    expect(open.map((j) => [j.kind, j.title, j.minutes, j.date])).toEqual([
      ["revise", "Revise Chapter 36", 40, TODAY],
      ["revise", "Revise Chapter 37", 45, "2026-12-31"],
      ["housekeeping", "Continuity: Check the Silver Shoes stay on Dorothy's feet from the Munchkin country on", 15, TODAY],
      ["research", "Research: Compare the 1900 first edition with the 1903 text for the Winkie chapters", 30, null],
      ["own", "Send the first act to the editor", 20, null],
      ["revise", "Revise Chapter 38", 40, days[days.length - 2]],
    ]);
    const ids = sample().jobs!.map((j) => j.id);
    expect(new Set(ids).size).toBe(ids.length);
    expect(ids.every((id) => id.startsWith("sample-"))).toBe(true);
  });

  it("keeps every reference on the last card of a short board", () => {
    const s = sample(TODAY, [chapters(3)]);
    const act = Object.values(s.activity![NS].days);
    expect(act[5].changes.map((c) => c.uid)).toEqual(["u2", "u2"]);
    expect(Object.keys(s.sceneTime![NS])).toEqual(["u0", "u1", "u2"]);
  });

  it.each([
    ["no such board", [chapters(5, "other")]],
    ["a board without writing cards", [chapters(0)]],
  ])("is not built for %s", (_what, boards) => {
    expect(buildSampleSchedule({ today: TODAY, projectId: NS, boards })).toBeNull();
    expect(holdsSampleBoard(boards)).toBe(false);
  });

  it("survives the store's sanitiser whole", () => {
    const s = sample();
    const clean = sanitiseSchedule({ ...defaultSchedule(), ...s });
    for (const key of Object.keys(s) as (keyof Schedule)[]) expect([key, clean[key]]).toEqual([key, s[key]]);
  });
});

describe("the sample in the store", () => {
  it("is shown while on, takes changes in memory, and leaves the writer's storage and file as they were", async () => {
    const own = { ...defaultSchedule(), ownEstimate: 400, dayNotes: { "2026-12-01": "Mine." } };
    const saved = JSON.stringify(own);
    const storage = new MemoryStorage();
    storage.setItem(SCHEDULE_STORAGE_KEY, saved);
    const writes: string[] = [];
    const store = createScheduleStore({
      storage: () => storage,
      file: { read: async () => own, write: async (name) => void writes.push(name) },
    });
    store.enterSample(sample());
    expect(store.get().ownEstimate).toBe(650);
    store.update((s) => ({ ...s, dayNotes: { ...s.dayNotes, [TODAY]: "Sample note." } }));
    expect(store.get().dayNotes[TODAY]).toBe("Sample note.");
    store.leaveSample();
    await store.settled();
    expect(store.get().dayNotes).toEqual({ "2026-12-01": "Mine." });
    expect(storage.getItem(SCHEDULE_STORAGE_KEY)).toBe(saved);
    expect(writes).not.toContain(SCHEDULE_FILE);
  });
});
