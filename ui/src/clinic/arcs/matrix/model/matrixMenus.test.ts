import { describe, expect, it } from "vitest";
import { roleChoiceChanges, roleMenuItems } from "./roleMenu";
import { typePillChoice, typeUseAfterPick } from "./typePills";

const WORDS = { start: "Planted", mid: "Appears", end: "Paid Off" };

describe("roleMenuItems", () => {
  const labels = (waiting: boolean, index = 0, count = 2) =>
    roleMenuItems({ role: "mid", waiting, index, count }, WORDS).map((i) => (i.disabled ? `(${i.label})` : i.label));
  it.each([
    ["a step of the story", false, 0, 2, ["Planted", "Appears", "Paid Off", "Show on board", "Remove from arc"]],
    [
      "the first waiting beat",
      true,
      0,
      2,
      ["Planted", "Appears", "Paid Off", "Place after…", "Show on board", "(Move earlier)", "Move later", "Remove from arc"],
    ],
    [
      "the last waiting beat",
      true,
      1,
      2,
      ["Planted", "Appears", "Paid Off", "Place after…", "Show on board", "Move earlier", "(Move later)", "Remove from arc"],
    ],
  ])("%s", (_, waiting, index, count, expected) => {
    expect(labels(waiting, index, count)).toEqual(expected);
  });

  it("ticks both ends of a cell that is start and end", () => {
    const ticks = roleMenuItems({ role: "both", waiting: false, index: 0, count: 1 }, WORDS).filter((i) => i.checked);
    expect(ticks.map((i) => i.label)).toEqual(["Planted", "Paid Off"]);
  });

  it.each([
    ["mid", "mid", false],
    ["mid", "end", true],
    ["both", "start", true],
  ] as const)("choosing %s → %s changes: %s", (cell, role, changes) => {
    expect(roleChoiceChanges(cell, role)).toBe(changes);
  });
});

describe("typePillChoice", () => {
  const pills = (kind: "sq" | "pp" | "kn", current: string, use?: Record<string, number>) =>
    typePillChoice(kind, current, use).pills.map((t) => t.type);
  it("shows the current type and the kind's usual runner-up when nothing was picked yet", () => {
    expect(pills("pp", "object")).toEqual(["object", "information"]);
    expect(pills("kn", "reveal")).toEqual(["reveal", "foreshadowing"]);
  });
  it("shows the type picked most often beside the current one", () => {
    expect(pills("pp", "object", { phrase: 3, information: 1 })).toEqual(["object", "phrase"]);
  });
  it("counts one more pick only for a type that differs from the current one", () => {
    expect(typeUseAfterPick({ pp: { phrase: 2 } }, "pp", "object", "phrase")).toEqual({ pp: { phrase: 3 } });
    expect(typeUseAfterPick({}, "pp", "object", "object")).toBeNull();
  });
});
