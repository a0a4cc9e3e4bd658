// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { chapterCardSequence } from "./cardSequence";
import { inferStoryDays, type StoryDayInfo } from "./inferStoryDays";
import type { StoryDays } from "./storyDayEntries";
import { storyBoard, type TestSlot } from "./testStory";

/** A card's day in short: "1 night", "before", "flashback", "flash forward", "-" for none. */
function short(info: StoryDayInfo | undefined): string {
  if (!info) return "absent";
  if (info.flashback) return "flashback";
  if (info.flashForward) return "flash forward";
  const day = info.before ? "before" : info.day === null ? "-" : String(info.day);
  return info.tod ? `${day} ${info.tod}` : day;
}

function days(slots: TestSlot[], storyDays: StoryDays = {}): Record<string, string> {
  const board = storyBoard(slots, { chapterOrder: ["Ch 1", "Ch 2"] });
  const inferred = inferStoryDays(chapterCardSequence(board, storyDays), storyDays);
  const out: Record<string, string> = {};
  slots.forEach((s, i) => {
    if (s.timeCraft === undefined) out[s.uid ?? `u${i}`] = short(inferred.get(s.uid ?? `u${i}`));
    (s.stack ?? []).forEach((c, j) => (out[c.uid ?? `u${i}.${j}`] = short(inferred.get(c.uid ?? `u${i}.${j}`))));
  });
  return out;
}

describe("inferring story days", () => {
  it.each<[string, TestSlot[], StoryDays, Record<string, string>]>([
    ["an undated first scene is Day 1, an undated one after it with no times has none", [{}, {}], {}, { u0: "1", u1: "-" }],
    [
      "evening to morning moves to the next day",
      [{ heading: "INT. HALL - EVENING" }, { heading: "EXT. YARD - MORNING" }],
      {},
      { u0: "1 evening", u1: "2 morning" },
    ],
    [
      "afternoon to evening stays on the day",
      [{ heading: "INT. HALL - AFTERNOON" }, { heading: "EXT. YARD - EVENING" }],
      {},
      { u0: "1 afternoon", u1: "1 evening" },
    ],
    [
      "a CONTINUOUS heading keeps the day and the time of the scene before",
      [{ heading: "INT. HALL - NIGHT" }, { heading: "EXT. YARD - MORNING" }, { heading: "INT. HALL - CONTINUOUS" }],
      {},
      { u0: "1 night", u1: "2 morning", u2: "2 morning" },
    ],
    [
      "dates rank by calendar order from the first date",
      [{ date: "2024-03-05" }, { date: "2024-03-07" }, { date: "2024-03-05" }],
      {},
      { u0: "1", u1: "2", u2: "1" },
    ],
    [
      "a date before the first one of a dated story is before Day 1",
      [{ date: "2024-03-05T20:30:00" }, { date: "2024-03-01" }, { date: "2024-03-09T06:00:00" }],
      {},
      { u0: "1 evening", u1: "before", u2: "2 dawn" },
    ],
    [
      "story-day values give their own day",
      [{ date: "0001-01-10" }, { date: "0000-12-30" }, { date: "0001-01-03" }],
      {},
      { u0: "10", u1: "before", u2: "3" },
    ],
    [
      "an undated story counts calendar dates on from the day reached",
      [{}, { date: "2024-03-05" }, { date: "2024-03-07" }, { date: "2024-03-02" }],
      {},
      { u0: "1", u1: "-", u2: "2", u3: "-" },
    ],
    [
      "a stacked card without a date shares its slot card's day; one with its own date has its own",
      [{ date: "0001-01-04", stack: [{}, { date: "0001-01-06" }] }],
      {},
      { u0: "4", "u0.0": "4", "u0.1": "6" },
    ],
    [
      "a stacked card without a date of its own reads its slot card's date",
      [{ date: "2024-03-05" }, { date: "2024-03-08T09:00:00", stack: [{ heading: "INT. CELL - NIGHT" }] }],
      {},
      { u0: "1", u1: "2 morning", "u1.0": "2 night" },
    ],
    [
      "what the writer set wins over what is inferred",
      [{ date: "2024-03-05T09:00:00" }, { date: "2024-03-07" }, {}],
      { u0: { tod: null }, u1: { day: 5, tod: "dusk" }, u2: { flashForward: true } },
      { u0: "1", u1: "5 dusk", u2: "flash forward" },
    ],
    [
      "scenes after a Flashback Time Craft card are flashbacks until the next one, unless their entry says otherwise",
      [{}, { timeCraft: "Flashback" }, {}, { stack: [{}] }, {}, { timeCraft: "Time Jump" }, { heading: "INT. HALL - NIGHT" }],
      { u4: { flashback: false } },
      { u0: "1", u2: "flashback", u3: "flashback", "u3.0": "flashback", u4: "-", u6: "- night" },
    ],
    [
      "Time Craft flags run on across a chapter boundary",
      [
        {},
        { timeCraft: "Retrospective Framing" },
        { chapter: "Ch 2" },
        { chapter: "Ch 2", timeCraft: "Flash Forward" },
        { chapter: "Ch 2" },
      ],
      {},
      { u0: "1", u2: "flashback", u4: "flash forward" },
    ],
    [
      "a stacked card under a flashback is a flashback; its own entry can bring it back",
      [{}, { stack: [{}, { uid: "back" }] }],
      { u1: { flashback: true }, back: { flashback: false } },
      { u0: "1", u1: "flashback", "u1.0": "flashback", back: "-" },
    ],
    [
      "cards in no chapter, research cards and Note/List cards take no part",
      [{ chapter: null }, { research: true }, { kind: -9 }, { kind: -2 }, { date: "2024-03-05" }],
      {},
      { u0: "absent", u1: "absent", u2: "absent", u3: "absent", u4: "1" },
    ],
    [
      "dates that are no real day give no day",
      [{ date: "2024-02-30" }, { date: "2024-03-05" }, { date: "soon" }, { date: "2024-03-06" }],
      {},
      { u0: "1", u1: "-", u2: "-", u3: "2" },
    ],
  ])("%s", (_name, slots, storyDays, expected) => {
    expect(days(slots, storyDays)).toEqual(expected);
  });

  it("says which parts the writer set", () => {
    const board = storyBoard([{}, {}]);
    const storyDays = { u0: { day: 2, tod: null, flashback: false } };
    const inferred = inferStoryDays(chapterCardSequence(board, storyDays), storyDays);
    expect(inferred.get("u0")).toMatchObject({ setDay: true, setTod: true, setFlashback: true });
    expect(inferred.get("u1")).toMatchObject({ setDay: false, setTod: false, setFlashback: false });
  });
});
