import { describe, expect, it } from "vitest";
import type { RecentProjectSummary } from "../../project/session";
import { recentEditedLine, recentShelfDetails, recentSummaryLine, recentSummaryParts, recentTileName, recentTooltip } from "./recentTiles";

const meta = (tracks: unknown, chapters: unknown, scenes: unknown, words: unknown) =>
  ({ tracks, chapters, scenes, words }) as unknown as RecentProjectSummary;

describe("the summary parts of a recent project", () => {
  it.each([
    ["one board says nothing of tracks", meta(1, 0, 0, 0), []],
    ["several boards", meta(3, 0, 0, 0), ["3 tracks"]],
    ["one chapter and one scene in the singular", meta(1, 1, 1, 1), ["1 chapter", "1 scene", "1 words"]],
    ["plurals", meta(2, 12, 40, 86000), ["2 tracks", "12 chapters", "40 scenes", "86,000 words"]],
    ["counts a side file holds as texts or nonsense are left out", meta("4", -2, Number.NaN, Infinity), []],
    ["fractions are whole counts", meta(2.5, 1.9, 0, 0), ["2 tracks", "1 chapter"]],
  ])("%s", (_case, summary, parts) => {
    expect(recentSummaryParts(summary, { words: true, locale: "en-GB" })).toEqual(parts);
  });

  it("leaves the words out where they are not wanted, and groups them by the locale where they are", () => {
    expect(recentSummaryParts(meta(1, 0, 3, 1234567), { words: false })).toEqual(["3 scenes"]);
    expect(recentSummaryParts(meta(1, 0, 0, 1234567), { words: true, locale: "de-DE" })).toEqual(["1.234.567 words"]);
  });

  it.each([
    ["no summary", { meta: undefined }, "Project"],
    ["an empty project", { meta: meta(1, 0, 0, 0) }, "Project"],
    ["parts joined with two spaces each side", { meta: meta(1, 2, 5, 900) }, "2 chapters  ·  5 scenes  ·  900 words"],
    ["a file that is gone", { meta: meta(1, 2, 5, 900), notFound: true }, "File not found"],
  ])("the summary line of %s", (_case, entry, line) => {
    expect(recentSummaryLine(entry, "en-GB")).toBe(line);
  });
});

describe("the rest of a recent tile", () => {
  it.each([
    ["Novel.qlmr", "Novel"],
    ["Novel.QLMR", "Novel"],
    ["Notes.qlmr.bak", "Notes.qlmr.bak"],
    ["", "Draft"],
  ])("the name of %j is %j", (name, shown) => {
    expect(recentTileName({ name, path: "/home/u/Draft.qlmr" })).toBe(shown);
  });

  it.each([
    ["2026-03-04T12:00:00.000Z", "Edited 4 Mar 2026"],
    ["", null],
    ["not a date", null],
  ])("the edited line of %j", (savedAt, line) => {
    expect(recentEditedLine(savedAt)).toBe(line);
  });

  it.each([
    [
      "this year's date without its year",
      { meta: meta(2, 3, 9, 5000), savedAt: "2026-03-04T12:00:00.000Z" },
      "2 tracks · 3 chapters · 9 scenes · edited 4 Mar",
    ],
    ["another year's with it", { meta: meta(1, 0, 1, 10), savedAt: "2025-12-30T12:00:00.000Z" }, "1 scene · edited 30 Dec 2025"],
    ["no date", { meta: meta(1, 0, 2, 0), savedAt: "" }, "2 scenes"],
  ])("the shelf's details of a file: %s", (_case, entry, details) => {
    expect(recentShelfDetails(entry, new Date("2026-06-01T12:00:00.000Z"))).toBe(details);
  });

  it("the tooltip tells a missing file by its path", () => {
    expect(recentTooltip({ path: "/a/B.qlmr" })).toBe("/a/B.qlmr");
    expect(recentTooltip({ path: "/a/B.qlmr", notFound: true })).toBe("Not found: /a/B.qlmr");
  });
});
