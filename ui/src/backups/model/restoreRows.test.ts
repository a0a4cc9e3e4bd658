import { describe, expect, it } from "vitest";
import type { BackupEntry, ProjectBackups } from "../../bridge";
import { copyName, copyRows, dailyDay, dailyRows, newestOf, restoredName, staleRows, STALE_AFTER_MS } from "./restoreRows";
import { spacingText } from "./backupFormats";
import { browseIntro } from "./restoreTexts";

const entry = (ts: number, tag: string | null = null, label: string | null = null): BackupEntry => ({
  path: `/b/Novel--${ts}${tag ? `--${tag}` : ""}.qlmr`,
  ts,
  tag,
  label,
  bytes: 2048,
});

describe("the rows of the copies", () => {
  it("puts the newest copy as opened first, keeps older ones among the others by time, and daily ones apart", () => {
    const list = [entry(9), entry(8, "opened"), entry(7, "daily", "2024-05-01"), entry(6, "last"), entry(5, "opened"), entry(4, "opened")];
    expect(copyRows(list).map((e) => e.ts)).toEqual([8, 9, 6, 5, 4]);
    expect(dailyRows(list).map((e) => e.ts)).toEqual([7]);
    expect(copyRows([entry(3), entry(2)]).map((e) => e.ts)).toEqual([3, 2]);
  });

  it.each<[string | null, string | null, string]>([
    ["opened", null, "As opened"],
    ["clear-all", null, "Before Clear All"],
    ["clear-track", "Act 1- The Call", 'Before Clear Track "Act 1- The Call"'],
    ["clear-track", null, "Before Clear Track"],
    ["outside", null, "Before outside change"],
    ["last", null, "Last saved on this Mac"],
    [null, null, "Saved"],
    ["something-new", "x", "Saved"],
  ])("names a copy tagged %j with the label %j %j", (tag, label, name) => {
    expect(copyName({ tag, label })).toBe(name);
  });

  it.each<[string, string | null, number, [number, number, number]]>([
    ["a date label", "2024-02-29", Date.UTC(2024, 5, 1, 12), [2024, 1, 29]],
    ["a label that is no date", "before the move", new Date(2024, 2, 5, 23, 30).getTime(), [2024, 2, 5]],
    ["an impossible date", "2024-02-31", new Date(2024, 2, 6, 8).getTime(), [2024, 2, 6]],
    ["no label", null, new Date(2023, 11, 31, 0, 1).getTime(), [2023, 11, 31]],
  ])("a daily copy with %s stands for its day", (_name, label, ts, [y, m, d]) => {
    const day = dailyDay({ label, ts });
    expect([day.getFullYear(), day.getMonth(), day.getDate()]).toEqual([y, m, d]);
  });

  it("finds the newest moment, none for no rows", () => {
    expect(newestOf([entry(3), entry(9), entry(5)])).toBe(9);
    expect(newestOf([])).toBeNull();
  });
});

describe("the name of a restored copy", () => {
  it.each<[string | null, string]>([
    ["Novel.qlmr", "Novel (restored).qlmr"],
    ["Novel.QLMR", "Novel (restored).qlmr"],
    ["Notes.qlmr.txt", "Notes.qlmr.txt (restored).qlmr"],
    [null, "Recovered project (restored).qlmr"],
    ["", "Recovered project (restored).qlmr"],
  ])("%j opens as %j", (filename, name) => {
    expect(restoredName(filename)).toBe(name);
  });
});

describe("the old projects", () => {
  const now = 1_800_000_000_000;
  const row = (stem: string, newestTs: number): ProjectBackups => ({ stem, count: 2, bytes: 10, newestTs });

  it("are the other projects whose newest copy is older than 90 days, never the open one", () => {
    const rows = [row("Fresh", now - 1000), row("Old", now - STALE_AFTER_MS - 1), row("Edge", now - STALE_AFTER_MS), row("Mine", 0)];
    expect(staleRows(rows, (stem) => stem === "Mine", now).map((r) => r.stem)).toEqual(["Old"]);
  });
});

describe("the texts with numbers in them", () => {
  it.each([
    [10, "10 minutes"],
    [30, "30 minutes"],
    [60, "an hour"],
    [90, "an hour"],
  ])("a spacing of %i minutes reads %j", (minutes, text) => {
    expect(spacingText(minutes)).toBe(text);
  });

  it("names the spacing and the days in the introduction", () => {
    expect(browseIntro(spacingText(20), 14)).toBe(
      "Copies kept automatically on this Mac: the file as you opened it, a copy before any Clear, a rolling set spaced 20 minutes apart, and one a day for the last 14 days.",
    );
  });
});
