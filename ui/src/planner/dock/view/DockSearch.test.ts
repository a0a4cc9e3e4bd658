import { describe, expect, it } from "vitest";
import { matchingTemplates, searchPaths } from "./DockSearch";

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

describe("the templates the dock's search offers", () => {
  const list = Array.from({ length: 7 }, (_, i) => ({
    category: (i % 2 === 0 ? "structure" : "scene") as "structure" | "scene",
    name: i < 6 ? `Arc ${i}` : "Heist",
    beats: 8,
    genres: [],
  }));
  it.each([
    ["arc", ["Arc 0", "Arc 1", "Arc 2", "Arc 3", "Arc 4"]],
    ["HEIST", ["Heist"]],
    ["  ", []],
    ["nothing", []],
  ])("%j offers the first five names holding it: %j", (text, names) => {
    expect(matchingTemplates(list, text).map((t) => t.name)).toEqual(names);
  });
});
