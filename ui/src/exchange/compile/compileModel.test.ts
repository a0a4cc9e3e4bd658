import { describe, expect, it } from "vitest";
import type { Board } from "../../planner/model";
import { extractBeatId } from "../../writer/model";
import { chapterHeadingLines } from "./chapterHeadings";
import { migrateMatterPages, normaliseCompileMeta, scriptPaperOf } from "./compileMeta";
import { noticeLine, safeCompileFilename, scriptParasWithContd } from "./compileInput";
import {
  beatKeyOf,
  buildBoardOrder,
  buildChapters,
  compileSourceOf,
  excludedTracks,
  migrateStackModes,
  totalCompiledWords,
  type Chapter,
} from "./compileOrder";
import { buildExportSnapshot, ensureBeatIds, findOpenGaps, normaliseExportSnapshots, textHash } from "./exportSnapshot";
import { paraText } from "./noteToParas";

// Six slots in two tracks; slot 2 is a Chapter Header card, slot 4 is empty,
// slot 1 carries two stacked cards (the second in research), and the track
// "Notes" (slots 4 and 5) is written in another style than the board.
function fixtureBoard(): Board {
  return {
    id: "b1",
    name: "Book",
    writingStyle: "book",
    slotIds: [-1, -1, -2, -1, null, -1],
    slotStacks: [null, [-1, -1], null, null, null, null],
    titles: ["Opening", "", "Part Two", "Duel", null, "Idea"],
    notes: ["<p>One two three.</p>", "<p>Four five.</p>", "", "<p>Six.</p>", null, "<p>Seven eight.</p>"],
    stackTitles: [null, ["Aside", ""], null, null, null, null],
    stackNotes: [null, ["<p>Nine.</p>", "<p>Ten eleven.</p>"], null, null, null, null],
    stackModes: [null, [null, "research"], null, null, null, null],
    chapterTitles: ["Main", null, null, null, "Notes", null],
    trackStyles: { Notes: "plain" },
    slotChapterTags: ["Beginning", "End", "End", "Beginning", null, "End"],
    stackChapterTags: [null, [null, null], null, null, null, null],
    chapterOrder: ["End", "Beginning"],
    chapterSlotOrder: { Beginning: [3, 0] },
    chapterBeatOrder: {
      End: [
        { slotIdx: 1, stackIdx: 1 },
        { slotIdx: 1, stackIdx: 0 },
      ],
    },
  };
}

const keys = (c: Chapter) => c.beats.map(beatKeyOf);

describe("reading order", () => {
  const source = compileSourceOf(fixtureBoard());

  it("board order takes each slot card and then its stack, leaving out other-style tracks and headers", () => {
    const order = buildBoardOrder(source);
    expect(order.name).toBeNull();
    expect(keys(order)).toEqual(["0:-1", "1:-1", "1:0", "1:1", "3:-1"]);
    expect(order.beats.map((b) => b.title)).toEqual(["Opening", "Scene 2", "Aside", "Beat 2", "Duel"]);
    expect(order.beats.map((b) => b.isResearch)).toEqual([false, false, false, true, false]);
  });

  it("chapters follow the chapter order and the orders within each chapter", () => {
    const chapters = buildChapters(source);
    expect(chapters.map((c) => c.name)).toEqual(["End", "Beginning"]);
    expect(chapters.map(keys)).toEqual([
      ["1:-1", "1:1", "1:0"],
      ["3:-1", "0:-1"],
    ]);
  });

  it("counts words per beat and in all", () => {
    const chapters = buildChapters(source);
    expect(chapters[1].beats.map((b) => b.words)).toEqual([1, 3]);
    expect(totalCompiledWords(chapters)).toBe(2 + 2 + 1 + 1 + 3);
  });

  it("lists the tracks in another style with their cards", () => {
    expect(excludedTracks(source, "book")).toEqual([{ name: "Notes", style: "plain", cards: 1 }]);
    expect(excludedTracks(source, "plain")).toEqual([{ name: "Main", style: "book", cards: 3 }]);
  });

  it("drops a chapter whose only cards are in another style", () => {
    const board = { ...fixtureBoard(), slotChapterTags: ["A", "A", null, "A", null, "Only notes"], chapterOrder: ["Only notes", "A"] };
    expect(buildChapters(compileSourceOf(board)).map((c) => c.name)).toEqual(["A"]);
  });
});

describe("migrateStackModes", () => {
  it.each([
    ["no flags: unchanged", [[null, "writing"]], [[false, false]], [[null, "writing"]]],
    ["a flagged card without a mode turns research", [[null, "writing", null]], [[true, true, false]], [["research", "writing", null]]],
    ["flags on a slot with no modes yet", [null], [[false, true]], [[null, "research"]]],
  ])("%s", (_label, modes, flags, expected) => {
    expect(migrateStackModes(modes as never, flags)).toEqual(expected);
  });
});

describe("chapterHeadingLines", () => {
  it.each<[string | null, number, string, string[]]>([
    ["The Door", 21, "both", ["Chapter Twenty-One", "The Door"]],
    ["X", 20, "number", ["Chapter Twenty"]],
    ["X", 100, "number", ["Chapter 100"]],
    ["X", 7, "number", ["Chapter Seven"]],
    ["X", 19, "number", ["Chapter Nineteen"]],
    ["X", 99, "number", ["Chapter Ninety-Nine"]],
    ["The Door", 3, "name", ["The Door"]],
    [null, 1, "both", []],
  ])("%s, chapter %i, %s", (name, n, style, lines) => {
    expect(chapterHeadingLines(name, n, style)).toEqual(lines);
  });
});

describe("matter pages", () => {
  it("keeps the settings' own pages", () => {
    const pages = [
      { id: "mp-1-abcdef", kind: "front", title: "T", html: "<p>x</p>", align: "left", vertical: "top", size: "large" },
    ] as const;
    expect(migrateMatterPages({ pages: [...pages], dedication: "ignored" })).toEqual(pages);
  });

  it("builds pages from the older fields, escaping their text", () => {
    const pages = migrateMatterPages({
      author: " Ann Lee ",
      copyrightPage: "© 2024 <A&B>\n\nAll rights",
      dedication: "  ",
      acknowledgements: "Thanks",
      alsoBy: "Book One",
    });
    expect(pages.map((p) => [p.kind, p.title, p.align, p.vertical, p.size])).toEqual([
      ["front", "Copyright", "center", "middle", "small"],
      ["back", "Acknowledgements", "left", "top", "normal"],
      ["back", "Also by Ann Lee", "center", "top", "normal"],
    ]);
    expect(pages[0].html).toBe("<p>© 2024 &lt;A&amp;B&gt;</p><p>All rights</p>");
    expect(pages[1].html).toBe("<p><strong>Acknowledgements</strong></p><p>Thanks</p>");
    expect(pages.every((p) => /^mp-\d+-[0-9a-z]{6}$/.test(p.id))).toBe(true);
  });

  it.each([
    [{ scriptPaper: "a4" }, "a4"],
    [{ scriptPaper: "legal" }, undefined],
    [null, undefined],
  ])("scriptPaperOf(%j)", (meta, paper) => {
    expect(scriptPaperOf(meta)).toBe(paper);
  });

  it("normalises stored settings", () => {
    const meta = normaliseCompileMeta({
      author: 7,
      headingStyle: "roman",
      separator: "blank",
      font: "courier",
      includeToc: "yes",
      scriptPaper: "a4",
      pages: [{ kind: "back", html: "<p>x</p>", size: "huge" }, "junk"],
    });
    expect(meta).toMatchObject({
      author: "",
      headingStyle: "number",
      separator: "blank",
      font: "courier",
      includeToc: false,
      scriptPaper: "a4",
    });
    expect(meta.pages).toHaveLength(1);
    expect(meta.pages[0]).toMatchObject({ kind: "back", size: "normal", align: "center", vertical: "middle" });
  });
});

describe("textHash", () => {
  it.each([
    ["", "811c9dc501000193"],
    ["a", "e40c292cefafc426"],
  ])("of %j is %s", (text, hash) => {
    expect(textHash(text)).toBe(hash);
  });

  it("ignores differences in white space only", () => {
    expect(textHash("  One  two\n\tthree ")).toBe(textHash("One two three"));
    expect(textHash("One two three")).not.toBe(textHash("One two three."));
  });
});

describe("export fingerprints", () => {
  const beat = (slotIdx: number, html: string) => ({ slotIdx, stackIdx: null, title: `S${slotIdx}`, html, isResearch: false, words: 2 });

  it("mints beat ids only for beats with text and none yet", () => {
    const chapters: Chapter[] = [
      {
        name: null,
        beats: [beat(0, "<p>Has text</p>"), beat(1, ""), beat(2, '<span data-beat-id="kept-1" style="display:none"></span><p>x</p>')],
      },
    ];
    let n = 0;
    const { chapters: out, mints } = ensureBeatIds(chapters, () => `new-${++n}`);
    expect(mints.map((m) => [m.slotIdx, extractBeatId(m.html)])).toEqual([[0, "new-1"]]);
    expect(out[0].beats.map((b) => extractBeatId(b.html))).toEqual(["new-1", null, "kept-1"]);
  });

  it("snapshots every beat with an id", () => {
    const chapters: Chapter[] = [
      { name: "A", beats: [beat(0, '<span data-beat-id="id-1" style="display:none"></span><p>One   two</p>'), beat(1, "<p>none</p>")] },
    ];
    const snap = buildExportSnapshot(chapters, () => "draft2", "T", "exp-1", "2024-01-02T03:04:05.000Z");
    expect(snap).toEqual({
      exportId: "exp-1",
      at: "2024-01-02T03:04:05.000Z",
      title: "T",
      beats: [{ id: "id-1", stage: "draft2", hash: textHash("One two"), words: 2 }],
    });
  });

  it("keeps the three newest well-formed snapshots", () => {
    const s = (id: string, at: string) => ({
      exportId: id,
      at,
      title: "t",
      beats: [
        { id: "b1", stage: "draft1", hash: "0123456789abcdef", words: 3 },
        { id: "../x", hash: "zz" },
      ],
    });
    const out = normaliseExportSnapshots([
      s("a", "2024-01-01T00:00:00Z"),
      s("b", "2024-03-01T00:00:00Z"),
      { exportId: "bad id" },
      s("c", "2024-02-01T00:00:00Z"),
      s("d", "2024-04-01T00:00:00Z"),
      s("e", "not a date"),
    ]);
    expect(out.map((x) => x.exportId)).toEqual(["d", "b", "c"]);
    expect(out[0].beats).toEqual([{ id: "b1", stage: "draft1", hash: "0123456789abcdef", words: 3 }]);
  });

  it("finds open gaps outside research", () => {
    const gap = '<span class="bw-gap" data-gap-id="g1">[…]</span>';
    const chapters: Chapter[] = [
      {
        name: null,
        beats: [
          { ...beat(0, `<p>${gap}${gap}</p>`), title: " " },
          { ...beat(1, `<p>${gap}</p>`), isResearch: true },
        ],
      },
      { name: "Two", beats: [beat(2, `<p>${gap}</p>`)] },
    ];
    expect(findOpenGaps(chapters)).toEqual([
      { chapter: "Board order", scene: "Untitled scene", count: 2 },
      { chapter: "Two", scene: "S2", count: 1 },
    ]);
  });
});

describe("compile helpers", () => {
  it.each([
    [{ name: " Ann ", email: " a@x.org ", draft: true }, "Draft copy for Ann (a@x.org). Not for distribution."],
    [{ name: "Ann", email: "", draft: false }, "Copy prepared for Ann. Not for distribution."],
    [{ name: "", email: "a@x.org", draft: false }, "Copy prepared for a@x.org. Not for distribution."],
    [{ name: " ", email: "", draft: true }, "Draft copy. Not for distribution."],
  ])("notice line for %j", (w, line) => {
    expect(noticeLine(w)).toBe(line);
  });

  it.each([
    ["...My: Book?", "docx", "My Book.docx"],
    ['a/b\\c*d"e<f>g|h\u0001i', "epub", "a b c d e f g h i.epub"],
    ["", "txt", "Manuscript.txt"],
    [" .. ", "txt", "Manuscript.txt"],
    ["x".repeat(90) + " y", "fdx", "x".repeat(80) + ".fdx"],
  ])("safeCompileFilename(%j, %s)", (title, ext, name) => {
    expect(safeCompileFilename(title, ext)).toBe(name);
  });

  it("adds (CONT'D) to a cue that repeats the speaker across beats of a scene, not after a new heading", () => {
    const b = (slotIdx: number, html: string) => ({ slotIdx, stackIdx: null, title: "", html, isResearch: false, words: 1 });
    const chapters: Chapter[] = [
      {
        name: "A",
        beats: [
          b(0, '<p class="s-slug">INT. A</p><p class="s-char">ANA</p><p class="s-dial">Hi.</p>'),
          b(1, '<p class="s-action">She waits.</p><p class="s-char">ANA</p><p class="s-dial">Well?</p>'),
        ],
      },
      { name: "B", beats: [b(2, '<p class="s-slug">EXT. B</p><p class="s-char">ANA</p><p class="s-dial">Out.</p>')] },
    ];
    const cues = scriptParasWithContd(chapters)
      .flat()
      .filter((p) => p.el === "s-char")
      .map(paraText);
    expect(cues).toEqual(["ANA", "ANA (CONT'D)", "ANA"]);
  });
});
