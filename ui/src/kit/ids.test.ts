import { describe, expect, it } from "vitest";
import { isSafeId, safeIdOr } from "./ids";

describe("isSafeId", () => {
  it.each([
    ["abc-123_DEF", true],
    ["a", true],
    ["x".repeat(128), true],
    ["x".repeat(129), false],
    ["", false],
    ["a/b", false],
    ["..", false],
    ["a..b", false],
    ["nul\u0000", false],
    ["space here", false],
    ["ü", false],
    [42, false],
    [null, false],
  ])("%j → %s", (id, safe) => {
    expect(isSafeId(id)).toBe(safe);
  });

  it("replaces an unsafe id with a fresh one", () => {
    expect(safeIdOr("../etc", () => "fresh")).toBe("fresh");
    expect(safeIdOr("ok-id", () => "fresh")).toBe("ok-id");
  });
});
