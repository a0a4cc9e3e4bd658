import { describe, expect, it } from "vitest";
import { printSpecRows, type PrintSpecInput } from "./printFigures";

const spec = (over: Partial<PrintSpecInput> = {}) =>
  Object.fromEntries(
    printSpecRows({ done: true, pages: 200, insideIn: 0.5, bleed: false, trim: "6x9", paper: "cream", ...over }).map((r) => [r.label, r]),
  );

describe("the paperback's print figures", () => {
  it("shows every figure as … until the preview has counted the pages", () => {
    const rows = printSpecRows({ done: false, pages: 0, insideIn: 0.375, bleed: false, trim: "6x9", paper: "cream" });
    expect(rows.map((r) => r.value)).toEqual(["…", "…", "…", "…", "…"]);
  });

  it.each<[number, string, boolean]>([
    [23, "23, printed as 24", true],
    [24, "24", false],
    [151, "151, printed as 152", false],
  ])("%i pages show as %j; the minimum of 24 is named: %s", (pages, shown, minimum) => {
    const row = spec({ pages }).Pages;
    expect(row.value).toBe(shown);
    expect(row.note.includes(", and needs at least 24.")).toBe(minimum);
  });

  it.each<[number, string]>([
    [79, "Thick enough for spine text, which KDP allows from 79 pages."],
    [77, "Too thin for spine text: KDP allows it from 79 pages."],
  ])("%i pages: %s", (pages, sentence) => {
    expect(spec({ pages })["Spine width"].note).toContain(sentence);
  });

  it("gives the spine from the even count and the paper", () => {
    expect(spec({ pages: 79, paper: "cream" })["Spine width"]).toMatchObject({
      value: "0.2 in (5.08 mm)",
      note: "80 pages × 0.0025 in, the thickness KDP gives for cream paper. Thick enough for spine text, which KDP allows from 79 pages. Give this width to whoever designs the cover.",
    });
    expect(spec({ pages: 300, paper: "white" })["Spine width"].value).toBe("0.676 in (17.16 mm)");
  });

  it("adds the bleed to a 6 × 9 trim's outside, top and bottom margins and asks for more", () => {
    const rows = spec({ bleed: true });
    expect(rows["Outside, top, bottom"]).toEqual({
      label: "Outside, top, bottom",
      value: "0.625 in · 0.875 in · 0.925 in",
      note: "KDP asks for at least 0.375 in when a book has bleed; these leave room to spare.",
    });
    expect(rows["Page size"].value).toBe("6.125 in × 9.25 in");
    expect(spec()["Page size"]).toMatchObject({
      value: "6 × 9 in",
      note: "6 × 9 in (152.4 mm × 228.6 mm) is one of KDP’s standard paperback trims. Every page of the PDF is exactly this size.",
    });
    expect(spec()["Outside, top, bottom"].value).toBe("0.5 in · 0.75 in · 0.8 in");
  });

  it.each<[number, string]>([
    [
      100,
      "KDP’s minimum for a book of 24 to 150 pages. From 151 pages it is 0.5 in, and the book is laid out again if it grows past that.",
    ],
    [151, "KDP’s minimum for a book of 151 to 300 pages. From 301 pages it is 0.625 in"],
    [800, "KDP’s minimum for a book of 701 to 828 pages. A thicker book"],
  ])("names the band of a %i-page book", (pages, text) => {
    expect(spec({ pages })["Spine-side margin"].note).toContain(text);
  });
});
