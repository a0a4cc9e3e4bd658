import { describe, expect, it } from "vitest";
import { findingKey, matchCountText, mentionsHeadline, selectionSummary, type MentionFinding } from "./mentionTexts";

describe("the mentions review's texts", () => {
  it.each([
    [0, "character", "No untagged mentions found in beat titles, synopses or text."],
    [1, "character", "1 character found in beat titles, synopses or text, not yet tagged"],
    [3, "object", "3 objects found in beat titles, synopses or text, not yet tagged"],
  ])("headline for %i %s", (n, noun, text) => {
    expect(mentionsHeadline(n, noun)).toBe(text);
  });

  it.each([
    [1, "1 card"],
    [2, "2 cards"],
  ])("row count %i", (n, text) => expect(matchCountText(n)).toBe(text));

  const findings: MentionFinding[] = [
    { name: "Ada", matches: [1] },
    { name: "Bram", matches: [1, 2, 3] },
    { id: "o1", name: "Ada", matches: [4, 5] },
  ];
  it.each([
    [[], "Nothing selected"],
    [["name:Ada"], "1 tag across 1 character"],
    [["name:Ada", "name:Bram"], "4 tags across 2 characters"],
    [["id:o1"], "2 tags across 1 character"],
    [["name:Nobody"], "Nothing selected"],
  ])("summary of %j", (keys, text) => {
    expect(selectionSummary(findings, new Set(keys), "character")).toBe(text);
  });

  it("tells findings with an id apart from a finding of the same name", () => {
    expect(new Set(findings.map(findingKey)).size).toBe(3);
  });
});
