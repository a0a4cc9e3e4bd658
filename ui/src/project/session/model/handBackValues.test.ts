import { describe, expect, it } from "vitest";
import type { Board } from "../../../planner/model";
import { handBackValues, liftBoardViews, normaliseRefPhotos, normaliseWritingFont, type WritingFontDefaults } from "./handBackValues";

const DEFAULTS: WritingFontDefaults = {
  fonts: ["Georgia, serif", "Inter, system-ui, sans-serif"],
  bodyFont: "Georgia, serif",
  bodySize: 16,
  h1Font: "Georgia, serif",
  h1Size: 24,
  h2Font: "Georgia, serif",
  h2Size: 20,
  lineHeight: 1.6,
};

describe("normaliseWritingFont", () => {
  it.each([
    ["a body size too large", { bodySize: 30 }, { bodySize: 20, h1Size: 24, lineHeight: 1.6, bodyFont: "Georgia, serif" }],
    ["sizes too small", { bodySize: 2, h1Size: 2, h2Size: 2, lineHeight: 0.5 }, { bodySize: 12, h1Size: 16, h2Size: 14, lineHeight: 1.3 }],
    ["sizes too large", { h1Size: 99, h2Size: 99, lineHeight: 9 }, { h1Size: 36, h2Size: 28, lineHeight: 2.2 }],
    [
      "a font not in the list",
      { bodyFont: "Comic Sans", h1Font: "Inter, system-ui, sans-serif" },
      { bodyFont: "Georgia, serif", h1Font: "Inter, system-ui, sans-serif" },
    ],
    ["sizes that are not numbers", { bodySize: "18", lineHeight: Number.NaN }, { bodySize: 16, lineHeight: 1.6 }],
  ])("takes the settings for %s", (_name, value, expected) => {
    expect(normaliseWritingFont(value, DEFAULTS)).toMatchObject(expected);
  });

  it.each([null, "Georgia", 12, []])("reads %j as no font of its own", (value) => {
    expect(normaliseWritingFont(value, DEFAULTS)).toBeNull();
  });
});

describe("what is handed back", () => {
  it("gives every key of the wrong shape its default", () => {
    const values = handBackValues(
      { charNotes: [], storyQuestions: {}, transit: "x", trackWritingRecord: "yes", charPillOrder: ["Ann", 3, "Ben"], writingRecord: 5 },
      {},
      [],
    );
    expect(values).toMatchObject({
      charNotes: {},
      storyQuestions: [],
      transit: [],
      trackWritingRecord: true,
      charPillOrder: ["Ann", "Ben"],
      writingRecord: null,
      cmmState: { groups: [], links: [] },
    });
  });

  it("keeps reference photos that are texts and drops names left without any", () => {
    expect(normaliseRefPhotos({ Ann: ["a", "", 3], Ben: [""], Cy: "b" })).toEqual({ Ann: ["a"] });
  });

  it("lifts views kept on boards when the file's own list is empty", () => {
    const boards = [
      { id: "b1", name: "One", slotIds: [], savedViews: [{ id: "sv-1" }], defaultViewId: "sv-1" },
      { id: "b2", name: "Two", slotIds: [], savedViews: [{ id: "sv-2", boardId: "b1", boardName: "One" }] },
    ] as unknown as Board[];
    expect(liftBoardViews([], null, boards)).toEqual({
      savedViews: [
        { id: "sv-1", boardId: "b1", boardName: "One" },
        { id: "sv-2", boardId: "b1", boardName: "One" },
      ],
      defaultViewId: "sv-1",
    });
    expect(liftBoardViews([{ id: "sv-9" }], "sv-9", boards)).toEqual({ savedViews: [{ id: "sv-9" }], defaultViewId: "sv-9" });
  });
});
