import { describe, expect, it } from "vitest";
import { photosFromFiles } from "./objectPhotos";

const file = (name: string, type: string) => new File(["x"], name, { type });
const read = async (f: File) => `data:image/webp;base64,${btoa(f.name)}`;
const many = (n: number) => Array.from({ length: n }, (_, i) => file(`p${i}.png`, "image/png"));

describe("pictures from files", () => {
  it.each([
    [
      "30 reference photos for an object holding 10",
      many(30),
      "ref",
      10,
      14,
      "An object can hold 24 reference photos, so only the first 14 were added.",
    ],
    ["a full object", many(2), "ref", 24, 0, "An object can hold 24 reference photos, so only the first 0 were added."],
    [
      "no JPEG or PNG among them",
      [file("a.gif", "image/gif"), file("b.txt", "text/plain")],
      "ref",
      0,
      0,
      "Only JPG and PNG files can be added.",
    ],
    ["other types beside one PNG", [file("a.gif", "image/gif"), file("b.jpg", "image/jpeg")], "ref", 0, 1, null],
    ["a main photo takes the first", many(3), "main", 0, 1, null],
  ] as const)("%s", async (_label, files, target, existing, added, message) => {
    const out = await photosFromFiles(files, target, existing, read);
    expect(out.photos).toHaveLength(added);
    expect(out.message).toBe(message);
  });

  it("a file the reader refuses says why and keeps the others", async () => {
    const refuse = async (f: File) => {
      if (f.name === "p1.png") throw new Error("Image must be under 6 MB.");
      return read(f);
    };
    expect(await photosFromFiles(many(3), "ref", 0, refuse)).toEqual({
      photos: ["data:image/webp;base64,cDAucG5n", "data:image/webp;base64,cDIucG5n"],
      message: "Image must be under 6 MB.",
    });
  });
});
