import { describe, expect, it } from "vitest";
import { batchFolderName, cardFileName, sheetFileName, stemNamePart } from "./stemFileNames";

const SIXTY = "She folded the letter twice and slid it under the kitchen door";

describe("the names stem images are saved under", () => {
  it.each([
    // A sheet takes 48 characters: the cut word goes.
    [SIXTY, 48, "She folded the letter twice and slid it under"],
    // A card takes 40.
    [SIXTY, 40, "She folded the letter twice and slid it"],
    ["  One\n\tline   spread  out ", 40, "One line spread out"],
    ['What? "No" <never> a/b\\c|d*e:f', 40, "What No never abcdef"],
    ["", 48, "Untitled"],
    ['?*:"', 48, "Untitled"],
    // A text that ends exactly at the limit with no space keeps its one word.
    ["x".repeat(60), 40, "x".repeat(40)],
  ])("%j cut to %i", (text, limit, part) => {
    expect(stemNamePart(text, limit)).toBe(part);
  });

  it("names a sheet and each kind of card", () => {
    expect(sheetFileName(SIXTY)).toBe("Stem - She folded the letter twice and slid it under.png");
    expect(cardFileName("The door", { ratio: "4:5", format: "png", layout: "quote" })).toBe("Stem - The door - 4x5.png");
    expect(cardFileName("The door", { ratio: "9:16", format: "transparent", layout: "context" })).toBe(
      "Stem - The door - 9x16 clear context.png",
    );
    expect(cardFileName("The door", { ratio: "1:1", format: "jpeg", layout: "poster" })).toBe("Stem - The door - 1x1.jpg");
  });

  it("gives two stems with the same first 40 characters one name (Downloads numbers the second)", () => {
    const a = cardFileName(`${SIXTY} at dawn`, { ratio: "4:5", format: "png", layout: "quote" });
    const b = cardFileName(`${SIXTY} at dusk`, { ratio: "4:5", format: "png", layout: "quote" });
    expect(a).toBe(b);
  });

  it("names a batch's folder by title and local time", () => {
    expect(batchFolderName("Glass Key", new Date(2026, 11, 15, 11, 30))).toBe("Stem Studio - Glass Key - 2026-12-15 11.30");
    expect(batchFolderName(" ", new Date(2026, 0, 2, 9, 5))).toBe("Stem Studio - Stems - 2026-01-02 09.05");
  });
});
