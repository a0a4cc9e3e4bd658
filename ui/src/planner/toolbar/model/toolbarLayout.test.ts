import { describe, expect, it } from "vitest";
import {
  arcOrderWarning,
  buttonState,
  compactButtons,
  fittedCount,
  isPanelOpen,
  moreBadge,
  nextLayout,
  toggleSidePanel,
  tracksLabel,
  type OpenPanels,
  type PanelId,
  type ToolbarFacts,
  EMPTY_TOOLBAR_FACTS,
} from "./toolbarLayout";
import { swatchTitle } from "./storyMarkerStyle";

const NONE: OpenPanels = { side: [], cmmView: "matrix", tools: new Set(), templatePicker: false };
const FACTS: ToolbarFacts = EMPTY_TOOLBAR_FACTS;

describe("compactButtons", () => {
  it.each<[number, PanelId[]]>([
    [0, []],
    [3, ["characters", "cmm", "arcs"]],
    [
      15,
      [
        "characters",
        "charMap",
        "cmm",
        "arcs",
        "locations",
        "objects",
        "sq",
        "pp",
        "kn",
        "timeline",
        "continuity",
        "wordCount",
        "sprint",
        "today",
        "filter",
      ],
    ],
    [
      16,
      [
        "characters",
        "charMap",
        "cmm",
        "arcs",
        "locations",
        "locationMap",
        "objects",
        "sq",
        "pp",
        "kn",
        "timeline",
        "continuity",
        "wordCount",
        "sprint",
        "today",
        "filter",
      ],
    ],
    [
      40,
      [
        "characters",
        "charMap",
        "cmm",
        "arcs",
        "locations",
        "locationMap",
        "objects",
        "sq",
        "pp",
        "kn",
        "timeline",
        "continuity",
        "wordCount",
        "sprint",
        "today",
        "filter",
      ],
    ],
  ])("with room for %i", (n, want) => {
    expect(compactButtons(n)).toEqual(want);
  });
});

describe("fittedCount", () => {
  it.each([
    ["the free width in steps of 48", 1280, [300, 150, 80, 140, 40, 60, 40, 4 * 48 + 3 * 8], 4, 7],
    ["never below zero", 600, [300, 150, 80, 140], 0, 0],
    ["never above sixteen", 4000, [300], 0, 16],
  ])("counts %s", (_, width, children, shown, want) => {
    expect(fittedCount(width as number, children as number[], shown as number)).toBe(want);
  });
});

describe("nextLayout", () => {
  it.each<[string, Parameters<typeof nextLayout>[0], number, number, ReturnType<typeof nextLayout>]>([
    ["full stays full while the row fits", { layout: "full", compactAt: null }, 1400, 8, { layout: "full", compactAt: null }],
    [
      "full goes compact when the row wraps, remembering the width",
      { layout: "full", compactAt: null },
      1280,
      52,
      { layout: "compact", compactAt: 1280 },
    ],
    ["compact stays compact up to 56 px wider", { layout: "compact", compactAt: 1280 }, 1336, 0, { layout: "compact", compactAt: 1280 }],
    ["compact goes full beyond that", { layout: "compact", compactAt: 1280 }, 1337, 0, { layout: "full", compactAt: null }],
  ])("%s", (_, state, width, offset, want) => {
    expect(nextLayout(state, width, offset)).toEqual(want);
  });
});

describe("buttonState", () => {
  it.each<[PanelId, Partial<OpenPanels>, Partial<ToolbarFacts>, { lit: boolean; badge: number | null; dot: boolean }]>([
    ["characters", {}, { characterFilters: 2 }, { lit: true, badge: 2, dot: false }],
    ["characters", { side: ["char"] }, {}, { lit: true, badge: null, dot: false }],
    ["cmm", { side: ["cmm"], cmmView: "map" }, { cmmLinks: 4 }, { lit: false, badge: 4, dot: false }],
    ["charMap", { side: ["cmm"], cmmView: "map" }, {}, { lit: true, badge: null, dot: false }],
    ["locations", {}, { locationFilter: true }, { lit: true, badge: null, dot: true }],
    ["sq", {}, { openQuestions: 3 }, { lit: false, badge: 3, dot: false }],
    ["filter", {}, { activeFilters: 1 }, { lit: true, badge: 1, dot: false }],
    ["wordCount", { tools: new Set<PanelId>(["wordCount"]) }, {}, { lit: true, badge: null, dot: false }],
  ])("of %s", (id, open, facts, want) => {
    expect(buttonState(id, { ...NONE, ...open }, { ...FACTS, ...facts })).toEqual(want);
  });
});

describe("moreBadge", () => {
  it.each<[string, PanelId[], Partial<OpenPanels>, number]>([
    ["nothing open", compactButtons(4), {}, 0],
    ["an open panel whose button did not fit", compactButtons(4), { side: ["sq"] }, 1],
    ["an open panel whose button is shown", compactButtons(6), { side: ["sq"] }, 0],
    ["the template picker", compactButtons(4), { templatePicker: true, tools: new Set<PanelId>(["today"]) }, 2],
  ])("with %s", (_, shown, open, n) => {
    expect(moreBadge(shown, { ...NONE, ...open })).toBe(n);
  });
});

describe("side panels", () => {
  it("keep one engine beside the timeline and the matrix canvas, toggling closed what is open", () => {
    let side = toggleSidePanel([], "char");
    side = toggleSidePanel(side, "timeline");
    side = toggleSidePanel(side, "cmm");
    expect(side).toEqual(["char", "timeline", "cmm"]);
    side = toggleSidePanel(side, "sq");
    expect(side).toEqual(["timeline", "cmm", "sq"]);
    side = toggleSidePanel(side, "timeline");
    expect(side).toEqual(["cmm", "sq"]);
    expect(isPanelOpen("sq", { ...NONE, side })).toBe(true);
  });
});

describe("texts", () => {
  it.each([
    [1, "1 arc is out of order. Open Reporting."],
    [3, "3 arcs are out of order. Open Reporting."],
  ])("the warning for %i", (n, text) => {
    expect(arcOrderWarning(n)).toBe(text);
  });

  it.each([
    [["Track 1", "Orphan Scenes"], "Track"],
    [["Act One", null, "Act Two"], "Tracks"],
    [[null], "Track"],
  ])("the tracks button of %j", (titles, label) => {
    expect(tracksLabel(titles as (string | null)[])).toBe(label);
  });

  it("names black swatches by name and others by their code", () => {
    expect([swatchTitle("#000000"), swatchTitle("#1d3866")]).toEqual(["Black", "#1d3866"]);
  });
});
