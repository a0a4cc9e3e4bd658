import { describe, expect, it } from "vitest";
import { beatKeyOf, buildBoardOrder, buildChapters, compileSourceOf } from "../../exchange";
import { compileBoard } from "../testing/compileBoard";
import { chapterCheck, compiledChapters, compiledTotals, headerOnly, toggleChapter } from "./compiledChapters";

const titles = (chapters: ReturnType<typeof compiledChapters>) => chapters.map((c) => [c.name, c.beats.map((b) => b.title)]);

describe("the chapters a compile writes", () => {
  const source = compileSourceOf(compileBoard());

  it.each<[string, Set<string>, unknown[]]>([
    [
      "research and empty beats stay out",
      new Set(),
      [
        ["One", ["Arrival"]],
        ["Two", ["The quay", "Departure", "Gulls"]],
      ],
    ],
    ["an unticked beat stays out, and a chapter left empty goes", new Set(["0:-1"]), [["Two", ["The quay", "Departure", "Gulls"]]]],
    [
      "an unticked stacked beat stays out",
      new Set(["4:0"]),
      [
        ["One", ["Arrival"]],
        ["Two", ["The quay", "Departure"]],
      ],
    ],
  ])("%s", (_what, excluded, expected) => {
    expect(titles(compiledChapters(buildChapters(source), excluded))).toEqual(expected);
  });

  it("board order keeps slot order with each stack after its card", () => {
    expect(titles(compiledChapters([buildBoardOrder(source)], new Set()))).toEqual([[null, ["Arrival", "The quay", "Departure", "Gulls"]]]);
  });

  it("a board of only research and empty beats compiles nothing", () => {
    const board = compileBoard({ slotModes: ["research", "research", null, "research", "research"], slotStacks: [[], [], [], [], []] });
    const chapters = compiledChapters(buildChapters(compileSourceOf(board)), new Set());
    expect(compiledTotals(chapters)).toEqual({ beats: 0, words: 0 });
  });

  it("a chapter's box is mixed while some beats are out, and a click takes them all in", () => {
    const [one, two] = buildChapters(source);
    expect(chapterCheck(one, new Set())).toBe("all");
    const partly = new Set([beatKeyOf(two.beats[0])]);
    expect(chapterCheck(two, partly)).toBe("some");
    expect(chapterCheck(two, toggleChapter(two, partly))).toBe("all");
    expect(chapterCheck(two, toggleChapter(two, new Set()))).toBe("none");
  });

  it("only a lone slot beat titled as its chapter shows as a header row", () => {
    const board = compileBoard({
      titles: ["one", "Old maps", "Blank", "The quay", "Departure"],
      slotChapterTags: ["One", "X", "X", "Two", "Two"],
    });
    const [one, x] = buildChapters(compileSourceOf(board));
    expect(headerOnly(one)).toBe(true);
    expect(headerOnly(x)).toBe(false);
  });
});
