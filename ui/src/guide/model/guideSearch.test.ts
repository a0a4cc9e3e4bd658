import { describe, expect, it } from "vitest";
import { guide, smallContent, step } from "../testing/guideFixture";
import type { ExcerptPiece } from "./guideSearch";
import { buildGuideIndex, excerptOf, searchGuides, stepsHeading } from "./guideSearch";

const shown = (pieces: readonly ExcerptPiece[]) => pieces.map((p) => (p.marked ? `[${p.text}]` : p.text)).join("");

describe("searching the guide", () => {
  const index = buildGuideIndex(smallContent());

  it("finds steps holding every word, in any case, and not those holding one", () => {
    const result = searchGuides(index, "  OPEN   the ")!;
    expect(result.steps.map((h) => `${h.guide.id}/${h.step.id}#${h.number}`)).toEqual(["reports/s01#1", "reports/s04#4"]);
    expect(searchGuides(index, "open drafts")!.steps).toEqual([]);
  });

  it("matches a guide on its title and summary without markup, and steps on their text without markup", () => {
    const result = searchGuides(index, "story health")!;
    expect(result.guides).toEqual([]);
    expect(result.steps.map((h) => h.step.id)).toEqual(["s04"]);
    expect(searchGuides(index, "reading reports")!.guides.map((g) => g.id)).toEqual(["reports"]);
  });

  it("has no result without a word", () => {
    expect(searchGuides(index, "   ")).toBeNull();
  });

  it("lists 40 of 45 matching steps and counts the rest", () => {
    const many = [
      {
        id: "g",
        label: "G",
        guides: [
          guide(
            "many",
            "Many",
            Array.from({ length: 45 }, (_, i) => step(i + 1, `Step about a lantern, number ${i + 1}.`)),
          ),
        ],
      },
    ];
    const result = searchGuides(buildGuideIndex(many), "lantern")!;
    expect([result.steps.length, result.more, stepsHeading(result)]).toEqual([40, 5, "45 steps"]);
    expect(stepsHeading(searchGuides(index, "story health")!)).toBe("1 step");
  });
});

describe("an excerpt", () => {
  const long = `${"word ".repeat(20)}the lantern swings over the harbour wall ${"and then more ".repeat(20)}`.trim();

  it.each([
    [
      "marks every word at the start of a short text",
      "Open the reports, then read the report.",
      ["report", "open"],
      "[Open] the [report]s, then read the [report].",
    ],
    ["marks overlapping words as one", "A lantern.", ["lan", "antern"], "A [lantern]."],
  ])("%s", (_what, text, words, expected) => {
    expect(shown(excerptOf(text, words))).toBe(expected);
  });

  it("starts 40 characters before the first word, moved on to the next space, and cuts at 150", () => {
    const text = shown(excerptOf(long, ["lantern"]));
    expect(text.startsWith("…")).toBe(true);
    expect(text.endsWith("…")).toBe(true);
    const body = text.slice(1, -1).replace(/[[\]]/g, "");
    expect(body.length).toBe(150);
    const at = long.indexOf("lantern");
    const cut = long.indexOf(" ", at - 40) + 1;
    expect(body).toBe(long.slice(cut, cut + 150));
    expect(text).toContain("the [lantern] swings");
  });

  it("keeps the cut where no space lies within 15 characters", () => {
    const text = `${"x".repeat(80)}lantern${"y".repeat(20)}`;
    expect(shown(excerptOf(text, ["lantern"]))).toBe(`…${"x".repeat(40)}[lantern]${"y".repeat(20)}`);
  });
});
