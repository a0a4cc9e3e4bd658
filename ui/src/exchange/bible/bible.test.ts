import { strFromU8, unzipSync } from "fflate";
import { describe, expect, it } from "vitest";
import { bibleFixture, bibleSlot } from "../testing/bibleFixture";
import { bibleLocations } from "./bibleLocations";
import { bibleSlug, uniqueSlugFiles } from "./bibleSlug";
import { offeredSections, selectAllOptions } from "./bibleSections";
import { bibleMarkdownFiles, buildBibleZip } from "./bibleZip";

const fileOf = (files: { path: string; text: string }[], path: string): string => files.find((f) => f.path === path)?.text ?? "";

describe("file slugs", () => {
  it.each([
    ["Ann Lee", "ann-lee"],
    ["Ann   Lee!", "ann-lee"],
    ["Zoë_Ø-1", "zoë_ø-1"],
    ["?!", "untitled"],
    ["x".repeat(80), "x".repeat(60)],
  ])("%s gives %s", (name, slug) => {
    expect(bibleSlug(name)).toBe(slug);
  });

  it("gives names that share a slug their own files", () => {
    expect(uniqueSlugFiles("c", ["Ann", "ann!", "Ann?", "ann-2"])).toEqual(["c/ann.md", "c/ann-2.md", "c/ann-3.md", "c/ann-2-2.md"]);
  });
});

describe("sections offered", () => {
  it.each([
    ["chapters and objects", {}, 11],
    ["no chapter order", { chapterOrder: [] }, 10],
    ["no objects", { objects: ["only text"] }, 10],
  ])("%s", (_name, over, count) => {
    const data = bibleFixture(over);
    expect(offeredSections(data)).toHaveLength(count);
    expect(selectAllOptions(data).sections).toHaveLength(count);
  });
});

describe("the Markdown ZIP", () => {
  it("holds one file per section and two sheets for two characters of one slug", () => {
    const data = bibleFixture();
    const { fileName, bytes } = buildBibleZip(data, selectAllOptions(data));
    expect(fileName).toBe("salt-iron-bible.zip");
    const paths = Object.keys(unzipSync(bytes));
    expect(paths).toEqual([
      "00-overview.md",
      "01-chapters.md",
      "02-scenes.md",
      "03-characters/ann.md",
      "03-characters/ann-2.md",
      "03-characters/ben.md",
      "04-locations/harbour.md",
      "04-locations/lighthouse.md",
      "04b-objects/the-compass.md",
      "05-story-questions.md",
      "06-plants-payoffs.md",
      "07-knowledge.md",
      "08-relationships.md",
      "09-notes.md",
      "09b-stems.md",
    ]);
    const files = unzipSync(bytes);
    expect(strFromU8(files["03-characters/ann-2.md"])).toContain('character: "Ann!"');
  });

  it.each([
    ["an empty filter", [], ["Ann", "Ann!", "Ben"]],
    ["no filter", null, ["Ann", "Ann!", "Ben"]],
    ["one name", ["Ben"], ["Ben"]],
  ])("with %s writes the sheets of %j", (_name, characters, names) => {
    const data = bibleFixture();
    const files = bibleMarkdownFiles(data, { sections: ["characters"], characters });
    expect(files.map((f) => /^character: "(.*)"$/m.exec(f.text)?.[1])).toEqual(names);
  });

  it("limits the scene outline and the questions to the filter's characters", () => {
    const files = bibleMarkdownFiles(bibleFixture(), { sections: ["scenes", "story-questions"], characters: ["Ben"] });
    const scenes = fileOf(files, "02-scenes.md");
    expect(scenes).toContain("**Letter** `done`");
    expect(scenes).not.toContain("Arrival");
    expect(fileOf(files, "05-story-questions.md")).toContain("### Who sank the boat?\n**Status:** Open  \n**Raised:** Arrival");
    const ann = bibleMarkdownFiles(bibleFixture(), { sections: ["story-questions"], characters: ["Ann"] });
    expect(fileOf(ann, "05-story-questions.md")).toContain("*No story questions.*");
  });

  it("writes the overview without empty lines and without words when none are written", () => {
    const files = bibleMarkdownFiles(bibleFixture({ actLabels: ["Rise", "Fall"] }), { sections: ["overview"] });
    const text = fileOf(files, "00-overview.md");
    expect(text).toBe(
      [
        "---",
        'title: "Salt & Iron"',
        'generated: "27 December 2026"',
        "---",
        "# Salt & Iron",
        "**Scenes:** 2 of 3  ",
        "**Structure:** 2 acts  ",
        "**Words written:** 1200  ",
        "## Act Structure",
        "- **Rise**: scenes 1–2",
        "- **Fall**: scenes 3",
      ].join("\n"),
    );
    const none = bibleFixture({ slots: [bibleSlot("1", { title: "A" })] });
    expect(fileOf(bibleMarkdownFiles(none, { sections: ["overview"] }), "00-overview.md")).not.toContain("Words written");
  });

  it("numbers scenes again in each act and quotes notes line by line", () => {
    const text = fileOf(bibleMarkdownFiles(bibleFixture(), { sections: ["scenes"] }), "02-scenes.md");
    expect(text).toContain("## Part 1\n\n### 1. Arrival `draft`\n**When:** Day 1  |  **Location:** Harbour  |  **Characters:** Ann");
    expect(text).toContain("## Part 2\n\n### 1. Storm `done`");
    expect(text).toContain("> Wind high\n>\n> Boats lost");
  });

  it("writes a character's bio, motivations, dated facts and appearances", () => {
    const text = fileOf(bibleMarkdownFiles(bibleFixture(), { sections: ["characters"] }), "03-characters/ann.md");
    expect(text).toContain("**Age:** 34  \n**Occupation:** Pilot");
    expect(text).toContain("**What They Want:** A way out\n\n**Fear:** The sea");
    expect(text).toContain("- **Skill**: Reads the tide *(1990)*");
    expect(text).toContain("## Scene Appearances\n\n- Scene 1: Arrival\n");
    expect(text).not.toContain("Storm");
  });

  it("writes a location's entries under their labels, and says when a place has no profile", () => {
    const files = bibleMarkdownFiles(bibleFixture(), { sections: ["locations"], locations: [] });
    expect(fileOf(files, "04-locations/harbour.md")).toContain("Busy.\n\n## Atmosphere\n\n- Tar and gulls");
    expect(fileOf(files, "04-locations/lighthouse.md")).toContain("*No profile data.*");
  });

  it("escapes quotes in front matter and skips held objects that are not records", () => {
    const data = bibleFixture({ objects: [{ name: 'The "Eye"', typeLabel: "Relic" }, 3, [1]] });
    const files = bibleMarkdownFiles(data, { sections: ["objects"] });
    expect(files.map((f) => f.path)).toEqual(["04b-objects/the-eye.md"]);
    expect(files[0].text).toContain('object: "The \\"Eye\\""\ntype: "Relic"');
  });

  it("splits open notes from stems, blooming stems first", () => {
    const stickyNotes = [
      { text: "Check tides", category: "structure", done: false },
      { text: "Old", done: true },
      { text: "A line", stem: "line", done: false },
      { text: "Bloom", stem: "line", bloom: true, done: false },
    ];
    const files = bibleMarkdownFiles(bibleFixture({ stickyNotes }), { sections: ["notes"] });
    expect(fileOf(files, "09-notes.md")).toBe("# Project Notes\n\n## Structure\n\n- Check tides\n");
    expect(fileOf(files, "09b-stems.md")).toBe("# Stems\n\n- **✽** Bloom\n- A line\n");
  });
});

describe("the list of locations", () => {
  it("joins profiles, extras and every place a card names, once each, in order", () => {
    const slots = [bibleSlot("1", { location: "Quay", stacks: [{ ...bibleSlot("x"), location: "Attic" }] })];
    expect(bibleLocations({ Quay: {}, Bad: 3 }, ["Moor", 4, " "], slots)).toEqual(["Attic", "Moor", "Quay"]);
  });
});
