import { describe, expect, it } from "vitest";
import { posterFontFace } from "./posterFont";

describe("the poster's face", () => {
  it("is embedded, never fetched", () => {
    const rule = posterFontFace();
    expect(rule).toMatch(/src:url\("data:font\/woff2;base64,[A-Za-z0-9+/=]{1000,}"\)/);
    expect(rule).not.toMatch(/https?:/);
  });
});
