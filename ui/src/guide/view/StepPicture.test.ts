import { describe, expect, it } from "vitest";
import { besideWidth } from "./StepPicture";

describe("a picture beside its text", () => {
  it.each([
    [200, 240],
    [480, 240],
    [481, 241],
    [700, 350],
    [840, 420],
    [1600, 420],
  ])("%i px wide is drawn at %i px", (natural, drawn) => {
    expect(besideWidth(natural)).toBe(drawn);
  });
});
