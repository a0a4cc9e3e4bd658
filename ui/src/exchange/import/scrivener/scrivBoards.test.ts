// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import type { BinderGroup } from "./binderModel";
import { chaptersAtDepth, groupDepth, suggestedDepth } from "./chapters";
import { boardCounts, dialogResult, FIRST_BOARDS, initialChoices, namesLine, ROUTE_SKIP, type GroupChoice } from "./dialogModel";
import { htmlToNotes, namedDocs } from "./namedDocs";
import { scrivBoards, type ScrivBuildTools } from "./scrivBoards";
import { node } from "./scrivTesting";

const tools = (): ScrivBuildTools => {
  let n = 0;
  return { boardId: () => `b${++n}`, beatId: () => `beat-${++n}`, now: () => 1000 };
};

// Part One › (Ch 1 › s1, s2), (Ch 2 › s3); a loose leaf at level 1.
const parts = node("G", "Draft", [
  node("P1", "Part One", [node("C1", "Ch 1", [node("s1", "s1"), node("s2", "s2")]), node("C2", "Ch 2", [node("s3", "s3")])]),
  node("L", "Loose"),
]);

describe("chapter depth", () => {
  it.each([
    ["leaves only", node("G", "G", [node("a", "a")]), 0, 1],
    ["one level of folders", node("G", "G", [node("F", "F", [node("a", "a")])]), 1, 1],
    ["parts holding chapters: chapters hold the leaves", parts, 2, 2],
    ["a tie goes to the shallower level", node("G", "G", [node("F", "F", [node("a", "a"), node("H", "H", [node("b", "b")])])]), 2, 1],
  ])("%s", (_name, group, depth, suggested) => {
    expect([groupDepth(group), suggestedDepth(group)]).toEqual([depth, suggested]);
  });

  it("marks the folders at the chosen depth, and counts chapters and scenes", () => {
    expect([...chaptersAtDepth(parts, 2)]).toEqual(["C1", "C2"]);
    const choice: GroupChoice = { route: "main", mode: "auto", depth: 2, manual: new Set() };
    expect(boardCounts(parts, choice)).toBe("2 chapters, 4 scenes");
    expect(boardCounts(parts, { ...choice, depth: 1 })).toBe("1 chapter, 4 scenes");
    expect(boardCounts(parts, { ...choice, mode: "manual", manual: new Set(["C2"]) })).toBe("1 chapter, 4 scenes");
  });
});

describe("documents that become names", () => {
  const cast = node("K", "Characters", [
    node("a", "  Ann   Lee ", [], "<p>Tall &amp; <strong>quiet</strong>.</p><p>From the coast.</p>"),
    node("b", "Character Sketch"),
    node("c", "CHARACTER SKETCH"),
    node("d", "My template for people"),
    node("e", "(untitled)"),
    node("f", "ann lee"),
    node("g", "x".repeat(61)),
    node("h", "Minor", [node("i", "Bo")]),
  ]);

  it("keeps named documents once, leaving out templates, untitled and over-long titles", () => {
    const docs = namedDocs(cast);
    expect(docs.map((d) => d.name)).toEqual(["Ann Lee", "Minor", "Bo"]);
    expect(docs[0].notes).toBe("Tall & quiet.\n\nFrom the coast.");
  });

  it.each([
    [[], "characters", "No named documents here"],
    [["Ann"], "characters", "1 character: Ann"],
    [["A", "B", "C", "D", "E"], "locations", "5 places: A, B, C, D…"],
  ] as const)("names line %#", (names, route, line) => {
    expect(
      namesLine(
        names.map((name) => ({ name, notes: "" })),
        route,
      ),
    ).toBe(line);
  });

  it("decodes numeric entities and drops tags", () => {
    expect(htmlToNotes("<p>caf&#233; &#x2019;</p><p> </p>")).toBe("café \u2019");
  });
});

describe("building the boards", () => {
  const draft: BinderGroup = {
    node: node("D", "Draft", [node("C", "Arrival", [node("x", "Knock", [], "<p>Hi</p>")])]),
    role: "manuscript",
  };
  const sub: BinderGroup = { node: node("S", "Subplot", [node("C9", "Arrival", [node("y", "Wait")]), node("z", "Alone")]), role: "board" };
  const trash: BinderGroup = { node: node("T", "Trash"), role: "exclude" };

  it("routes groups by role at first and skips the excluded", () => {
    expect(initialChoices([draft, sub, trash]).map((c) => c.route)).toEqual(["main", "other", ROUTE_SKIP]);
  });

  it('gives a repeated chapter name on a later board "(2)"', () => {
    const groups = [draft, sub];
    const built = scrivBoards(dialogResult(groups, FIRST_BOARDS, initialChoices(groups)), "Book", tools());
    expect(built.boards.map((b) => [b.name, b.slotChapterTags, b.chapterOrder])).toEqual([
      ["Manuscript", ["Arrival"], ["Arrival"]],
      ["Other", ["Arrival (2)", null], ["Arrival (2)"]],
    ]);
  });

  it("makes two groups on one board two tracks titled after them", () => {
    const groups = [draft, sub];
    const choices = initialChoices(groups).map((c) => ({ ...c, route: "main" }));
    const [board] = scrivBoards(dialogResult(groups, FIRST_BOARDS, choices), "Book", tools()).boards;
    expect(board.chapterTitles).toEqual(["Draft", "Subplot", null]);
    expect(board.slotChapterTags).toEqual(["Arrival", "Arrival (2)", null]);
    expect(board.stackTitles).toEqual([["Knock"], ["Wait"], null]);
  });

  it("keeps a card's text with a beat id and as its first version", () => {
    const built = scrivBoards(dialogResult([draft], FIRST_BOARDS, initialChoices([draft])), "Book", tools());
    expect(built.versions).toEqual([{ beatId: expect.any(String), slot: 0, stack: 0, html: expect.stringContaining("Hi") }]);
    expect(built.boards[0].notes).toEqual([null]);
    expect((built.boards[0].stackNotes as string[][])[0][0]).toContain(built.versions[0].beatId);
  });

  it("builds one empty board named after the project when no group gives chapters, with names as loose notes", () => {
    const cast: BinderGroup = { node: node("K", "Cast", [node("a", "Ann", [], "<p>Tall</p>"), node("b", "Bo")]), role: "characters" };
    const places: BinderGroup = { node: node("W", "Places", [node("p", "Pier", [], "<p>Wet</p>")]), role: "locations" };
    const groups = [cast, places, trash];
    const built = scrivBoards(dialogResult(groups, FIRST_BOARDS, initialChoices(groups)), "Book", tools());
    expect(built.boards.map((b) => b.name)).toEqual(["Book"]);
    expect([built.characters, built.locations]).toEqual([["Ann", "Bo"], ["Pier"]]);
    expect(built.boards[0].stickyNotes?.map((n) => [n.id, n.text, n.chars, n.locations, n.slotIndex])).toEqual([
      ["pn-scriv-1000-0", "Tall", ["Ann"], null, null],
      ["pn-scriv-1000-1", "Wet", [], ["Pier"], null],
    ]);
  });
});
