import { describe, expect, it } from "vitest";
import { chipChoices } from "./chipChoices";

const KNOWN = ["Amara", "Marat", "Mara", "Tomas"];

describe("what an add… field offers", () => {
  it.each([
    ["an exact match first, in its own spelling", "mara", [], ["Mara", "Amara", "Marat"], null],
    ["a new name when none is exactly it", "Mar", [], ["Amara", "Marat", "Mara"], "Mar"],
    ["names on the scene left out, and no new name for one of them", "MARA", ["Mara"], ["Amara", "Marat"], null],
    ["the comma that picks is not part of the name", "Ines,", [], [], "Ines"],
    ["runs of white space as one", "  Ines   Roy ", [], [], "Ines Roy"],
    ["nothing for nothing typed", "  ", [], [], null],
  ])("%s", (_, typed, chosen, rows, offer) => {
    expect(chipChoices(typed, KNOWN, chosen)).toEqual({ rows, offer });
  });
});
