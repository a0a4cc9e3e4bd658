import { describe, expect, it } from "vitest";
import { proposedPdfName } from "./proposedPdfName";

describe("proposedPdfName", () => {
  it.each([
    ["a plain title", "The Salt Road", "The Salt Road.pdf"],
    ["a slash and a colon", "Book 1/2: Ashes", "Book 1-2- Ashes.pdf"],
    ["a backslash", "Drafts\\Final", "Drafts-Final.pdf"],
    ["only a separator", "/", "-.pdf"],
    ["an empty name", "", "Book.pdf"],
    ["only spaces", "   ", "Book.pdf"],
  ])("proposes %s as a file name", (_label, name, expected) => {
    expect(proposedPdfName(name)).toBe(expected);
  });
});
