import { describe, expect, it } from "vitest";
import type { GalleryItem } from "../../model";
import { picturesFromFiles } from "./addPhotoFiles";
import {
  photosOf,
  removalQuestion,
  viewerSubtitle,
  withAddedReferences,
  withoutMainPhoto,
  withoutReference,
  type CharacterPhoto,
} from "./characterPhotos";

const card = (title: string, stack: number | null = null): GalleryItem => ({
  key: `b1:3:${stack ?? "p"}`,
  boardId: "b1",
  boardName: "Draft Two",
  slot: 3,
  stack,
  title,
  photo: `data:card-${title}`,
});

describe("a character's photos", () => {
  it("come reference photos first, keyed by place and picture, then the cards", () => {
    const photos = photosOf(["data:image/webp;base64,AAAAAAAAAAAAAAA1", "data:x"], [card("Ada")]);
    expect(photos.map((p) => [p.key, p.ref])).toEqual([
      ["ref:0:39:AAAAAAAAAAA1", true],
      ["ref:1:6:data:x", true],
      ["b1:3:p", false],
    ]);
  });

  const [ref] = photosOf(["data:r"], []);
  const [titled, untitled] = photosOf([], [card("Ada at the lamp"), card("", 0)]);
  it.each<[string, CharacterPhoto, number, number, string]>([
    ["a lone reference photo", ref, 0, 1, "Reference"],
    ["a card photo among several", titled, 1, 3, "Ada at the lamp · Draft Two · 2 of 3"],
    ["an untitled card photo", untitled, 0, 1, "Photo card · Draft Two"],
  ])("subtitle of %s", (_, p, i, n, text) => {
    expect(viewerSubtitle(p, i, n)).toBe(text);
  });

  it.each<[string, CharacterPhoto, boolean, string]>([
    ["a reference photo", ref, false, "Remove this reference photo? It isn't on any card, so it can't be brought back."],
    [
      "a titled card photo that is the main photo",
      titled,
      true,
      "Remove this photo? It will also be deleted from its photo card “Ada at the lamp” on Draft Two. It is Ada's main photo too, so that will be cleared.",
    ],
    ["an untitled card photo", untitled, false, "Remove this photo? It will also be deleted from its photo card on Draft Two."],
  ])("removal question for %s", (_, p, isMain, text) => {
    expect(removalQuestion(p, "Ada", isMain)).toBe(text);
  });
});

describe("reference photo records", () => {
  const some = (n: number, tag = "p") => Array.from({ length: n }, (_, i) => `${tag}${i}`);
  it.each([
    ["appended under the limit", 3, 2, 5, null],
    ["22 and 5 files keep the first 2", 22, 5, 24, "A character can hold 24 reference photos, so only the first 2 were added."],
    ["exactly to the limit", 20, 4, 24, null],
  ])("%s", (_, before, added, length, message) => {
    const out = withAddedReferences(some(before), some(added, "n"));
    expect(out.photos).toHaveLength(length);
    expect(out.photos.slice(0, before)).toEqual(some(before));
    expect(out.message).toBe(message);
  });

  it("taking one out keeps the others in order; the last one takes the name with it", () => {
    expect(withoutReference({ Ada: ["a", "b", "c"], Bo: ["x"] }, "Ada", 1)).toEqual({ Ada: ["a", "c"], Bo: ["x"] });
    expect(withoutReference({ Ada: ["a"], Bo: ["x"] }, "Ada", 0)).toEqual({ Bo: ["x"] });
  });

  it("clears every main photo that is the picture, and keeps the map when none is", () => {
    const main = { Ada: "p", Bo: "p", Cy: "q" };
    expect(withoutMainPhoto(main, "p")).toEqual({ Cy: "q" });
    expect(withoutMainPhoto(main, "z")).toBe(main);
  });
});

describe("picture files made into reference photos", () => {
  const file = (type: string, name = "f") => new Blob([name], { type });
  const portrait = async (f: Blob) => {
    const text = await f.text();
    if (text === "big") throw new Error("Image must be under 6 MB.");
    if (text === "broken") throw new Error("load");
    return `webp:${text}`;
  };
  it.each<[string, Blob[], string[], string | null]>([
    [
      "JPEG and PNG kept in order, others skipped",
      [file("image/png", "a"), file("image/gif", "g"), file("image/jpeg", "b")],
      ["webp:a", "webp:b"],
      null,
    ],
    ["failures skipped when others came out", [file("image/png", "broken"), file("image/png", "c")], ["webp:c"], null],
    ["nothing of the right kind", [file("image/gif"), file("text/plain")], [], "Only JPG and PNG files can be added."],
    ["pictures that failed to read", [file("image/png", "broken")], [], "Only JPG and PNG files can be added."],
    ["pictures all too large", [file("image/jpeg", "big")], [], "Image must be under 6 MB."],
  ])("%s", async (_, files, pictures, message) => {
    expect(await picturesFromFiles(files, portrait)).toEqual({ pictures, message });
  });
});
