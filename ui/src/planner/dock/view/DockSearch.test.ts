import { describe, expect, it } from "vitest";
import { searchPaths } from "./DockSearch";

describe("the dock's search requests", () => {
  it.each([
    ["want", "want"],
    ["  red door ", "red%20door"],
    ["salt & pepper", "salt%20%26%20pepper"],
    ["limit=99#x", "limit%3D99%23x"],
  ])("%j is sent as text, never as more of the query", (text, encoded) => {
    expect(searchPaths(text)).toEqual({
      techniques: `/api/techniques?search=${encoded}&limit=10`,
      psych: `/api/psych-cards/search?search=${encoded}&limit=6`,
    });
  });
});
