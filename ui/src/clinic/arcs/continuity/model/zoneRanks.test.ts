import { describe, expect, it } from "vitest";
import { storyBoard } from "../../storydays/model/testStory";
import { zoneRanks } from "./zoneRanks";

const zone = (id: string, sortKey: number) => ({ id, name: id.toUpperCase(), color: "#abcdef", sortKey });

describe("the Story Timeline's order of zones", () => {
  const board = storyBoard([{ date: "2024-05-01" }, { date: "2024-03-01", stack: [{ date: "2024-01-09" }] }, {}], {
    slotDates: ["late", "early", "undated"],
    stackDates: [[], ["stacked"], []],
  });
  const ranks = (zones: ReturnType<typeof zone>[]) => [...zoneRanks(zones, board)].map(([id, z]) => [id, z.rank]);

  it.each<[string, ReturnType<typeof zone>[], (string | number)[][]]>([
    [
      "zones holding dated cards first by their earliest date, then the rest by sort key",
      [zone("undated", 10), zone("late", 5), zone("other", 1), zone("early", 30), zone("stacked", 40)],
      [
        ["stacked", 0],
        ["early", 1],
        ["late", 2],
        ["other", 3],
        ["undated", 4],
      ],
    ],
    ["no zones", [], []],
  ])("%s", (_name, zones, expected) => {
    expect(ranks(zones)).toEqual(expected);
  });

  it("keeps each zone's name and colour", () => {
    expect(zoneRanks([zone("late", 1)], board).get("late")).toEqual({ name: "LATE", color: "#abcdef", rank: 0 });
  });
});
