import { describe, expect, it } from "vitest";
import { isPurpleHex, jsonDataResponse, jsonResponse, NO_PURPLE_LENS } from "./responses";

describe("isPurpleHex", () => {
  it.each([
    ["#7c3aed", true],
    ["#7C3AED", true],
    ["#8000ff", true], // hue 270
    ["#ff00ff", true], // hue 300, the upper end
    ["#5500ff", true], // hue 260
    ["#2a00ff", false], // hue 249.9, just below the lower end
    ["#3300ff", true], // hue 252
    ["#ff00f0", false], // hue past 300
    ["#6b7280", false], // chroma below 0.15
    ["#1d4ed8", false], // blue, hue about 224
    ["#7c3aed80", false],
    ["#7c3", false],
    ["7c3aed", false],
    ["purple", false],
    [null, false],
  ])("%s: %s", (text, purple) => {
    expect(isPurpleHex(text)).toBe(purple);
  });
});

describe("the JSON responses", () => {
  it("write every purple text value as the replacement colour, at any depth, and leave the rest", async () => {
    const res = jsonResponse({ lensColor: "#7c3aed", nested: [{ c: "#8000FF" }], named: "purple", grey: "#6b7280", n: 7 });
    expect(res.status).toBe(200);
    expect(res.headers.get("content-type")).toBe("application/json");
    expect(await res.json()).toEqual({
      lensColor: NO_PURPLE_LENS,
      nested: [{ c: NO_PURPLE_LENS }],
      named: "purple",
      grey: "#6b7280",
      n: 7,
    });
  });

  it("wrap the data shape", async () => {
    expect(await jsonDataResponse(null).json()).toEqual({ data: null });
  });
});
