import { existsSync, readdirSync } from "node:fs";
import { join, relative, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";
import { GUIDE_CONTENT } from "./index";

// The pictures are served from ui/public as "/guide/<guide>/<step>.webp" (scripts/guide-shots.mjs makes them).
const PUBLIC = new URL("../../../public/", import.meta.url);

function pictureFiles(): string[] {
  const root = fileURLToPath(new URL("guide/", PUBLIC));
  if (!existsSync(root)) return [];
  return readdirSync(root, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => `/guide/${relative(root, join(entry.parentPath, entry.name)).split(sep).join("/")}`);
}

describe("the guide's pictures", () => {
  const pictured = GUIDE_CONTENT.flatMap((g) =>
    g.guides.flatMap((guide) => guide.steps.filter((s) => !s.noPicture).map((s) => `/guide/${guide.id}/${s.id}.webp`)),
  );

  it("has a picture for every step that shows one, and no picture without its step", () => {
    const files = pictureFiles();
    expect({ missing: pictured.filter((p) => !files.includes(p)), unclaimed: files.filter((f) => !pictured.includes(f)) }).toEqual({
      missing: [],
      unclaimed: [],
    });
  });
});
