import { describe, expect, it } from "vitest";
import { nestsDeeperThan, parseProjectText } from "./parseProjectText";
import { MAX_PROJECT_DEPTH, MAX_PROJECT_TEXT, TOO_DEEP_MESSAGE } from "./sessionTexts";

/** A valid project padded with spaces to exactly `length` code units. */
function paddedProject(length: number): string {
  const core = '{"version":2}';
  return core + " ".repeat(length - core.length);
}

describe("parseProjectText", () => {
  it("accepts a text of exactly the limit and refuses one unit more with its size", () => {
    expect(parseProjectText(paddedProject(MAX_PROJECT_TEXT)).kind).toBe("ok");
    expect(parseProjectText(paddedProject(MAX_PROJECT_TEXT + 1))).toEqual({
      kind: "too-large",
      message: "This file is too large to open (100.0 MB). Quillmere will not open a project file over 100 MB.",
    });
  });

  it.each([
    ["not JSON", "{version: 2", "not JSON"],
    ["an array", "[1, 2]", "the file is not a project"],
    ["a bare string", '"hello"', "the file is not a project"],
    ["version 0 with an empty list", '{"version": 0, "planners": []}', "no version"],
    ["version false", '{"version": false}', "no version"],
    ["an empty version", '{"version": ""}', "no version"],
    ["no version at all", '{"planners": []}', "no version"],
    ["a board that is not an object", '{"version": 2, "planners": [{"slotIds": []}, 7]}', "board 2 is not a board"],
    ["a board without its list of cards", '{"version": 2, "planners": [{"id": "b", "slotIds": "x"}]}', "board 1 has no list of cards"],
  ])("refuses %s", (_name, text, reason) => {
    expect(parseProjectText(text)).toEqual({ kind: "invalid", reason });
  });

  it.each([
    ["the version alone", '{"version": 2}'],
    ["planners that are not a list", '{"version": 2, "planners": "many"}'],
    ["an older format number", '{"version": 1, "planners": [{"slotIds": []}]}'],
  ])("takes %s by its shape", (_name, text) => {
    expect(parseProjectText(text).kind).toBe("ok");
  });

  /** A project whose custom templates hold lists nested `depth` levels in all (the record itself is level 1). */
  function nestedProject(depth: number): string {
    const lists = depth - 1;
    return `{"version":2,"customTemplates":${"[".repeat(lists)}${"]".repeat(lists)}}`;
  }

  it.each([
    ["the deepest nesting a project may have", MAX_PROJECT_DEPTH, "ok"],
    ["one level more", MAX_PROJECT_DEPTH + 1, "too-deep"],
    ["lists 100,000 deep, which would open and never save", 100_000, "too-deep"],
  ])("takes or refuses %s", (_name, depth, kind) => {
    const parsed = parseProjectText(nestedProject(depth));
    expect(parsed.kind).toBe(kind);
    if (parsed.kind === "too-deep") expect(parsed.message).toBe(TOO_DEEP_MESSAGE);
  });
});

describe("nestsDeeperThan", () => {
  it.each([
    ["a plain value", 7, 0, false],
    ["an empty object at the limit", {}, 1, false],
    ["an object one level past the limit", { a: {} }, 1, true],
    ["a deep branch beside shallow ones", { a: 1, b: [2, [3]], c: { d: { e: [] } } }, 3, true],
    ["the same branch within the limit", { a: 1, b: [2, [3]], c: { d: { e: [] } } }, 4, false],
  ])("%s", (_name, value, limit, deeper) => {
    expect(nestsDeeperThan(value, limit)).toBe(deeper);
  });
});
