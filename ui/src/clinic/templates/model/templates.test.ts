import { describe, expect, it } from "vitest";
import { TEMPLATE_CATALOGUE, findTemplateSheet, readCatalogue } from "./catalogue";
import { categoryHeading, filterScenes, genrePills, stackGroups, subgenrePills, tropeGroups } from "./templateGroups";
import { searchTemplates } from "./templateSearch";
import { previewActs, previewCountLine, previewPlace } from "./preview";
import { tileBackground } from "./genres";
import { guideWavePath } from "./guideWave";
import { beatLabel, beatParts, type TemplateSheet } from "./templateSheet";

const structures = TEMPLATE_CATALOGUE.filter((s) => s.category === "structure");
const tropes = TEMPLATE_CATALOGUE.filter((s) => s.category === "trope");

describe("the shipped catalogue", () => {
  it("holds 31 structures and 63 tropes in their five categories, each sheet whole", () => {
    expect(structures).toHaveLength(31);
    expect(tropes).toHaveLength(63);
    const counts = Object.fromEntries(tropeGroups(tropes).map((g) => [g.key, g.count]));
    expect(counts).toEqual({
      "CHARACTER ARC": 24,
      "RELATIONSHIP ARC": 21,
      "DARK ROMANCE": 8,
      "CONTEMPORARY ROMANCE": 5,
      "PARANORMAL ROMANCE": 5,
    });
    expect(tropes.filter((t) => t.slots === 7).every((t) => t.actMarkers.join() === "3,5")).toBe(true);
    for (const s of [...structures, ...tropes]) {
      expect(s.actLabels, s.name).toHaveLength(s.actMarkers.length + 1);
      expect(s.guideWave, s.name).toHaveLength(s.slots);
      if (s.category === "structure") {
        expect(
          s.beatDescriptions.every((d) => d.trim() !== ""),
          s.name,
        ).toBe(true);
        expect(
          s.beatSpeed.every((v) => v !== null),
          s.name,
        ).toBe(true);
      }
    }
  });

  it("finds a structure by a former name and leaves out entries that are no sheet", () => {
    expect(findTemplateSheet("Fifteen-Beat Sheet")?.name).toBe("Fifteen-Beat Structure");
    expect(readCatalogue([{ category: "structure", name: "", beats: ["A"] }, { category: "poem", name: "X", beats: ["A"] }, null])).toEqual(
      [],
    );
  });
});

const sheet = (name: string, extra: Partial<TemplateSheet> = {}): TemplateSheet => ({
  category: "scene",
  name,
  slots: 2,
  actMarkers: [],
  actLabels: [],
  beats: ["One", "Two"],
  beatDescriptions: [],
  guideWave: [],
  beatSpeed: [],
  description: "",
  genres: [],
  subgenres: [],
  sceneCategory: null,
  ...extra,
});

describe("searchTemplates", () => {
  it.each([
    [
      "a beat word the names lack",
      "midpoint",
      (r: ReturnType<typeof searchTemplates>) => r.structures.some((s) => !s.name.toLowerCase().includes("midpoint")),
    ],
    ["text in capitals", "HEIST", (r: ReturnType<typeof searchTemplates>) => r.structures.some((s) => s.name === "Heist Structure")],
    ["blank text", "   ", (r: ReturnType<typeof searchTemplates>) => r.structures.length + r.tropes.length === 0],
  ])("with %s", (_, query, check) => {
    expect(check(searchTemplates(TEMPLATE_CATALOGUE, [], query))).toBe(true);
  });

  it("does not trim the text, and searches custom templates by name and description only", () => {
    const customs = [
      { name: "Winter draft", description: "the cold book" },
      { name: "Other", description: "" },
    ];
    expect(searchTemplates([], customs, "cold").customs).toHaveLength(1);
    expect(searchTemplates([sheet("Arcadia"), sheet("Love Arc")], [], " arc").scenes.map((s) => s.name)).toEqual(["Love Arc"]);
  });
});

describe("stack groups and pills", () => {
  const scenes = [
    sheet("A", { genres: ["Romance"], subgenres: ["Second Chance"], sceneCategory: "SPARK / ATTRACTION" }),
    sheet("B", { genres: ["Romance", "Comedy"], subgenres: ["Second Chance", "Holiday"], sceneCategory: "SPARK / ATTRACTION" }),
    sheet("C", { genres: ["Fantasy", "Action"], sceneCategory: "QUEST INITIATION" }),
    sheet("D", { genres: [] }),
  ];

  it("counts the genres sorted by name after All, and the subgenres of the chosen genre", () => {
    expect(genrePills(scenes).map((p) => `${p.label} ${p.count}`)).toEqual(["All 4", "Action 1", "Comedy 1", "Fantasy 1", "Romance 2"]);
    expect(subgenrePills(scenes, "Romance").map((p) => `${p.label} ${p.count}`)).toEqual(["Second Chance 2", "Holiday 1"]);
    expect(filterScenes(scenes, "Comedy", "Second Chance").map((s) => s.name)).toEqual(["A", "B"]);
  });

  it("groups by main genre with Other last under All, and by scene category in title case", () => {
    const groups = stackGroups(scenes, null);
    expect(groups.map((g) => g.heading)).toEqual(["Fantasy", "Romance", "Other"]);
    expect(groups[1].subgroups[0].heading).toBe("Spark / Attraction");
    expect(stackGroups(scenes, "Romance")[0].heading).toBeNull();
    expect(categoryHeading("FIRST SHIFT / CROSSING THE LINE")).toBe("First Shift / Crossing The Line");
    expect(categoryHeading("SELF-REFLECTION")).toBe("Self-Reflection");
  });

  it("tints a tile by the chosen genre when the sheet has it, else by its main genre", () => {
    expect(tileBackground(["Fantasy", "Action"], null)).toBe("#d1fae5");
    expect(tileBackground(["Fantasy", "Action"], "Action")).toBe("#ffedd5");
    expect(tileBackground([], null)).toBe("#ffffff");
  });
});

describe("the preview", () => {
  it("shows Three-Act as twelve beats in three acts of four", () => {
    const three = findTemplateSheet("Three-Act Structure")!;
    expect(previewCountLine(three)).toBe("12 beats · 3 acts");
    const acts = previewActs(three);
    expect(acts.map((a) => [a.heading, a.beats.length])).toEqual([
      ["Act I", 4],
      ["Act II", 4],
      ["Act III", 4],
    ]);
  });

  it("lists a sheet without markers ungrouped, skipping empty beats but keeping their numbers", () => {
    const acts = previewActs({ beats: ["", "Two", ""], actMarkers: [], actLabels: ["X"] });
    expect(previewCountLine({ beats: ["", "Two", ""], actMarkers: [], actLabels: null })).toBe("3 beats");
    expect(acts).toEqual([{ heading: null, beats: [{ number: 2, text: "Two" }] }]);
  });

  const view = { width: 1200, height: 800 };
  it.each([
    ["right of a tile with room", { left: 100, top: 200, width: 200, height: 120 }, 300, { left: 310, top: 200 }],
    ["left of a tile at the right edge", { left: 900, top: 200, width: 200, height: 120 }, 300, { left: 550, top: 200 }],
    ["pulled up from the bottom", { left: 100, top: 700, width: 200, height: 80 }, 300, { left: 310, top: 492 }],
    ["kept below the top inset", { left: 100, top: 10, width: 200, height: 80 }, 200, { left: 310, top: 36 }],
    ["below a tile with no room either side", { left: 180, top: 100, width: 340, height: 100 }, 200, { left: 180, top: 210 }],
    ["above such a tile near the bottom", { left: 180, top: 560, width: 340, height: 100 }, 300, { left: 180, top: 250 }],
  ])("sits %s", (_, tile, height, want) => {
    const narrow = tile.width === 340 ? { width: 700, height: 800 } : view;
    const place = previewPlace(tile, height, narrow, 36);
    expect({ left: place.left, top: place.top }).toEqual(want);
  });

  it("gives the inset the last word when the preview is taller than the window", () => {
    const place = previewPlace({ left: 100, top: 300, width: 200, height: 100 }, 2000, view, 36);
    expect(place.top).toBe(36);
    expect(place.maxHeight).toBe(800 - 36 - 8);
  });
});

describe("beats and the guide wave", () => {
  it.each([
    ["Hook: one image", "Hook", "Hook", "one image"],
    [": no label", ": no label", ": no label", null],
    ["Plain", "Plain", "Plain", null],
  ])("reads %s", (beat, label, shown, detail) => {
    expect(beatLabel(beat)).toBe(label);
    expect(beatParts(beat)).toEqual({ label: shown, detail });
  });

  it("draws nothing for one value and curves for more", () => {
    expect(guideWavePath([0.5])).toBeNull();
    expect(guideWavePath([0, 1])).toBe("M5,5 C90.5,5 109.5,25 195,25");
  });
});
