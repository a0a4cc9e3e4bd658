import { describe, expect, it } from "vitest";
import { checkPhotoRecord, checkSlotPhotos, checkStackPhotos } from "./photoRecord";
import { normaliseBoard } from "./normaliseBoard";

const JPEG = "data:image/jpeg;base64,/9j/4AAQSkZJRg==";
const PNG = "data:image/png;base64,iVBORw0KGgo=";
const WEBP = "data:image/webp;base64,UklGRiIAAABXRUJQ";

const HOSTILE: [string, unknown][] = [
  ["a remote https address", "https://example.com/cat.jpg"],
  ["a remote http address", "http://10.0.0.1/track.png"],
  ["a protocol-relative address", "//example.com/a.jpg"],
  ["a script URL", "javascript:alert(1)"],
  ["a script URL in capitals", "JAVASCRIPT:alert(1)"],
  ["an SVG data URL", "data:image/svg+xml;base64,PHN2Zz48L3N2Zz4="],
  ["an HTML data URL", "data:text/html;base64,PHNjcmlwdD4="],
  ["a data URL without Base64", "data:image/jpeg,rawbytes"],
  ["Base64 with a space", "data:image/jpeg;base64,/9j/ 4AAQ"],
  ["Base64 with a quote", 'data:image/png;base64,AAAA")'],
  ["Base64 of a wrong length", "data:image/jpeg;base64,/9j/4A"],
  ["padding in the middle", "data:image/jpeg;base64,AA==AAAA"],
  ["an empty picture", "data:image/jpeg;base64,"],
  ["a picture followed by an address", `${JPEG}\nhttps://example.com`],
  ["a file path", "file:///etc/passwd"],
  ["a blob URL", "blob:https://example.com/1234"],
  ["a number", 42],
  ["null", null],
  ["an object", { toString: () => JPEG }],
];

describe("checkPhotoRecord: only inline pictures are kept", () => {
  it.each(HOSTILE)("drops a record whose picture is %s", (_, dataUrl) => {
    expect(checkPhotoRecord({ dataUrl, cropX: 0, cropY: 0, scale: 1, subtitle: "Location" })).toBeNull();
  });

  it.each([
    ["JPEG", JPEG],
    ["PNG", PNG],
    ["WebP", WEBP],
  ])("keeps a %s picture with its framing", (_, dataUrl) => {
    expect(checkPhotoRecord({ dataUrl, cropX: 10, cropY: -5, scale: 1.5, subtitle: "Object" })).toEqual({
      dataUrl,
      cropX: 10,
      cropY: -5,
      scale: 1.5,
      subtitle: "Object",
    });
  });

  it.each<[string, Record<string, unknown>, Record<string, unknown>]>([
    ["crop past its limits", { cropX: -400, cropY: 99 }, { cropX: -50, cropY: 50 }],
    ["a scale too small and a blank type", { scale: 0.01, subtitle: "" }, { scale: 0.2, subtitle: null }],
    ["a scale too large", { scale: 40 }, { scale: 3 }],
    ["missing and non-numeric framing", { cropX: "9", scale: Number.NaN }, { cropX: 0, cropY: 0, scale: 1, subtitle: null }],
  ])("clamps %s", (_, given, expected) => {
    expect(checkPhotoRecord({ dataUrl: JPEG, ...given })).toMatchObject(expected);
  });

  it("drops anything that is not a record", () => {
    expect([JPEG, [JPEG], null, undefined, 3].map(checkPhotoRecord)).toEqual([null, null, null, null, null]);
  });
});

describe("pictures read with a board", () => {
  const good = { dataUrl: JPEG, cropX: 0, cropY: 0, scale: 1, subtitle: null };
  const bad = { dataUrl: "https://example.com/x.jpg", cropX: 0, cropY: 0, scale: 1, subtitle: null };

  it("the board normaliser keeps good pictures and drops remote ones, slot and stack alike", () => {
    const b = normaliseBoard({
      id: "b1",
      slotIds: [-10, -10],
      slotPhotos: [good, bad],
      slotStacks: [[-10, -10], null],
      stackPhotos: [[bad, good], null],
    })!;
    expect(b.slotPhotos).toEqual([good, null]);
    expect(b.stackPhotos).toEqual([[null, good], null]);
  });

  it("the arrays a project file carries beside its boards are checked the same way", () => {
    expect(checkSlotPhotos([good, bad, "javascript:alert(1)"])).toEqual([good, null, null]);
    expect(checkStackPhotos([[bad, good], "x", null])).toEqual([[null, good], null, null]);
    expect(checkSlotPhotos({ 0: good })).toEqual([]);
  });
});
