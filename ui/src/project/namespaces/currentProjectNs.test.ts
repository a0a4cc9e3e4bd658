import { describe, expect, it, vi } from "vitest";
import { getCurrentProjectNs, setCurrentProjectNs } from "./currentProjectNs";

describe("the current namespace", () => {
  it.each([
    ["0f8fad5b-d9cb-469f-a165-70867728950e", "0f8fad5b-d9cb-469f-a165-70867728950e"],
    ["", ""],
    ["../../x", ""],
    ["a/b", ""],
    ["a\u0000", ""],
    ["x".repeat(200), ""],
  ])("setting %j makes it %j", (ns, current) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    setCurrentProjectNs("previous-project");
    setCurrentProjectNs(ns);
    expect(getCurrentProjectNs()).toBe(current);
  });
});
