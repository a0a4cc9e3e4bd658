import { describe, expect, it } from "vitest";
import { groupFavourites, packRows, type FavouriteGroup } from "./favouriteRows";

const group = (category: string, stage: string, n: number): FavouriteGroup<number> => ({
  category,
  stage,
  cards: Array.from({ length: n }, (_, i) => i),
});
const shape = (rows: ReturnType<typeof packRows<number>>) =>
  rows.map((r) => r.groups.map((g) => `${g.category}${g.cards.length}`).join("+"));

describe("Favourites rows", () => {
  it.each([
    ["3, 2 and 4 of one stage", [group("a", "Structure", 3), group("b", "Structure", 2), group("c", "Structure", 4)], ["a3+b2", "c4"]],
    ["a group of six stands alone", [group("a", "Structure", 6), group("b", "Structure", 1)], ["a6", "b1"]],
    [
      "a later stage never joins a row of an earlier one",
      [group("a", "Development", 2), group("b", "Structure", 1), group("c", "Development", 1)],
      ["a2", "b1", "c1"],
    ],
    [
      "groups that do not fit are passed over, smaller ones taken",
      [
        group("a", "Refining", 2),
        group("b", "Refining", 4),
        group("c", "Refining", 6),
        group("d", "Refining", 3),
        group("e", "Refining", 1),
      ],
      ["a2+d3", "b4+e1", "c6"],
    ],
  ])("%s", (_, groups, rows) => expect(shape(packRows(groups))).toEqual(rows));

  it("a big group's row is marked big", () => {
    expect(packRows([group("a", "Polishing", 7)])[0].big).toBe(true);
  });

  it("groups by category in favourites order and sorts by stage, then category, other stages last", () => {
    const techniques = [
      { id: 1, categoryName: "Voice", storyStage: "Polishing" },
      { id: 2, categoryName: "Stakes", storyStage: "Structure" },
      { id: 3, categoryName: "Odd", storyStage: "Someday" },
      { id: 4, categoryName: "Voice", storyStage: "Development" },
      { id: 5, categoryName: "Arcs", storyStage: "Structure" },
    ];
    const groups = groupFavourites(techniques);
    expect(groups.map((g) => [g.category, g.stage, g.cards.map((c) => c.id)])).toEqual([
      ["Arcs", "Structure", [5]],
      ["Stakes", "Structure", [2]],
      // The group takes the stage of its first technique.
      ["Voice", "Polishing", [1, 4]],
      ["Odd", "Someday", [3]],
    ]);
  });
});
