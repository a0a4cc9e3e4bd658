import { describe, expect, it } from "vitest";
import { starterById } from "./starterCatalogue";
import { actBars, cleanTargetText, starterChips, starterFooter, targetValue, typicalTarget } from "./starterSummary";

describe("the dialog's words for a starter", () => {
  it.each([
    ["novel-3act", ["30 scenes", "3 acts"]],
    ["novel-fifteen-beat", ["15 stages · 55 scenes", "3 acts"]],
    ["trilogy", ["3 boards", "12 scenes each", "3 acts each"]],
    ["blank", ["1 scene"]],
  ])("chips of %s", (id, chips) => {
    expect(starterChips(starterById(id)!)).toEqual(chips);
  });

  it.each([
    ["novel-3act", "book", "Starts with 30 scenes · 3 acts · 70k–100k words is typical for this format", "Written as Novel"],
    [
      "series-4vol",
      "book",
      "Starts with 4 boards · 10 scenes, 3 acts each · 320k–480k words total is typical for this format",
      "Written as Novel",
    ],
    ["tv-pilot", "script", "Starts with 35 scenes · 5 acts · 45–60 pages is typical for this format", "Written as Screenplay"],
  ] as const)("footer of %s", (id, style, line, written) => {
    const [first, second] = starterFooter(starterById(id)!, style);
    expect(first).toBe(line);
    expect(second.startsWith(`${written} · `)).toBe(true);
  });

  it("draws one bar per act in proportion, or one per board", () => {
    expect(actBars(starterById("novel-3act")!).map((b) => Math.round(b.share * 30))).toEqual([8, 15, 7]);
    expect(actBars(starterById("trilogy")!).map((b) => b.colour)).toEqual(["#81a6c6", "#ffcc55", "#99b898"]);
  });

  it.each([
    ["70k–100k words", "words", 85000],
    ["1k–15k words", "words", 8000],
    ["45–60 pages", "pages", 53],
    ["45–60 pages", "words", null],
    ["240k–360k words total", "words", null],
    ["45–60 pages per episode", "pages", null],
    [undefined, "words", null],
  ] as const)("typical target of %s in %s", (hint, unit, expected) => {
    expect(typicalTarget(hint, unit)).toBe(expected);
  });

  it.each([
    ["85,000", "85,000", 85000],
    ["85k words", "85", 85],
    ["1234567890123", "123456789", 123456789],
    ["abc", "", null],
    ["0", "0", null],
  ])("a target typed as %s", (typed, kept, value) => {
    expect(cleanTargetText(typed)).toBe(kept);
    expect(targetValue(cleanTargetText(typed))).toBe(value);
  });
});
