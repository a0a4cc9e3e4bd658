import { describe, expect, it } from "vitest";
import { WRITING_DEFAULTS, type WritingSettings } from "../../../settings";
import {
  formLineHeight,
  mergeProjectFont,
  projectFontOf,
  routeWritingChange,
  writingDefaultsKeeping,
  type ProjectFont,
} from "./writingForm";

const settings = (over: Partial<WritingSettings> = {}): WritingSettings => ({
  ...WRITING_DEFAULTS,
  lineChecksOff: [],
  lineIgnore: [],
  ...over,
});

const projectFont: ProjectFont = {
  bodyFont: "Inter, system-ui, sans-serif",
  bodySize: 18,
  h1Font: "Georgia, serif",
  h1Size: 30,
  h2Font: "Georgia, serif",
  h2Size: 20,
  lineHeight: 2,
};

describe("where a changed writing record goes", () => {
  it("all goes to the settings when the project keeps no fonts", () => {
    const before = settings();
    const changed = { ...before, bodySize: 19, editorZoom: 125 };
    expect(routeWritingChange(before, changed, null)).toEqual({ writing: changed, font: null });
  });

  it("with project fonts, the body size goes to the project and the settings keep their own", () => {
    const before = settings({ bodySize: 14 });
    const shown = mergeProjectFont(before, projectFont);
    expect(shown.bodySize).toBe(18);
    const routed = routeWritingChange(before, { ...shown, bodySize: 13 }, projectFont);
    expect(routed.writing.bodySize).toBe(14);
    expect(routed.font).toEqual({ ...projectFont, bodySize: 13 });
  });

  it("with project fonts, the other keys still go to the settings", () => {
    const before = settings();
    const shown = mergeProjectFont(before, projectFont);
    const routed = routeWritingChange(before, { ...shown, editorZoom: 90, smartQuotes: false, gapTrigger: "tk" }, projectFont);
    expect(routed.writing).toEqual({ ...before, editorZoom: 90, smartQuotes: false, gapTrigger: "tk" });
    expect(routed.font).toEqual(projectFont);
  });

  it("a project's fonts are only the seven type keys", () => {
    expect(Object.keys(projectFontOf(settings())).sort()).toEqual(
      ["bodyFont", "bodySize", "h1Font", "h1Size", "h2Font", "h2Size", "lineHeight"].sort(),
    );
  });
});

describe("Reset to defaults", () => {
  it("restores every default but the header's state and Line Editing's choices", () => {
    const current = settings({
      bodySize: 19,
      sensoryThreshold: 300,
      gapTrigger: "custom",
      gapCustom: "ZZ",
      longSentence: 60,
      headerExpanded: false,
      lineEdit: false,
      lineChecksOff: ["echo"],
      lineIgnore: ["dbl:the"],
      lineQuotes: "double",
      lineEllipsis: "dots",
      lineDash: "em",
    });
    expect(writingDefaultsKeeping(current)).toEqual(
      settings({
        headerExpanded: false,
        lineEdit: false,
        lineChecksOff: ["echo"],
        lineIgnore: ["dbl:the"],
        lineQuotes: "double",
        lineEllipsis: "dots",
        lineDash: "em",
      }),
    );
  });
});

describe("formLineHeight", () => {
  it.each([
    [1.7500000000000002, 1.75],
    [1.82, 1.8],
    [1.0, 1.3],
    [2.5, 2.2],
  ])("%d → %d", (value, kept) => {
    expect(formLineHeight(value)).toBe(kept);
  });
});
