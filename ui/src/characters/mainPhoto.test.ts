import { describe, expect, it } from "vitest";
import { PHOTO_TYPES_ONLY, UPLOAD_FAILED, photoTypeRefusal, uploadFailureText } from "./mainPhoto";
import { PORTRAIT_TOO_LARGE } from "./portraitFromFile";

describe("a main photo's messages", () => {
  it.each([
    ["image/jpeg", null],
    ["image/png", null],
    ["image/webp", PHOTO_TYPES_ONLY],
    ["image/svg+xml", PHOTO_TYPES_ONLY],
    ["", PHOTO_TYPES_ONLY],
  ])("a %s file is refused with %s", (type, message) => {
    expect(photoTypeRefusal(type)).toBe(message);
  });

  it.each<[unknown, string]>([
    [new Error(PORTRAIT_TOO_LARGE), PORTRAIT_TOO_LARGE],
    [new Error("Image must be under 6 MB."), "Image must be under 6 MB."],
    [new Error("load"), UPLOAD_FAILED],
    [new Error("canvas"), UPLOAD_FAILED],
    [new Error("  "), UPLOAD_FAILED],
    ["not an error", UPLOAD_FAILED],
  ])("%s reads %j", (error, want) => {
    expect(uploadFailureText(error)).toBe(want);
  });
});
