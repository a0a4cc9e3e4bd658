import { describe, expect, it } from "vitest";
import { buildScrivPackage, cleanPackageName, scrivxName } from "./scrivPackage";
import { projectBinder } from "./projectBinder";
import { rtfDocument, rtfEscape } from "./scrivRtf";
import { scrivStatus, type BinderItem } from "./binderItem";
import { countingUuids, scrivBoard, scrivProject } from "./scrivTesting";

// The binder as titles, folders with their children in brackets.
function shape(items: readonly BinderItem[]): string {
  return items.map((i) => (i.children.length > 0 ? `${i.title}[${shape(i.children)}]` : i.title)).join(", ");
}

const manuscriptOf = (items: readonly BinderItem[]) => items.find((i) => i.type === "DraftFolder")!;

describe("the binder of a board", () => {
  it.each([
    [
      "no acts or tracks: slots straight under the manuscript",
      scrivBoard(3, { titles: ["Arrival", null, "Storm"] }),
      "Arrival, Scene 2, Storm",
    ],
    [
      "act labels group the slots, an empty act is left out",
      scrivBoard(4, { actMarkers: [2, 2, 4], actLabels: ["Setup", "Turn", "Unused"] }),
      "Setup[Scene 1, Scene 2], Turn[Scene 3, Scene 4]",
    ],
    [
      "two track titles give a folder per track",
      scrivBoard(3, { chapterTitles: ["Main", null, "Subplot"] }),
      "Main[Scene 1, Scene 2], Subplot[Scene 3]",
    ],
    [
      "stacked cards make the slot a folder of beats",
      scrivBoard(2, { slotStacks: [[5, 6], null], stackTitles: [["Knock", null], null] }),
      "Scene 1[Knock, Beat 2], Scene 2",
    ],
  ])("%s", (_name, board, expected) => {
    expect(shape(manuscriptOf(projectBinder(scrivProject([board]), countingUuids())).children)).toBe(expected);
  });

  it("keeps a stacked card excluded from chapters (or marked research) out of the compile, labelled Research", () => {
    const board = scrivBoard(1, {
      slotStacks: [[5, 6, 7]],
      stackChapterExclude: [[true, null, null]],
      stackModes: [[null, "research", null]],
    });
    const beats = manuscriptOf(projectBinder(scrivProject([board]), countingUuids())).children[0].children;
    expect(beats.map((b) => [b.label, b.compile])).toEqual([
      ["Research", false],
      ["Research", false],
      [null, true],
    ]);
    const files = buildScrivPackage(scrivProject([board]), "/home/w/Storm.scriv", { uuid: countingUuids() });
    const scrivx = files.find((f) => f.path === "Storm.scrivx")!.content;
    const item = scrivx.slice(scrivx.indexOf("<Title>Beat 1</Title>"), scrivx.indexOf("<Title>Beat 2</Title>"));
    expect(item).toContain("<LabelID>0</LabelID>");
    expect(item).toContain("<IncludeInCompile>No</IncludeInCompile>");
  });

  it("gives a slot its synopsis, purpose, status, place, story day and characters", () => {
    const board = scrivBoard(1, {
      titles: ["Arrival"],
      notes: ["<p>The ferry <b>docks</b>.</p>"],
      beatDescs: ["A beat description"],
      statuses: ["draft"],
      slotLocations: ["Harbour"],
      slotDateValues: ["0001-01-03"],
      slotChapterTags: ["Chapter One"],
      scenePurposes: [{ goal: "Land", conflict: "", outcome: "Wet" }],
      sceneChars: [["Ada", "Tom & Jerry"]],
    });
    const [scene] = manuscriptOf(projectBinder(scrivProject([board]), countingUuids())).children;
    expect(scene).toMatchObject({
      synopsis: "A beat description",
      status: "First Draft",
      keywords: ["Ada", "Tom & Jerry"],
      meta: { location: "Harbour", storydate: "Day 3", chapter: "Chapter One" },
    });
    expect(scene.text).toEqual([{ text: "The ferry \u0001bdocks\u0002.", kind: "p" }]);
    expect(scene.notes.map((p) => p.text)).toEqual(["\u0001bGoal:\u0002 Land", "\u0001bOutcome:\u0002 Wet"]);
  });
});

describe("the project document", () => {
  it("escapes a keyword holding & and numbers keywords once, in order of first appearance", () => {
    const board = scrivBoard(2, { sceneChars: [["Tom & Jerry", "Ada"], ["Ada"]] });
    const files = buildScrivPackage(scrivProject([board]), "/home/w/Storm.scriv", { uuid: countingUuids() });
    const scrivx = files.find((f) => f.path.endsWith(".scrivx"))!.content;
    expect(scrivx).toContain('<Keyword ID="0">\n            <Title>Tom &amp; Jerry</Title>');
    expect(scrivx).toContain('<Keyword ID="1">\n            <Title>Ada</Title>');
    expect(scrivx).not.toContain("Tom & Jerry");
  });

  it("leaves the Research folder empty without arcs or board notes, and fills it when they exist", () => {
    const research = (values: Record<string, unknown>) =>
      projectBinder(scrivProject([scrivBoard(2, { titles: ["Arrival", "Storm"] })], values), countingUuids()).find(
        (i) => i.type === "ResearchFolder",
      )!;
    expect(research({}).children).toEqual([]);
    const full = research({ storyQuestions: [{ text: "Who rang?", type: "central", status: "open", raisedAt: 0, answeredAt: 1 }] });
    expect(full.children.map((c) => c.title)).toEqual(["Story Questions"]);
    expect(full.children[0].text[1].text).toBe("Central · Open · raised in Arrival · answered in Storm");
  });

  it("lists the package files in order, every document's RTF under its id", () => {
    const board = scrivBoard(1, { notes: ["Words"], slotSynopses: ["Short"] });
    const files = buildScrivPackage(scrivProject([board], { charBios: { Ada: { age: "30" } } }), "/home/w/My Book.scriv", {
      uuid: countingUuids(),
    });
    const scene = manuscriptOf(projectBinder(scrivProject([board]), countingUuids())).children[0];
    expect(files.slice(0, 4).map((f) => f.path)).toEqual(["Settings/", "Files/Data/", "My Book.scrivx", "Files/version.txt"]);
    expect(files.map((f) => f.path)).toContain(`Files/Data/${scene.uuid}/content.rtf`);
    expect(files.find((f) => f.path.endsWith("/synopsis.txt"))?.content).toBe("Short");
  });
});

describe("card stages as package statuses", () => {
  it.each([
    ["wip", "In Progress"],
    ["progress", "In Progress"],
    ["draft", "First Draft"],
    ["draft1", "First Draft"],
    ["draft3", "Revised Draft"],
    ["draft3+done", "Done"],
    ["done", "Done"],
    ["research", null],
    [null, null],
  ])("%j exports as %j", (status, expected) => {
    expect(scrivStatus(status)).toBe(expected);
  });
});

describe("package names", () => {
  it.each([
    ["Storm.qlmr", "Storm"],
    ["a/b\\c:d*?e", "a-b-c-d-e"],
    ["  ", "Project"],
  ])("%j is cleaned to %j", (name, expected) => {
    expect(cleanPackageName(name)).toBe(expected);
  });

  it("names the project document after the chosen folder", () => {
    expect(scrivxName("/home/w/Final: Draft.SCRIV/")).toBe("Final- Draft");
  });
});

describe("RTF text", () => {
  it.each([
    ["braces and backslashes", "a {b} \\c", "a \\{b\\} \\\\c"],
    ["accented letters", "café naïve", "caf\\uc0\\u233  na\\uc0\\u239 ve"],
    ["a character past the basic plane as its surrogate pair", "😀", "\\uc0\\u-10179 \\uc0\\u-8704 "],
    ["a line break inside a paragraph", "one\ntwo", "one\\line two"],
  ])("%s", (_name, text, expected) => {
    expect(rtfEscape(text)).toBe(expected);
  });

  it("writes bold and italic spans as groups and script cues in upper case", () => {
    const doc = rtfDocument([
      { text: "It was \u0001bloud\u0002 and \u0001iwet\u0002.", kind: "p" },
      { text: "ada", kind: "s-char" },
    ]);
    expect(doc).toContain("It was {\\b loud} and {\\i wet}.\\\n");
    expect(doc).toContain("\\li3168\\sb240 \\pardirnatural\\partightenfactor0\n\\f1\\fs24 \\cf0 ADA\\\n");
    expect(doc.endsWith("}")).toBe(true);
  });
});
