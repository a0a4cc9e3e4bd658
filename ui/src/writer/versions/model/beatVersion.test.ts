import { describe, expect, it } from "vitest";
import { effectiveStage, normaliseBeatVersions, parseBeatVersions } from "./beatVersion";

describe("normaliseBeatVersions", () => {
  it.each<[string, unknown, unknown]>([
    ["anything but a list", { ts: 1, html: "" }, []],
    ["entries without a time or text", [{ html: "<p>a</p>" }, { ts: "1", html: "x" }, { ts: 2 }, null, 3], []],
    [
      "unknown stages and blank types",
      [{ ts: 1, label: 7, html: "<p>a</p>", stage: "draft9", fromStage: "wip", kind: "  " }],
      [{ ts: 1, label: "", html: "<p>a</p>" }],
    ],
    [
      "a draft, a take and an automatic copy as they came",
      [
        { ts: 3, label: "Draft 2", html: "<p>d</p>", stage: "draft2" },
        { ts: 2, label: "T", html: "<p>t</p>", fromStage: "draft1", kind: "Darker" },
        { ts: 1, label: "Before edits", html: "<p>b</p>", auto: true },
      ],
      [
        { ts: 3, label: "Draft 2", html: "<p>d</p>", stage: "draft2" },
        { ts: 2, label: "T", html: "<p>t</p>", fromStage: "draft1", kind: "Darker" },
        { ts: 1, label: "Before edits", html: "<p>b</p>", auto: true },
      ],
    ],
    ["an over-long type, cut", [{ ts: 1, html: "", kind: "y".repeat(40) }], [{ ts: 1, label: "", html: "", kind: "y".repeat(28) }]],
  ])("keeps the sound parts of %s", (_, raw, want) => {
    expect(normaliseBeatVersions(raw)).toEqual(want);
  });

  it("reads an unparsable text as an empty list", () => {
    expect(parseBeatVersions("[{")).toEqual([]);
  });
});

describe("effectiveStage", () => {
  it.each([
    ["draft3+done", "draft3"],
    ["revising", "draft2"],
    ["draft", "draft1"],
    ["wip", "draft1"],
    ["done", "draft1"],
    [null, "draft1"],
  ])("of %s is %s", (status, stage) => {
    expect(effectiveStage(status)).toBe(stage);
  });
});
