import { describe, expect, it } from "vitest";
import { removeDetail } from "./engineTexts";

describe("removeDetail", () => {
  const tail = " notes, photo, and scene links. This cannot be undone.";
  const head = "This will permanently remove the location and all attached data:";
  it.each([
    [0, 0, `${head}${tail}`],
    [1, 0, `${head} 1 profile entry,${tail}`],
    [2, 1, `${head} 2 profile entries, linked to 1 scene,${tail}`],
    [0, 3, `${head} linked to 3 scenes,${tail}`],
  ])("%i entries and %i scenes", (entries, scenes, text) => {
    expect(removeDetail(entries, scenes)).toBe(text);
  });
});
