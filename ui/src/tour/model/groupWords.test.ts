import { describe, expect, it } from "vitest";
import { fillGroupWords } from "./groupWords";

describe("the style's word for chapters", () => {
  it.each([
    ["book", "Chapters: one chapter, two chapters. Chapter"],
    ["plain", "Chapters: one chapter, two chapters. Chapter"],
    ["script", "Scenes: one scene, two scenes. Scene"],
    ["play", "Scenes: one scene, two scenes. Scene"],
    [null, "Chapters: one chapter, two chapters. Chapter"],
  ] as const)("%s", (style, out) => {
    expect(fillGroupWords("{Groups}: one {group}, two {groups}. {Group}", style)).toBe(out);
  });
});
