import { describe, expect, it } from "vitest";
import { createPatternMemo, evaluatePatterns, findRuns, patternScenes, type PatternScene, type PlantInput } from ".";
import type { CardData } from "../../../../planner/model";

const label = (i: number): string => String(i + 1).padStart(2, "0");

function scenes(n: number, each: (i: number) => Partial<PatternScene> = () => ({})): PatternScene[] {
  return Array.from({ length: n }, (_, i) => ({ slot: i, pacing: null, chars: [], location: null, ...each(i) }));
}

const plant = (over: Partial<PlantInput>): PlantInput => ({
  id: "p1",
  name: "The locket",
  status: "open",
  plantedAt: 1,
  appearances: [4],
  payoffAt: null,
  ...over,
});

describe("findRuns", () => {
  it.each([
    { items: ["a", "a", "a"], min: 3, runs: [{ from: 0, to: 2, value: "a" }] },
    { items: ["a", "a"], min: 3, runs: [] },
    {
      items: ["a", "a", "b", "b", "b", null, "b", "b"],
      min: 2,
      runs: [
        { from: 0, to: 1, value: "a" },
        { from: 2, to: 4, value: "b" },
        { from: 6, to: 7, value: "b" },
      ],
    },
    { items: [null, null, null], min: 1, runs: [] },
    { items: [], min: 1, runs: [] },
    { items: ["x"], min: 1, runs: [{ from: 0, to: 0, value: "x" }] },
  ])("$items with at least $min", ({ items, min, runs }) => {
    expect(findRuns(items, min, (v) => v)).toEqual(runs);
  });
});

describe("static runs", () => {
  it.each([
    { marked: [0, 1, 2], found: [{ subject: "Scenes 01–03", detail: "3 consecutive static" }] },
    { marked: [0, 1], found: [] },
    { marked: [2, 3, 4, 5], found: [{ subject: "Scenes 03–06", detail: "4 consecutive static" }] },
  ])("static in $marked", ({ marked, found }) => {
    const input = scenes(8, (i) => ({ pacing: marked.includes(i) ? "Static" : "Acceleration" }));
    const got = evaluatePatterns(input, [], label).filter((f) => f.ruleId === "static-run");
    expect(got.map(({ subject, detail }) => ({ subject, detail }))).toEqual(found);
  });

  it("keeps a run across a Chapter Header, which is no scene", () => {
    const card = (slot: number, kind: number | null, speed: string | null): CardData =>
      ({ slot, kind, speed, chars: [], location: null }) as unknown as CardData;
    const input = patternScenes([card(0, 5, "Static"), card(1, -2, null), card(2, 7, "Static"), card(3, null, null), card(4, 9, "Static")]);
    expect(input.map((s) => s.slot)).toEqual([0, 2, 4]);
    const [run] = evaluatePatterns(input, [], label);
    expect(run).toMatchObject({ ruleId: "static-run", fromSlot: 0, toSlot: 4, detail: "3 consecutive static" });
  });
});

describe("same location running", () => {
  it("reports four scenes in one place with a bare range", () => {
    const input = scenes(6, (i) => ({ location: i >= 1 && i <= 4 ? "The mill" : "Harbour" }));
    expect(evaluatePatterns(input, [], label)).toEqual([
      {
        ruleId: "location-repeat",
        category: "Setting",
        severity: "info",
        subject: "The mill",
        detail: "4 scenes · 02–05",
        fromSlot: 1,
        toSlot: 4,
      },
    ]);
  });
});

describe("characters gone quiet", () => {
  const quiet = (input: PatternScene[]) => evaluatePatterns(input, [], label).filter((f) => f.ruleId === "character-quiet");

  it("finds a character seen in scenes 1 to 3 of 10 absent for 7 scenes", () => {
    const got = quiet(scenes(10, (i) => ({ chars: i < 3 ? ["Mara"] : [] })));
    expect(got).toEqual([expect.objectContaining({ subject: "Mara", detail: "absent 7 scenes · 04–10", fromSlot: 3, toSlot: 9 })]);
  });

  it("never reports a character seen in only two scenes", () => {
    expect(quiet(scenes(12, (i) => ({ chars: i < 2 ? ["Mara"] : [] })))).toEqual([]);
  });

  it("measures a gap between appearances when it is longer than the tail", () => {
    const at = [0, 1, 9, 10];
    const got = quiet(scenes(11, (i) => ({ chars: at.includes(i) ? ["Tobin"] : [] })));
    expect(got).toEqual([expect.objectContaining({ detail: "absent 7 scenes · 03–09", fromSlot: 2, toSlot: 8 })]);
  });

  it("keeps only the three longest absences, the earlier character on a tie", () => {
    // Each is seen in its first three scenes and then never again.
    const starts: Record<string, number> = { Ana: 0, Bo: 1, Cy: 3, Di: 1 };
    const input = scenes(14, (i) => ({ chars: Object.keys(starts).filter((n) => i >= starts[n]! && i < starts[n]! + 3) }));
    expect(quiet(input).map((f) => [f.subject, f.detail.split(" · ")[0]])).toEqual([
      ["Ana", "absent 11 scenes"],
      ["Bo", "absent 10 scenes"],
      ["Di", "absent 10 scenes"],
    ]);
  });
});

describe("plants left hanging", () => {
  const hanging = (p: PlantInput, n = 13) => evaluatePatterns(scenes(n), [p], label);

  it("reports a plant planted in scene 2 and last seen in scene 5 of 13", () => {
    expect(hanging(plant({}))).toEqual([
      {
        ruleId: "plant-unpaid",
        category: "Setups & payoffs",
        severity: "warn",
        subject: "The locket",
        detail: "unpaid for 8 scenes",
        fromSlot: 4,
        toSlot: 12,
      },
    ]);
  });

  it.each([
    { why: "paid off", over: { payoffAt: 11 } },
    { why: "dropped", over: { status: "dropped" } },
    { why: "never planted", over: { plantedAt: null } },
    { why: "seven scenes short", over: { appearances: [5] } },
    { why: "planted only on slots that are not scenes", over: { plantedAt: 40, appearances: [41] } },
  ])("is quiet when $why", ({ over }) => {
    expect(hanging(plant(over))).toEqual([]);
  });
});

describe("evaluation", () => {
  it("sorts by category, warnings first, then slot", () => {
    const input = scenes(14, (i) => ({
      pacing: i >= 8 && i <= 10 ? "Static" : null,
      location: i <= 3 ? "Harbour" : null,
      chars: i < 3 ? ["Mara"] : [],
    }));
    const got = evaluatePatterns(input, [plant({ plantedAt: 0, appearances: [] })], label);
    expect(got.map((f) => f.ruleId)).toEqual(["static-run", "character-quiet", "location-repeat", "plant-unpaid"]);
  });

  it("is empty with no scenes or when Live Reporting is off", () => {
    expect(evaluatePatterns([], [plant({})], label)).toEqual([]);
    expect(
      evaluatePatterns(
        scenes(5, () => ({ pacing: "Static" })),
        [],
        label,
        false,
      ),
    ).toEqual([]);
  });
});

describe("the pattern memo", () => {
  it("answers from its last result until a scene or plant changes", () => {
    const memo = createPatternMemo();
    const input = scenes(5, () => ({ pacing: "Static", chars: ["Mara"] }));
    const first = memo(input, [], label);
    expect(
      memo(
        input.map((s) => ({ ...s, chars: [...s.chars] })),
        [],
        label,
      ),
    ).toBe(first);
    const changed = input.map((s, i) => (i === 2 ? { ...s, pacing: "Acceleration" } : s));
    expect(memo(changed, [], label)).toEqual([]);
    expect(memo(changed, [plant({ plantedAt: 0, appearances: [] })], label, false)).toEqual([]);
  });
});
