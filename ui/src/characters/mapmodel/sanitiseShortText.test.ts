import { describe, expect, it } from "vitest";
import { sanitiseShortText } from "./sanitiseShortText";

describe("sanitiseShortText", () => {
  it.each([
    ["a label typed with a tag keeps its words", "Old <b>friends</b>", "Old friends"],
    ["an image tag with a handler goes whole", "<img src=x onerror=alert(1)>Anne", "Anne"],
    ["schemes go in any case, with spaces before the colon", "see JavaScript :alert(1) or data: or VBSCRIPT:x", "see alert(1) or  or x"],
    ["handlers outside tags go", "x onClick = y", "x  y"],
    ["a scheme split by a tag comes out", "java<i>script:go", "go"],
    ["a scheme rebuilt by a removal comes out too", "data data:: x", " x"],
    ["handler words count from a word's start", "only= a, Simon=Don, metadata: b", " a, Simon=Don, metadata: b"],
    ["a lone < with no closing > stays", "a < b", "a < b"],
  ])("%s", (_, input, want) => {
    expect(sanitiseShortText(input)).toBe(want);
  });

  it.each([
    [120, "x".repeat(130), 120],
    [undefined, "y".repeat(300), 200],
    [80, "short", 5],
  ])("cuts to the limit %s", (limit, input, length) => {
    expect(sanitiseShortText(input, limit)).toHaveLength(length);
  });

  it("never leaves half of a surrogate pair at the cut", () => {
    expect(sanitiseShortText("ab😀", 3)).toBe("ab");
  });
});
