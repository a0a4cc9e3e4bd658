import { describe, expect, it } from "vitest";
import { apartBracket, relationshipsAtStep, stepHeader } from "./timelineTexts";
import type { Relationship } from "./relTreeRecord";
import type { StepCast } from "./timelineGaps";

const rel = (id: string, ...chars: string[]): Relationship => ({ id, chars, label: "", type: "other" });

describe("the step's header", () => {
  it.each([
    [{ label: "Ch 3", chars: [] }, "chapter", "Ch 3 of 12 · nobody tagged"],
    [{ label: "Ch 3", chars: ["Anne", "Anne"] }, "chapter", "Ch 3 of 12 · 1 character"],
    [{ label: "Scene 4", chars: ["Anne", "Bob"] }, "scene", "Scene 4 of 12 scenes · 2 characters"],
  ] as const)("%j", (step, unit, want) => {
    expect(stepHeader(step, 12, unit)).toBe(want);
  });
});

describe("relationships at a step", () => {
  // 12 chapters: Anne and Bob together at 1, 2 and 6 (apart 3 chapters between), Cy only at the start.
  const steps: StepCast[] = Array.from({ length: 12 }, (_, i) => ({
    label: `Ch ${i + 1}`,
    chars: [0, 1, 5, 6, 7, 8, 9, 10, 11].includes(i) ? ["Anne", "Bob", ...(i === 0 ? ["Cy"] : [])] : ["Anne"],
  }));
  const rels = [rel("ab", "Anne", "Bob"), rel("ac", "Anne", "Cy"), rel("abc", "Anne", "Bob", "Cy")];

  it("lists the pair present in this chapter", () => {
    expect(relationshipsAtStep(rels, steps, 0, "chapter").present.map((r) => r.id)).toEqual(["ab", "ac"]);
  });

  it("says how long a pair has been apart and where they meet again", () => {
    const { present, apart } = relationshipsAtStep(rels, steps, 3, "chapter");
    expect(present).toEqual([]);
    expect(apart.map((a) => a.text)).toEqual(["Anne and Bob: apart 2 of 3 chapters, together again in Ch 6."]);
  });

  it.each([
    [1, "scene", "Apart 1 scene"],
    [4, "chapter", "Apart 4 chapters"],
  ] as const)("brackets a gap of %i", (n, unit, want) => {
    expect(apartBracket(n, unit)).toBe(want);
  });
});
