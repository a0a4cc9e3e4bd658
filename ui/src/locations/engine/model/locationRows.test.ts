import { describe, expect, it } from "vitest";
import { filterBoxTitle, locationRows, type LocationRow } from "./locationRows";

const place = (name: string, label = name, member = false): LocationRow => ({ kind: "place", name, label, member });

describe("locationRows", () => {
  it.each<[string, string[], LocationRow[]]>([
    [
      "a head location with two members",
      ["London", "London, Mayfair", "London, Soho"],
      [place("London"), place("London, Mayfair", "Mayfair", true), place("London, Soho", "Soho", true)],
    ],
    ["one member and no head location stays whole", ["Paris, Left Bank"], [place("Paris, Left Bank")]],
    [
      "one member with its head location groups",
      ["Paris", "Paris, Left Bank"],
      [place("Paris"), place("Paris, Left Bank", "Left Bank", true)],
    ],
    [
      "two members without a head show a filter-only head",
      ["Rome, Forum", "Rome, Trastevere", "Zurich"],
      [
        { kind: "group", head: "Rome" },
        place("Rome, Forum", "Forum", true),
        place("Rome, Trastevere", "Trastevere", true),
        place("Zurich"),
      ],
    ],
    ["a leading comma is never grouped", [", Dock", ", Quay"], [place(", Dock"), place(", Quay")]],
    ["nothing after the comma is never grouped", ["Bay,", "Bay, "], [place("Bay,"), place("Bay, ")]],
  ])("%s", (_what, names, rows) => {
    expect(locationRows(names)).toEqual(rows);
  });

  it("emits a group once, where its first member falls", () => {
    const rows = locationRows(["Acre", "Kent, Dover", "Kent, Hythe", "Moor"]);
    expect(rows.map((r) => (r.kind === "group" ? `[${r.head}]` : r.label))).toEqual(["Acre", "[Kent]", "Dover", "Hythe", "Moor"]);
  });
});

describe("filterBoxTitle", () => {
  it.each<[LocationRow, string | null, string]>([
    [place("Dock"), null, "Filter by location"],
    [place("Dock"), "Dock", "Remove filter"],
    [{ kind: "group", head: "Rome" }, null, "Filter by every place in Rome"],
    [{ kind: "group", head: "Rome" }, "Rome", "Remove filter"],
  ])("%o with filter %s", (row, filter, title) => {
    expect(filterBoxTitle(row, filter)).toBe(title);
  });
});
