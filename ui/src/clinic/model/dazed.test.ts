import { describe, expect, it } from "vitest";
import type { TechniqueRecord } from "../../library/model";
import { difficultyCount, filterStageTechniques, otherDifficulty, SOLUTIONS, stageOfSlug, stageSummary, type StageFilters } from "./dazed";

const tech = (id: number, craftLens: string, extra: Partial<TechniqueRecord> = {}) =>
  ({ id, name: `Technique ${id}`, definition: "", categoryName: "Cat", craftLens, difficultyTier: "", ...extra }) as TechniqueRecord;

const TECHNIQUES = [
  tech(1, "Narrative Architecture", { categoryName: "Thematic Engine", difficultyTier: "Beginner" }),
  tech(2, "Atmosphere and Mood", { name: "Weather as mood", difficultyTier: "Advanced" }),
  tech(3, "Structural Forces", { definition: "A question the reader carries." }),
  tech(4, "Character Mind and Body", { difficultyTier: "Beginner" }),
  tech(5, "Language and Sound"),
];

const none: StageFilters = { category: null, difficulty: "All", goals: new Set(), search: "" };
const goalIndex = (label: string) => SOLUTIONS.Development.findIndex((g) => g.label === label);
const ids = (f: Partial<StageFilters>) => filterStageTechniques(TECHNIQUES, "Development", { ...none, ...f }).map((t) => t.id);

describe("a stage's filters", () => {
  it.each([
    { name: "none", f: {}, want: [1, 2, 3, 4, 5] },
    { name: "Plant seeds for later payoffs", f: { goals: new Set([goalIndex("Plant seeds for later payoffs")]) }, want: [1, 2] },
    {
      name: "a second goal, which widens the list",
      f: { goals: new Set([goalIndex("Plant seeds for later payoffs"), goalIndex("Create the emotional spine")]) },
      want: [1, 2, 4, 5],
    },
    { name: "a category", f: { category: "Thematic Engine" }, want: [1] },
    { name: "a difficulty", f: { difficulty: "Beginner" }, want: [1, 4] },
    { name: "a search in a name", f: { search: "  WEATHER " }, want: [2] },
    { name: "a search in a definition", f: { search: "reader carries" }, want: [3] },
    { name: "a search in a category", f: { search: "thematic" }, want: [1] },
    { name: "filters in turn", f: { difficulty: "Beginner", goals: new Set([goalIndex("Plant seeds for later payoffs")]) }, want: [1] },
  ])("$name", ({ f, want }) => {
    expect(ids(f)).toEqual(want);
  });

  it("gives every stage twelve goals of two known families", () => {
    const known = new Set([
      "Structural Forces",
      "Language and Sound",
      "Atmosphere and Mood",
      "Scene Function",
      "Reader Experience",
      "Character Mind and Body",
      "Emotional Architecture",
      "Narrative Architecture",
    ]);
    for (const goals of Object.values(SOLUTIONS)) {
      expect(goals).toHaveLength(12);
      for (const g of goals) for (const f of g.families) expect(known.has(f)).toBe(true);
    }
  });
});

describe("a stage's summary", () => {
  it.each([
    { f: {}, shown: 1, want: "1 technique" },
    { f: { category: "Irony", goals: new Set([0]) }, shown: 3, want: "3 techniques in Irony · Solutions" },
    { f: { search: " mask " }, shown: 0, want: "0 techniques · \u201cmask\u201d" },
  ])("reads $want", ({ f, shown, want }) => {
    expect(stageSummary(shown, { ...none, ...f })).toBe(want);
  });
});

describe("a stage's difficulties", () => {
  it.each([
    { tier: "Beginner", totals: { Beginner: 9 } as Record<string, number>, want: 9 },
    { tier: "Beginner", totals: {}, want: 2 },
    { tier: "Intermediate", totals: {}, want: 0 },
  ])("count $tier as $want from $totals", ({ tier, totals, want }) => {
    expect(difficultyCount(totals, TECHNIQUES, tier)).toBe(want);
  });

  it("offers the first other difficulty with techniques when one empties the list", () => {
    const f = { ...none, difficulty: "Intermediate", category: "Cat" };
    expect(otherDifficulty(TECHNIQUES, "Development", f)).toEqual({ tier: "Beginner", count: 1 });
    expect(otherDifficulty(TECHNIQUES, "Development", { ...f, category: "Nothing" })).toBeNull();
  });
});

describe("a stage's address", () => {
  it.each([
    { slug: "structure", want: "Structure" },
    { slug: "Structure", want: null },
    { slug: "lifecycle", want: null },
  ])("$slug is $want", ({ slug, want }) => {
    expect(stageOfSlug(slug)).toBe(want);
  });
});
