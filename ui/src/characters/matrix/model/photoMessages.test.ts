import { describe, expect, it } from "vitest";
import { PORTRAIT_TOO_LARGE } from "../../portraitFromFile";
import { PHOTO_FAILED, PHOTO_TYPE_REFUSED, photoFailure, photoTypeRefusal } from "./photoMessages";

describe("column photo messages", () => {
  it.each([
    ["image/jpeg", null],
    ["image/png", null],
    ["image/webp", PHOTO_TYPE_REFUSED],
    ["image/svg+xml", PHOTO_TYPE_REFUSED],
    ["", PHOTO_TYPE_REFUSED],
  ])("a %s file is refused with %s", (type, message) => {
    expect(photoTypeRefusal(type)).toBe(message);
  });

  it.each<[string, unknown, string]>([
    ["the size limit", new Error(PORTRAIT_TOO_LARGE), PORTRAIT_TOO_LARGE],
    ["a picture that does not load", new Error("load"), PHOTO_FAILED],
    ["something that is not an error", "canvas", PHOTO_FAILED],
  ])("%s says %s", (_, error, message) => {
    expect(photoFailure(error)).toBe(message);
  });
});
