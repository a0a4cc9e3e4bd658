import { describe, expect, it } from "vitest";
import { CHAPTER_HEADER } from "../../../planner/model";
import { storyBoard, type TestSlot } from "../../../clinic/arcs/storydays/model/testStory";
import { clearZone } from "./assignZones";
import { placementOf, timelineRows, zonesInOrder } from "./timelineRows";
import { sortItems, type ZoneItem } from "./placeInZones";
import type { StoryZone } from "./storyZones";

const zone = (id: string, sortKey: number): StoryZone => ({ id, name: id, color: "#e7e1b1", sortKey });

const boardOf = (slots: TestSlot[], slotDates: (string | null)[]) => storyBoard(slots, { slotDates });

describe("zone order", () => {
  it.each<[string, TestSlot[], (string | null)[], StoryZone[], boolean, string[]]>([
    [
      "the earliest date wins over the sort key",
      [{ date: "1863-01-01" }, { date: "1862-05-03" }],
      ["late", "early"],
      [zone("late", 10), zone("early", 20)],
      false,
      ["early", "late"],
    ],
    [
      "a zone's earliest item counts, not its first",
      [{ date: "1900-01-01" }, { date: "1850-01-01" }, { date: "1870-01-01" }],
      ["a", "b", "a"],
      [zone("a", 10), zone("b", 20)],
      false,
      ["b", "a"],
    ],
    [
      "zones without dates follow, by sort key",
      [{ date: "2024-03-05" }, {}, {}],
      ["dated", "u2", "u1"],
      [zone("u1", 5), zone("dated", 50), zone("u2", 30), zone("empty", 1)],
      false,
      ["dated", "empty", "u1", "u2"],
    ],
    [
      "newest first turns the dated zones round",
      [{ date: "0001-01-01" }, { date: "0001-01-03" }, {}],
      ["d1", "d3", "none"],
      [zone("none", 1), zone("d1", 2), zone("d3", 3)],
      true,
      ["d3", "d1", "none"],
    ],
  ])("%s", (_name, slots, dates, zones, newest, order) => {
    expect(zonesInOrder(boardOf(slots, dates), zones, newest).map((z) => z.id)).toEqual(order);
  });

  it("orders a zone's cards by date, undated after by slot", () => {
    const items: ZoneItem[] = [
      { slotIdx: 4, dateVal: null },
      { slotIdx: 1, dateVal: "2024-03-07" },
      { slotIdx: 2, dateVal: null },
      { slotIdx: 3, dateVal: "2024-03-05T09:00:00" },
    ];
    expect(sortItems(items).map((i) => i.slotIdx)).toEqual([3, 1, 2, 4]);
    expect(sortItems(items, true).map((i) => i.slotIdx)).toEqual([1, 3, 2, 4]);
  });
});

describe("placing cards", () => {
  it("places slot cards, and stack cards with a date in their own zone or their slot's", () => {
    const board = storyBoard(
      [{ stack: [{ date: "2024-01-02" }, {}, { date: "2024-01-03" }] }, { kind: CHAPTER_HEADER }, { date: "2024-01-04" }],
      { slotDates: ["z1", "z1", "gone"], stackDates: [[null, null, "z2"], [], []] },
    );
    const placed = placementOf(board, [zone("z1", 10), zone("z2", 20)]);
    expect(placed.byZone.get("z1")).toEqual([
      { slotIdx: 0, dateVal: null },
      { slotIdx: 0, stackIdx: 0, dateVal: "2024-01-02" },
    ]);
    expect(placed.byZone.get("z2")).toEqual([{ slotIdx: 0, stackIdx: 2, dateVal: "2024-01-03" }]);
    // A zone that no longer exists leaves its card unassigned; a chapter header is never listed.
    expect(placed.unassigned).toEqual([{ slotIdx: 2, dateVal: "2024-01-04" }]);
  });

  it("shows a removed zone's scenes under Unassigned", () => {
    const board = boardOf([{ date: "2024-01-01" }, { date: "2024-01-02" }], ["trial", "summer"]);
    const zones = [zone("trial", 10), zone("summer", 20)];
    const after = { ...board, ...clearZone(board, "trial") };
    const rows = timelineRows(after, [zones[1]], false);
    expect(rows.zones.map((r) => [r.zone.id, r.count])).toEqual([["summer", 1]]);
    expect(rows.unassigned.map((i) => i.slotIdx)).toEqual([0]);
    expect(after.slotDates).toEqual([null, "summer"]);
  });
});

describe("timeline rows", () => {
  it("reads each card's title, day, date and board number, and a zone's days", () => {
    const board = boardOf(
      [
        { title: "Arrest", date: "2024-03-05" },
        { title: "  ", date: "0001-01-03" },
      ],
      ["z", "z"],
    );
    const dayOf = (slot: number) => ({ day: slot + 1, text: `Day ${slot + 1}` });
    const rows = timelineRows(board, [{ ...zone("z", 10), name: "The Trial" }], false, dayOf);
    expect(rows.zones[0].days).toBe("Days 1 to 2");
    // Story-day values sort before calendar dates as text, and the day is said once.
    expect(rows.zones[0].items.map((i) => [i.title, i.detail, i.number, i.chapter])).toEqual([
      ["Scene 02", "Day 2 · Day 3", "02", "Ch 1"],
      ["Arrest", "Day 1 · Tuesday 5 March 2024", "01", "Ch 1"],
    ]);
  });
});
