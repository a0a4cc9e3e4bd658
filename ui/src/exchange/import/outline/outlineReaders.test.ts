// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { readMarkdown, NO_HEADINGS } from "./readMarkdown";
import { readOpml, OPML_NO_BODY, OPML_UNREADABLE } from "./readOpml";
import { outlineBoard } from "./outlineBoard";
import { NO_CONTENT } from "./outlineErrors";
import type { ReadOutline } from "./outlineModel";

// Chapters as "title: beat, beat" lines, so a case reads like the outline it stands for.
function shape(outline: ReadOutline): string[] {
  return outline.chapters.map((c) => `${c.title}: ${c.beats.map((b) => b.title).join(", ")}`);
}

describe("MultiMarkdown headings", () => {
  it.each([
    ["level 1 over level 2 with prose", "# One\n## A\nText a\n## B\nText b\n# Two\n## C\nText c", ["One: A, B", "Two: C"]],
    [
      "level 3 carries the prose, so level 2 are chapters and level 1 ignored",
      "# Part\n## Ch1\n### S1\nx\n### S2\ny\n## Ch2\n### S3\nz",
      ["Ch1: S1, S2", "Ch2: S3"],
    ],
    ["every heading level 2 with prose", "## A\nx\n## B\ny\n## C\nz", ["A: ", "B: ", "C: "]],
    ["one level, empty headings open chapters", "# Ch1\n# S1\ntext\n# S2\ntext\n# Ch2\n# S3\ntext", ["Ch1: S1, S2", "Ch2: S3"]],
    ["one level, prose before any empty heading is a chapter of its own", "# S0\ntext\n# Ch\n# S1\ntext", ["S0: ", "Ch: S1"]],
    ["a scene before any chapter opens an untitled one", "## Lost\ntext\n# Ch\n## S\ntext", [": Lost", "Ch: S"]],
    ["no prose anywhere: the deepest level is the scene level", "# A\n## a1\n## a2\n# B\n## b1", ["A: a1, a2", "B: b1"]],
    ["closing hashes and lines before the first heading", "preface\n# Title ##\nBody", ["Title: "]],
  ])("%s", (_, text, expected) => {
    expect(shape(readMarkdown("x.md", text))).toEqual(expected);
  });

  it("keeps a heading's prose joined and trimmed as its note", () => {
    const [chapter] = readMarkdown("x.md", "# A\n\n  First line\nsecond\n\nNext para  \n").chapters;
    expect(chapter.note).toBe("First line\nsecond\n\nNext para");
  });

  it.each([
    ["my_great_book.MD", "my great book"],
    ["_.markdown", "Imported Story"],
  ])("names the project from %s", (file, name) => {
    expect(readMarkdown(file, "# A\ntext").name).toBe(name);
  });

  it("refuses a file without headings", () => {
    expect(() => readMarkdown("x.md", "just prose\n#nospace")).toThrow(NO_HEADINGS);
  });
});

const opml = (body: string, head = "<head><title> My Outline </title></head>") =>
  `<?xml version="1.0"?><opml version="2.0">${head}<body>${body}</body></opml>`;

describe("OPML levels", () => {
  it.each([
    [
      "a single root outline is descended into",
      '<outline text="Book"><outline text="C1"><outline text="s1"/></outline><outline text="C2"/></outline>',
      ["C1: s1", "C2: "],
    ],
    [
      "acts over scenes over stacks: the scenes are the slots",
      '<outline text="Act"><outline text="S1"><outline text="k"/></outline></outline><outline text="Act 2"><outline text="S2"><outline text="m"/></outline></outline>',
      ["S1: k", "S2: m"],
    ],
    ["a flat list of leaves is a slot each", '<outline text="A"/><outline text="B"/>', ["A: ", "B: "]],
    [
      "an outline without children stays a slot without stack",
      '<outline text="A"><outline text="a"/></outline><outline text="B"/>',
      ["A: a", "B: "],
    ],
  ])("%s", (_, body, expected) => {
    expect(shape(readOpml("x.opml", opml(body)))).toEqual(expected);
  });

  it("takes titles and notes trimmed, the project name from head > title, else the file", () => {
    const read = readOpml("x.opml", opml('<outline text=" A " _note=" Line one&#10;line two "/>'));
    expect(read.name).toBe("My Outline");
    expect(read.chapters[0]).toMatchObject({ title: "A", note: "Line one\nline two" });
    expect(readOpml("the_plan.xml", opml('<outline text="A"/>', "")).name).toBe("the plan");
  });

  it.each([
    ["not XML at all", "<opml><body><outline></body>", OPML_UNREADABLE],
    ["no body", '<opml version="2.0"><head/></opml>', OPML_NO_BODY],
  ])("refuses %s", (_, text, message) => {
    expect(() => readOpml("x.opml", text)).toThrow(message);
  });
});

describe("the board of an outline", () => {
  const ids = () => {
    let n = 0;
    return { boardId: () => "board-1", beatId: () => `beat-${++n}` };
  };

  it("puts chapters in slots, beats in stacks, tags chapters with beats and keeps prose as versions", () => {
    const outline = readMarkdown("x.md", "# One\n## A\nFirst <b>bold</b> & more\n\nSecond\n## B\n# Two\nplain chapter text");
    const { board, versions } = outlineBoard(outline, ids());
    expect(board).toMatchObject({
      id: "board-1",
      slotIds: [-1, -1],
      titles: ["One", "Two"],
      slotStacks: [[-1, -1], null],
      stackTitles: [["A", "B"], null],
      slotChapterTags: ["One", null],
      chapterOrder: ["One"],
      actMarkers: [1, 1],
      writingStyle: "book",
    });
    expect(versions.map((v) => [v.slot, v.stack, v.html])).toEqual([
      [0, 0, "<p>First &lt;b&gt;bold&lt;/b&gt; &amp; more</p><p>Second</p>"],
      [1, null, "<p>plain chapter text</p>"],
    ]);
    const notes = board.stackNotes as (string | null)[][];
    expect(notes[0][0]).toContain('data-beat-id="beat-1"');
    expect(notes[0][1]).toBeNull();
  });

  it("sets act markers at 2 and 4 for six chapters", () => {
    const outline = readMarkdown("x.md", [1, 2, 3, 4, 5, 6].map((k) => `# C${k}\ntext`).join("\n"));
    expect(outlineBoard(outline, ids()).board.actMarkers).toEqual([2, 4]);
  });

  it("escapes markup in an OPML note rather than letting it run", () => {
    const read = readOpml(
      "x.opml",
      opml('<outline text="A" _note="&lt;script&gt;alert(1)&lt;/script&gt;&lt;img src=x onerror=alert(2)&gt;"/>'),
    );
    const note = (outlineBoard(read, ids()).board.notes as string[])[0];
    expect(note).toBe("<p>&lt;script&gt;alert(1)&lt;/script&gt;&lt;img src=x onerror=alert(2)&gt;</p>");
  });

  it("refuses an outline without chapters", () => {
    expect(() => outlineBoard({ name: "x", chapters: [] }, ids())).toThrow(NO_CONTENT);
  });
});
