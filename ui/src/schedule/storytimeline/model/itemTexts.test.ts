import { describe, expect, it } from "vitest";
import { itemDetail, storyDateText, timeCraftSpan, zoneDaysText } from "./itemTexts";

describe("how the timeline's dates read", () => {
  it.each([
    ["a date with a time", "2024-03-05T09:00:00", "Tuesday 5 March 2024"],
    ["a year below 100 stays as written", "0079-08-24", "Thursday 24 August 0079"],
    ["a story day", "0001-01-03", "Day 3"],
    ["before the first story day", "0000-12-31", "Before Day 1"],
    ["a day that does not exist", "2024-02-30", ""],
    ["text that is no date", "next spring", ""],
    ["nothing", null, ""],
  ])("%s", (_name, value, text) => {
    expect(storyDateText(value)).toBe(text);
  });

  it.each([
    ["both dates", "Flashback\u001f2024-03-05\u001f2024-03-07\u001fnotes", "Tuesday 5 March 2024 → Thursday 7 March 2024"],
    ["a date as the writer typed it", "Time Jump\u001f1850\u001f1860\u001f", "1850 → 1860"],
    ["no dates", "Flashback\u001f\u001f\u001f", ""],
  ])("a Time Craft span from %s", (_name, note, text) => {
    expect(timeCraftSpan(note)).toBe(text);
  });

  it("joins the day and the date, and says one thing once", () => {
    expect(itemDetail("Day 2 · Night", "Thursday 7 March 2024")).toBe("Day 2 · Night · Thursday 7 March 2024");
    expect(itemDetail("Day 3", "Day 3")).toBe("Day 3");
    expect(itemDetail(undefined, "")).toBe("");
  });

  it.each([
    [[2, 2], "The Trial", "Day 2"],
    [[4, null, 2, 3], "The Trial", "Days 2 to 4"],
    [[1, 1], "Day 1", null],
    [[null], "The Trial", null],
  ])("the days %j of a zone named %s", (days, name, text) => {
    expect(zoneDaysText(days, name)).toBe(text);
  });
});
