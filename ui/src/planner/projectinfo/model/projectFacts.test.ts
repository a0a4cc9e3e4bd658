import { describe, expect, it } from "vitest";
import { newBoard, type Board } from "../../model";
import { draftStages, firstWritingDay, folderLine, parseTarget, projectFacts, projectName, threadCounts } from "./projectFacts";

let n = 0;
const ids = () => `id-${++n}`;

function board(name: string, extra: Partial<Board> = {}): Board {
  return { ...newBoard(name, 3, ids), ...extra } as Board;
}

describe("draft stages", () => {
  it("counts scene cards, slot and stacked, and leaves chapter headers out", () => {
    const b = board("Book", {
      slotIds: [-1, -1, -2, -1],
      statuses: [null, "wip", "done", "draft3+done"],
      slotStacks: [[-1, -1], null, null, null],
      stackStatuses: [["draft2", null], null, null, null],
    });
    expect(draftStages([b])).toEqual({ notStarted: 2, wip: 1, drafting: 1, done: 1 });
  });
});

describe("the project's figures", () => {
  it("sums chapters, scenes and words over the books only, and numbers the books", () => {
    const one = board("One", {
      slotIds: [-1, -1, null],
      notes: ["<p>three words here</p>", "<p>two more</p>", null],
      slotChapterTags: ["A", "B", null],
    });
    const notes = board("Notes", { backstage: true, slotIds: [-1, null, null], notes: ["<p>research words never count</p>", null, null] });
    const two = board("Two", { writingStyle: "script", slotIds: [-1, null, null], notes: ["<p>one</p>", null, null] });
    const facts = projectFacts([one, notes, two], (s) => s);
    expect(facts.totals).toEqual({ chapters: 2, scenes: 3, words: 6 });
    expect(facts.backstage).toBe(1);
    expect(facts.books.map((b) => [b.kicker, b.pages])).toEqual([
      ["BOOK 1", false],
      ["SCRIPT 2", true],
    ]);
  });

  it("takes the earliest dated key of any word history", () => {
    const a = board("A", { wordHistory: { "2024-03-02": 10, junk: 4 } });
    const b = board("B", { wordHistory: { "2023-12-30": 1 } });
    expect(firstWritingDay([a, b])).toBe("2023-12-30");
    expect(firstWritingDay([board("C")])).toBeNull();
  });

  it("counts threads open by their status and closed otherwise, skipping what is not a list or an item", () => {
    expect(threadCounts([[{ status: "open" }, { status: "resolved" }, null], "x", [{ status: "open" }, {}]])).toEqual({
      open: 2,
      closed: 2,
    });
  });
});

describe("names, folders and targets", () => {
  it.each([
    ["/home/wren/Novels/The Quay.qlmr", "Novels"],
    ["/Users/wren/Documents/The Quay.qlmr", "Documents"],
    ["/srv/books/The Quay.qlmr", "/srv/books"],
    [null, "Not saved to a file yet"],
  ])("the folder of %s reads %j", (path, line) => {
    expect(folderLine(path)).toBe(line);
  });

  it("names the project after its file, else its first book", () => {
    expect(projectName("/home/w/The Quay.qlmr", [board("Other")])).toBe("The Quay");
    expect(projectName(null, [board("Notes", { backstage: true }), board("First book")])).toBe("First book");
  });

  it.each([
    ["85,000", 85000],
    ["85000 words", 85000],
    ["letters", null],
    ["0", null],
    ["", null],
    ["99999999999999999999", null],
  ])("a target typed as %j is %j", (text, value) => {
    expect(parseTarget(text)).toBe(value);
  });
});
