import { describe, expect, it } from "vitest";
import { arcsFeature } from "../../view";

describe("the arcs' feature record", () => {
  it("carries the Arcs panel beside the three side panels, and the View menu's answers", () => {
    expect(arcsFeature.panels.map((p) => p.id)).toEqual(["arcs", "sq", "pp", "kn"]);
    expect(Object.keys(arcsFeature.menu).sort()).toEqual(["plantsPayoffs", "storyKnowledge", "storyQuestions"]);
  });
});
