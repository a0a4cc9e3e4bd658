import { describe, expect, it } from "vitest";
import { momentSceneChoices, sharedScenesText, slotsWithAll } from "./sharedScenes";

const casts = [["Anne", "Bob"], ["Anne"], ["Bob", "Cy", "Anne"], []];

describe("shared scenes", () => {
  it.each([
    [
      ["Anne", "Bob"],
      [0, 2],
    ],
    [["Anne", "Bob", "Cy"], [2]],
    [["Dee"], []],
    [[], []],
  ])("%j share %j", (names, want) => {
    expect(slotsWithAll(casts, names)).toEqual(want);
  });

  it("marks the shared scenes where a moment already sits", () => {
    const places = [
      { kind: "here" as const, text: "", slot: 2, stack: null },
      { kind: "idea" as const, text: "" },
    ];
    expect(momentSceneChoices(casts, ["Anne", "Bob"], places)).toEqual([
      { slot: 0, hasMoment: false },
      { slot: 2, hasMoment: true },
    ]);
  });

  it.each([
    [0, "No shared scenes on this board yet."],
    [1, "1 shared scene"],
    [3, "3 shared scenes"],
  ])("%i reads %j", (n, want) => {
    expect(sharedScenesText(n)).toBe(want);
  });
});
