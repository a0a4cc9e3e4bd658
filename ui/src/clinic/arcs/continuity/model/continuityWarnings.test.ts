import { describe, expect, it } from "vitest";
import { markFlashback, type StoryDays } from "../../storydays/model";
import type { TestSlot } from "../../storydays/model/testStory";
import { cardMarks } from "./cardMarks";
import { continuityOf, type TestProject } from "./testContinuity";

const messages = (slots: TestSlot[], project?: TestProject) => continuityOf(slots, project).warnings.map((w) => `${w.id} ${w.message}`);

describe("continuity warnings", () => {
  it.each<[string, TestSlot[], TestProject, string[]]>([
    [
      "a scene dated before the one before it goes back, offered as a flashback",
      [{ date: "2024-03-05" }, { date: "2024-03-02" }],
      {},
      ["gb:u1 Scene 02 goes back 3 days from Scene 01. Is it a flashback?"],
    ],
    [
      "going back one day says day, measured from the latest date so far",
      [{ date: "2024-05-04" }, { date: "2024-05-06" }, { date: "2024-05-05" }],
      {},
      ["gb:u2 Scene 03 goes back 1 day from Scene 02. Is it a flashback?"],
    ],
    [
      "a flashback dated after the story is flagged; one dated before it is not",
      [{ date: "2024-03-05" }, { date: "2024-03-06" }, { date: "2024-03-01" }],
      { storyDays: { u1: { flashback: true }, u2: { flashback: true } } },
      ["fbd:u1 Scene 02 is a flashback, but its date is not earlier than Scene 01. Correct the date, or untick Flashback."],
    ],
    [
      "a flash forward dated before the story is flagged",
      [{ date: "2024-03-05" }, { date: "2024-03-05" }],
      { storyDays: { u1: { flashForward: true } } },
      ["ffd:u1 Scene 02 is a flash forward, but its date is not later than Scene 01. Correct the date, or untick Flash forward."],
    ],
    [
      "a day smaller than the scene before it runs back",
      [{}, {}],
      { storyDays: { u0: { day: 2 }, u1: { day: 1 } } },
      ["db:u1 Scene 02 is Day 1, but the scene before it, Scene 01, is Day 2."],
    ],
    [
      "two scenes on one day with dates apart",
      [{ date: "2024-03-05" }, { date: "2024-03-06" }],
      { storyDays: { u0: { day: 2 }, u1: { day: 2 } } },
      ["dd:u1 Scene 02 and Scene 01 are both Day 2, but their dates are 1 day apart."],
    ],
    [
      "a later day dated before the day before it",
      [{ date: "0001-01-05" }, { date: "0001-01-04" }],
      { storyDays: { u0: { day: 2 }, u1: { day: 3 } } },
      ["dd:u1 Scene 02 is a later day than Scene 01, but its date is earlier."],
    ],
    [
      "a later day in a zone the timeline puts earlier",
      [{ date: "0001-01-01" }, { date: "0001-01-02" }, { date: "0001-01-02" }],
      {
        zones: { z1: { name: "The Trial", color: "#e7e1b1", rank: 0 }, z2: { name: "Summer", color: "#bfddf0", rank: 1 } },
        slotDates: ["z2", "z1", "z2"],
      },
      ["zd:u1 Scene 02 is Day 2 in The Trial, but Scene 01, on Day 1, is in Summer, which the Story Timeline puts later."],
    ],
    [
      "one character in two places at the same time warns once, on the later scene",
      [
        { date: "2024-03-05T09:00:00", chars: ["Ann", "Bo"], location: "Mill" },
        { date: "2024-03-05T09:00:00", chars: ["Ann"], location: "Mill" },
        { date: "2024-03-05T09:00:00", chars: ["Ann", "Ann"], location: "Harbour" },
        { date: "2024-03-06T09:00:00", chars: ["Ann"], location: "Yard" },
      ],
      {},
      [
        "st:Ann:u0:u2 Ann is at Harbour in Scene 03 and at Mill in Scene 01, both at 09:00 on the same date.",
        "st:Ann:u1:u2 Ann is at Harbour in Scene 03 and at Mill in Scene 02, both at 09:00 on the same date.",
      ],
    ],
    ["scenes in different tracks are checked apart", [{ date: "2024-03-05" }, { track: "Subplot", date: "2024-03-02" }], {}, []],
    [
      "a stacked card that reads its slot card's date is not flagged again",
      [{ date: "2024-03-05" }, { date: "2024-03-02", stack: [{}] }],
      {},
      ["gb:u1 Scene 02 goes back 3 days from Scene 01. Is it a flashback?"],
    ],
    [
      "dates that are no real day warn of nothing",
      [{ date: "2024-03-05" }, { date: "2024-02-30" }, { date: "2024-13-01T09:00:00", chars: ["Ann"], location: "Mill" }],
      {},
      [],
    ],
  ])("%s", (_name, slots, project, expected) => {
    expect(messages(slots, project)).toEqual(expected);
  });

  it("lists them by kind: date order, zones, same time, ages", () => {
    const state = continuityOf(
      [
        { date: "2024-03-05T09:00:00", chars: ["Ann"], location: "Mill" },
        { date: "2024-03-05T09:00:00", chars: ["Ann"], location: "Yard" },
        { date: "2024-03-01" },
      ],
      {
        zones: { a: { name: "A", color: "#e7e1b1", rank: 0 }, b: { name: "B", color: "#bfddf0", rank: 1 } },
        storyDays: { u0: { day: 1 }, u1: { day: 2 } },
        slotDates: ["b", "a", null],
        records: { charFacts: { Ann: [{ text: "Wed", date: "2024-01-01", ageAtEvent: 40 }] }, charBios: { Ann: { born: "1990-06-01" } } },
      },
    );
    expect(state.warnings.map((w) => w.kind)).toEqual(["goes-back", "zone-day", "same-time", "age"]);
  });

  it("turns going back into a flashback's date check when the scene is marked a flashback", () => {
    const slots: TestSlot[] = [{ date: "2024-03-05" }, { date: "2024-03-02" }];
    const before = continuityOf(slots);
    expect(before.warnings[0].offer).toBe("flashback");
    const storyDays: StoryDays = markFlashback({}, before.rows[0].offerFlashbackUid as string);
    expect(continuityOf(slots, { storyDays }).warnings).toEqual([]);
    expect(continuityOf([{ date: "2024-03-05" }, { date: "2024-03-07" }], { storyDays }).warnings.map((w) => w.kind)).toEqual([
      "flashback-date",
    ]);
  });
});

describe("ages at dated events", () => {
  const records = (age: number, text = "Her wedding") => ({
    charProfiles: { Ann: [{ text: "A motive", date: "2020-01-01" }] },
    charBackstory: { Ann: [{ text, date: "2020-05-31", ageAtEvent: age }] },
    charBios: { Ann: { born: "1989-06-01" } },
  });

  it.each([
    [30, []],
    [31, []],
    [29, []],
    [33, ["age:Ann:1 Ann is given as 33 at “Her wedding”, but by their birth date they would be 30."]],
    [28, ["age:Ann:1 Ann is given as 28 at “Her wedding”, but by their birth date they would be 30."]],
  ])("an age of %s where the dates give 30", (age, expected) => {
    expect(messages([{}], { records: records(age) })).toEqual(expected);
  });

  it("cuts a long entry text to 60 characters", () => {
    const text = `  ${"x".repeat(70)} `;
    expect(continuityOf([{}], { records: records(40, text) }).warnings[0].message).toContain(`“${"x".repeat(60)}…”`);
  });

  it("asks for a birth date instead of checking without one", () => {
    const state = continuityOf([{}], { records: { ...records(40), charBios: { Ann: { born: "not yet" } } } });
    expect(state.warnings).toEqual([]);
    expect(state.needs.map((n) => [n.id, n.items.map((i) => i.key)])).toEqual([["born", ["nb:Ann"]]]);
  });
});

describe("card marks", () => {
  it("show each card's day, its first warning and which way a flash goes", () => {
    const state = continuityOf([{ date: "2024-03-05" }, { date: "2024-03-02", stack: [{}] }, {}], {
      storyDays: { u2: { flashForward: true } },
    });
    const marks = cardMarks(state.cards, state.inferred, state.warnings);
    expect(Object.fromEntries(marks)).toEqual({
      "0.p": { day: "Day 1", warning: null, flash: null },
      "1.p": { day: "Before Day 1", warning: "Scene 02 goes back 3 days from Scene 01. Is it a flashback?", flash: null },
      "1.0": { day: "Before Day 1", warning: null, flash: null },
      "2.p": { day: "Flash forward · no date yet", warning: null, flash: "forward" },
    });
  });
});
