import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetLook } from "../..";
import { MESH_CACHE } from "..";
import { installLookDefaults, paintFeature } from "../testing/paintFeature";

beforeAll(installLookDefaults);
beforeEach(() => {
  resetLook();
  MESH_CACHE.clear();
});

const paint = (kind: string, season?: string) =>
  paintFeature({ kind, choices: season ? { season } : {} }, { width: 360, height: 240, fine: false });

describe("seasons in the pictures of the woods", () => {
  it.each([
    ["pine", "Winter", true],
    ["pine", "Spring", false],
    ["pine", "Autumn", false],
    ["jungle", "Winter", false],
    ["jungle", "Autumn", false],
    ["forest", "Autumn", true],
  ])("a %s in %s looks different from its default: %s", (kind, season, differs) => {
    expect(paint(kind, season) !== paint(kind)).toBe(differs);
  });
});
