import { describe, expect, it } from "vitest";
import { linkedTitle, removalSentence, renameClashText, sceneCountTitle } from "./engineTexts";

const LEAD = "This will permanently remove the character and all attached data:";
const TAIL =
  " notes, photo, scene links, their relationships on the Character Map and links in the CMM, and any references in PP/SQ/KN items, on every board. This cannot be undone.";

describe("removalSentence", () => {
  it.each([
    [{ motivations: 0, facts: 0, backstory: 0 }, ""],
    [{ motivations: 1, facts: 1, backstory: 1 }, " 1 motivation entry, 1 fact, 1 backstory entry,"],
    [{ motivations: 3, facts: 0, backstory: 2 }, " 3 motivation entries, 2 backstory entries,"],
    [{ motivations: 0, facts: 4, backstory: 0 }, " 4 facts,"],
  ])("names only the counts that are not zero: %j", (counts, middle) => {
    expect(removalSentence(counts)).toBe(LEAD + middle + TAIL);
  });
});

describe("counted titles", () => {
  it.each([
    [0, null, "Linked to 0 scenes"],
    [1, "In 1 scene", "Linked to 1 scene"],
    [7, "In 7 scenes", "Linked to 7 scenes"],
  ])("%i", (n, scene, linked) => {
    expect(sceneCountTitle(n)).toBe(scene);
    expect(linkedTitle(n)).toBe(linked);
  });
});

describe("the rename refusal", () => {
  it("quotes the clashing name in the rename refusal", () => {
    expect(renameClashText("Ada")).toBe("There is already a character called “Ada”. Choose another name.");
  });
});
