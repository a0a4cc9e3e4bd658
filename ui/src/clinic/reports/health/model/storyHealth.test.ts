import { describe, expect, it } from "vitest";
import { testData } from "../../window/model/testBoard";
import { healthLabel, storyHealth } from "./storyHealth";

describe("storyHealth", () => {
  it("gives 0 and Outline stage with no scenes and no threads", () => {
    const h = storyHealth(testData([]));
    expect(h.factors.every((f) => !f.on)).toBe(true);
    expect([h.score, h.label]).toEqual([0, "Outline stage"]);
  });

  it("weighs the three factors that are on over 0.74 when there are no threads", () => {
    const full = { goal: "g", conflict: "c", outcome: "o" };
    // Two of four drafted (50), one of four with a full purpose (25), the peak in the last act (85).
    const h = storyHealth(
      testData(
        [
          { title: "A", words: 10, curve: 0.5, purpose: full },
          { title: "B", words: 10, curve: 0.6 },
          { title: "C", curve: 0.7 },
          { title: "D", curve: 0.1 },
        ],
        { actMarkers: [2] },
      ),
    );
    expect(h.factors.map((f) => [f.value, f.on])).toEqual([
      [50, true],
      [25, true],
      [0, false],
      [85, true],
    ]);
    expect(h.score).toBe(Math.round((50 * 0.32 + 25 * 0.24 + 85 * 0.18) / 0.74));
  });

  it("scores a peak in act 2 of 4 as 55 and warns that it is not near the end", () => {
    const h = storyHealth(
      testData(
        [
          { title: "One", curve: 0.8 },
          { title: "Two", curve: 0.1 },
          { title: "Three", curve: 0.7 },
          { title: "Four", curve: 0.6 },
        ],
        { actMarkers: [1, 2, 3] },
      ),
    );
    expect(h.factors[3].value).toBe(55);
    expect(h.insights[0]).toMatchObject({ kind: "warning", lead: "Your peak isn't near the end." });
    expect(h.insights[0].text).toContain("“Two” (90/100)");
  });

  it("names the first two dangling threads and says there are more", () => {
    const plant = (id: string, name: string) => ({ id, name, plantedAt: 0, status: "open" });
    const h = storyHealth(
      testData([{ title: "A", words: 5 }], {}, { plantPayoffs: [plant("1", "Gun"), plant("2", "Key"), plant("3", "Map")] }),
    );
    expect(h.insights.find((i) => i.kind === "critical")).toMatchObject({
      lead: "3 dangling threads.",
      text: "“Gun”, “Key” and more never resolve.",
    });
  });

  it("says nothing is urgent when every scene is drafted and threads resolve", () => {
    const h = storyHealth(
      testData([{ title: "A", status: "done" }], {}, { storyQuestions: [{ id: "q", raisedAt: 0, answeredAt: 0, status: "answered" }] }),
    );
    expect(h.insights).toEqual([
      { kind: "good", lead: "Nothing urgent.", text: "Threads resolve, scenes are drafted, and the shape holds." },
    ]);
    expect(h.score).toBe(Math.round((100 * 0.32 + 0 * 0.24 + 100 * 0.26) / 0.82));
  });

  it.each([
    [85, "Submission ready"],
    [84, "Developing draft"],
    [65, "Developing draft"],
    [64, "Early draft"],
    [40, "Early draft"],
    [39, "Outline stage"],
  ])("labels %i as %s", (score, label) => expect(healthLabel(score)).toBe(label));
});
