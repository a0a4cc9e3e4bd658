import { describe, expect, it } from "vitest";
import { cardDescription, groupProblems, readClinicList, replyError, UNEXPECTED_REPLY, type ClinicProblemSummary } from "./clinicList";

const problem = (slug: string, groupName: string, groupOrder: number): ClinicProblemSummary => ({
  id: slug,
  title: slug,
  description: "",
  slug,
  groupName,
  groupOrder,
  techniqueCount: 1,
});

describe("the Clinic's groups", () => {
  it.each([
    {
      name: "groups sorted by order, problems in the answer's order",
      list: [problem("a", "Prose", 3), problem("b", "Story", 1), problem("c", "Prose", 3), problem("d", "Story", 1)],
      want: [
        ["Story", ["b", "d"]],
        ["Prose", ["a", "c"]],
      ],
    },
    {
      name: "one group placed by its first problem's order, whatever the others say",
      list: [problem("a", "Story", 5), problem("b", "Prose", 2), problem("c", "Story", 1)],
      want: [
        ["Prose", ["b"]],
        ["Story", ["a", "c"]],
      ],
    },
    {
      name: "groups of one order keep the answer's order",
      list: [problem("a", "Mind", 2), problem("b", "Heart", 2)],
      want: [
        ["Mind", ["a"]],
        ["Heart", ["b"]],
      ],
    },
  ])("$name", ({ list, want }) => {
    expect(groupProblems(list).map((g) => [g.name, g.problems.map((p) => p.slug)])).toEqual(want);
  });
});

describe("a problem card's description", () => {
  it.each([
    { length: 149, cut: false },
    { length: 150, cut: false },
    { length: 151, cut: true },
  ])("of $length characters is cut: $cut", ({ length, cut }) => {
    const text = "x".repeat(length);
    expect(cardDescription(text)).toBe(cut ? `${"x".repeat(150)}...` : text);
  });

  it("counts a character outside the basic plane once and never splits it", () => {
    const text = `${"x".repeat(149)}💗💗`;
    expect(cardDescription(text)).toBe(`${"x".repeat(149)}💗...`);
  });
});

describe("the Clinic's answer", () => {
  it.each([{ json: null }, { json: {} }, { json: { data: { problems: [] } } }])("without a list ($json) is unexpected", ({ json }) => {
    expect(() => readClinicList(json)).toThrow(UNEXPECTED_REPLY);
  });

  it("leaves out entries without a slug, which would lead nowhere", () => {
    expect(readClinicList({ data: [{ title: "No address" }, { slug: "x", title: "X", techniqueCount: 2 }] }).map((p) => p.slug)).toEqual([
      "x",
    ]);
  });

  it.each([
    { json: { error: "The clinic is closed." }, want: "The clinic is closed." },
    { json: { error: "" }, want: "The request failed with status 503." },
    { json: null, want: "The request failed with status 503." },
  ])("a failed reply raises $want", ({ json, want }) => {
    expect(replyError(503, json)).toBe(want);
  });
});
