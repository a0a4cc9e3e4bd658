import { describe, expect, it } from "vitest";
import type { WritingStyle } from "../../writer/model";
import { formatsFor, initialFormat } from "./compileFormats";

describe("formats per writing style", () => {
  it.each<[WritingStyle, boolean, string[]]>([
    ["book", true, ["docx", "epub", "txt", "annotated", "print"]],
    ["plain", true, ["docx", "epub", "txt", "annotated", "print"]],
    ["script", true, ["docx", "fdx", "fountain", "epub", "txt", "annotated", "print"]],
    ["play", true, ["docx", "epub", "txt", "annotated", "print"]],
    ["play", false, ["docx", "epub", "txt", "annotated"]],
    ["book", false, ["docx", "epub", "txt", "annotated"]],
    ["script", false, ["docx", "fdx", "fountain", "epub", "txt", "annotated"]],
  ])("a %s board (desktop %s) offers %j", (style, desktop, formats) => {
    expect(formatsFor(style, desktop)).toEqual(formats);
  });

  it.each<[unknown, WritingStyle, "manuscript" | "review", boolean, string]>([
    ["fdx", "script", "manuscript", true, "fdx"],
    ["fdx", "book", "manuscript", true, "docx"],
    ["fountain", "play", "manuscript", true, "docx"],
    ["print", "book", "manuscript", true, "print"],
    ["print", "book", "manuscript", false, "docx"],
    ["print", "play", "manuscript", true, "print"],
    ["print", "script", "manuscript", true, "print"],
    ["print", "play", "manuscript", false, "docx"],
    ["epub", "book", "review", true, "docx"],
    ["annotated", "book", "manuscript", true, "annotated"],
    ["annotated", "play", "manuscript", false, "annotated"],
    [null, "plain", "manuscript", true, "docx"],
    ["txt", "play", "manuscript", true, "txt"],
  ])("stored %j for a %s %s (desktop %s) opens on %s", (stored, style, purpose, desktop, expected) => {
    expect(initialFormat(stored, style, purpose, desktop)).toBe(expected);
  });
});
