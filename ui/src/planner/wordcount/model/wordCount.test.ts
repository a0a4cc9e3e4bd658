import { describe, expect, it } from "vitest";
import { testBoard } from "../../view/testBoards";
import { countText, pagesOf, parseTarget, projectTargetWords } from "./wordCountFormats";
import { dailyQuota, daysLeft, quotaLine, streakOf, twoWeeks, wordsToday } from "./writingPace";
import { WordHistorySampler, HISTORY_SAMPLE_MS, type SamplerTimers } from "./wordHistorySampler";
import { selectionWritten, tracksWithIndex, wordCountSheet } from "./wordCountSheet";

const words = (n: number) => `<p>${Array.from({ length: n }, () => "word").join(" ")}</p>`;

// Two tracks; the second slot is research with a stacked card of its own.
function sampleBoard() {
  const b = testBoard([
    { track: "Part One", card: "Arrival", note: words(100), stack: ["Later"] },
    { card: "Notes on ships", note: words(40), stack: [""] },
    { track: "Part Two", card: "", note: words(7) },
  ]);
  return {
    ...b,
    slotModes: [null, "research" as const, null],
    stackNotes: [[words(30)], [words(5)], null],
    slotWordCounts: [200, 500, 0],
    stackWordCounts: [[50], [60], null],
  };
}

describe("the sheet of a board", () => {
  const sheet = wordCountSheet(sampleBoard());

  it("leaves research slots and their stacked cards out of every total", () => {
    expect(sheet.written).toBe(100 + 30 + 7);
    expect(sheet.target).toBe(200 + 50);
    expect(tracksWithIndex(sheet).map((g) => [g.title, g.written, g.target])).toEqual([
      ["Part One", 130, 250],
      ["Part Two", 7, 0],
    ]);
  });

  it("counts research in a custom selection", () => {
    expect(selectionWritten(sheet, new Set([1]))).toBe(45);
    expect(selectionWritten(sheet, new Set([0, 1, 2]))).toBe(182);
  });

  it("labels stacked cards and drops non-positive targets", () => {
    const [first, second] = sheet.groups[0].rows;
    expect(first.stacked[0]).toMatchObject({ title: "Later", label: "01.1", target: 50, written: 30 });
    expect(second.stacked[0].title).toBe("");
    expect(sheet.groups[1].rows[0].target).toBeNull();
    expect(sheet.scenes).toBe(3);
  });
});

describe("counts in words or pages", () => {
  it.each([
    [2500, 250, "10 pages"],
    [2300, 250, "9 pages"],
    [2400, 250, "9.5 pages"],
    [250, 250, "1 page"],
    [3130, 250, "13 pages"],
  ])("%i words at %i a page read %s", (w, wpp, text) => {
    expect(countText(w, { target: null, wordsPerPage: wpp }, "en-GB")).toBe(text);
  });

  it("stays in words until the ratio is measured", () => {
    expect(countText(1234, { target: 100, wordsPerPage: null }, "en-GB")).toBe("1,234 words");
    expect(projectTargetWords(null, { target: 100, wordsPerPage: null })).toBeNull();
    expect(projectTargetWords(90000, null)).toBe(90000);
    expect(projectTargetWords(null, { target: 100, wordsPerPage: 180.4 })).toBe(18040);
    expect(pagesOf(12_600, 1000)).toBe(13);
  });

  it.each([
    ["85000", 85000],
    ["85,000", 85000],
    [" 12 ", 12],
    ["0", null],
    ["-5", null],
    ["1.5", null],
    ["many", null],
    ["", null],
  ])("a typed target %j is %j", (text, value) => {
    expect(parseTarget(text)).toBe(value);
  });
});

describe("the deadline's quota", () => {
  const now = new Date(2026, 4, 10, 9, 30);

  it("spreads what is left over the days to the deadline's last second", () => {
    expect(daysLeft("2026-05-19", now)).toBe(10);
    expect(dailyQuota(90000, 40000, 10)).toBe(5000);
    expect(quotaLine(5000, 10, false)).toBe("5,000 a day for 10 days to finish on time");
  });

  it.each([
    ["2026-05-10", 1],
    ["2026-05-01", 1],
    ["2026-05-11", 2],
  ])("a deadline of %s leaves %i day(s)", (deadline, days) => {
    expect(daysLeft(deadline, now)).toBe(days);
  });

  it("reads the schedule's target and a reached target in their own words", () => {
    expect(quotaLine(700, 3, true)).toBe("700 today, set by your Schedule");
    expect(quotaLine(dailyQuota(100, 120, 4), 4, false)).toBe("Target reached");
    expect(quotaLine(300, 1, false)).toBe("300 a day for 1 day to finish on time");
  });
});

describe("writing activity", () => {
  it("counts today from the latest total before today", () => {
    const h = { "2026-05-08": 1000, "2026-05-09": 1500 };
    expect(wordsToday(h, 1800, "2026-05-10")).toBe(300);
    expect(wordsToday({}, 1800, "2026-05-10")).toBe(0);
    expect(wordsToday(h, 1200, "2026-05-10")).toBe(0);
  });

  it("keeps a streak only over days in a row with words", () => {
    const h = { "2026-05-05": 100, "2026-05-07": 200, "2026-05-08": 300, "2026-05-09": 450 };
    // Today 50 more; the 9th, 8th and 7th grew; the 6th has no record, so the run stops there.
    expect(streakOf(h, 500, "2026-05-10")).toBe(4);
    expect(streakOf(h, 450, "2026-05-10")).toBe(3);
  });

  it("draws two weeks ending today against the busiest day", () => {
    const bars = twoWeeks({ "2026-05-08": 100, "2026-05-09": 400 }, 450, "2026-05-10");
    expect(bars).toHaveLength(14);
    expect(bars[0].day).toBe("2026-04-27");
    expect(bars.slice(-3).map((b) => [b.day, b.words, b.share])).toEqual([
      ["2026-05-08", 0, 0],
      ["2026-05-09", 300, 1],
      ["2026-05-10", 50, 50 / 300],
    ]);
  });
});

describe("the word-history sampler", () => {
  function fakeTimers() {
    const pending = new Map<number, () => void>();
    let next = 0;
    const timers: SamplerTimers = {
      set: (fn, ms) => {
        expect(ms).toBe(HISTORY_SAMPLE_MS);
        pending.set(++next, fn);
        return next;
      },
      clear: (h) => void pending.delete(h as number),
    };
    return { timers, fire: () => [...pending.values()].forEach((fn) => fn()), pending };
  }

  function sampler(history: Record<string, number>, total: { n: number }) {
    const writes: Record<string, number>[] = [];
    const t = fakeTimers();
    const s = new WordHistorySampler(
      { total: () => total.n, history: () => history, write: (h) => void writes.push(h), today: () => "2026-05-10" },
      t.timers,
    );
    return { s, writes, ...t };
  }

  it("writes once after the board has been still, the first record also under yesterday", () => {
    const total = { n: 1200 };
    const { s, writes, fire, pending } = sampler({}, total);
    s.changed();
    s.changed();
    expect(pending.size).toBe(1);
    fire();
    expect(writes).toEqual([{ "2026-05-09": 1200, "2026-05-10": 1200 }]);
  });

  it("writes nothing when today already has the total", () => {
    const { s, writes, fire } = sampler({ "2026-05-10": 900 }, { n: 900 });
    s.changed();
    fire();
    expect(writes).toEqual([]);
  });

  it("keeps earlier days and moves today's total on", () => {
    const { s, writes, fire } = sampler({ "2026-05-08": 500, "2026-05-10": 900 }, { n: 950 });
    s.changed();
    fire();
    expect(writes).toEqual([{ "2026-05-08": 500, "2026-05-10": 950 }]);
  });

  it("a disposed sampler never writes", () => {
    const { s, writes, pending } = sampler({}, { n: 10 });
    s.changed();
    s.dispose();
    expect(pending.size).toBe(0);
    expect(writes).toEqual([]);
  });
});
