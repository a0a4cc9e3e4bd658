import { describe, expect, it } from "vitest";
import { debtCountsOf, openArcCount, payDebtOf } from "./storyDebt";

const cards = (written: number, left: number) => [
  ...Array.from({ length: written }, () => ({ words: 300 })),
  ...Array.from({ length: left }, () => ({ words: 0 })),
];

describe("the threads still open", () => {
  it("counts only the arcs that are neither closed nor dropped", () => {
    const list = [{ status: "open" }, { status: "paid-off" }, { status: "answered" }, { status: "dropped" }, {}, { status: "resolved" }];
    expect(openArcCount(list)).toBe(2);
  });

  it.each([
    ["open threads with five scenes left", 1, 0, cards(40, 5), true],
    ["open threads with a quarter of the scenes left", 0, 2, cards(30, 10), true],
    ["open threads with most of the book left", 3, 1, cards(10, 20), false],
    ["nothing open near the end", 0, 0, cards(40, 1), false],
  ])("%s", (_name, plants, questions, list, pressing) => {
    const debt = payDebtOf(plants, questions, list);
    expect(debt.pressing).toBe(pressing);
    expect([debt.scenesLeft, debt.scenesTotal]).toEqual([list.filter((c) => c.words === 0).length, list.length]);
  });
});

describe("the day's debt counts", () => {
  it("counts tasks and gaps apart, and each character or place missing a basic once", () => {
    const profiles: Record<string, string[]> = { Ann: ["what", "need", "fear"], Bo: ["what"] };
    const counts = debtCountsOf({
      notes: [
        { gap: true, action: null },
        { gap: false, action: "research" },
        { gap: false, action: "fix" },
      ],
      cast: ["Ann", "Bo", "Cy"],
      profileTypes: (name) => new Set(profiles[name] ?? []),
      places: ["Quay", "Mill"],
      placeFields: (name) => new Set(name === "Quay" ? ["purpose"] : ["history"]),
      plants: 4,
      questions: 1,
    });
    expect(counts).toEqual({ tasks: 2, gaps: 1, basics: 3, plants: 4, questions: 1 });
  });
});
