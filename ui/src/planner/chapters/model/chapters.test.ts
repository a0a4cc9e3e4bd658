import { describe, expect, it } from "vitest";
import type { Board } from "../../model/board";
import { board } from "./testBoard";
import { TIME_CRAFT } from "../../model/cardKinds";
import { boardLabels, chapterLabels, combinedLabel, syncTrackOrder } from "./sceneLabels";
import {
  addChapterToOrder,
  assignSlotToChapter,
  canRenameChapter,
  ensureChapterColors,
  makeScenesChapters,
  renameChapter,
  setSlotChapter,
  type ChapterScope,
} from "./chapterOps";
import { addActZone, chapterAct, mergeActZone, orderedActZones, renameActZone } from "./acts";
import { applyTitleCommand } from "./titlePasses";

const scope = (b: Board, chapterActMap: Record<string, string> = {}): ChapterScope => ({ board: b, chapterActMap });

function done(o: ReturnType<typeof setSlotChapter>): ChapterScope {
  if (o.kind !== "done") throw new Error("expected done");
  return o.scope;
}

describe("board labels", () => {
  const titled = (titles: (string | null)[]) =>
    board(
      titles.map((_, i) => `u${i}`),
      { chapterTitles: titles },
    );

  it("four titled tracks after an untitled first track label their first slots 01a, 01, 01b, 01c, 01d", () => {
    const b = titled([null, "One", null, "Two", "Three", "Four"]);
    const label = boardLabels(b);
    expect([0, 1, 2, 3, 4, 5].map((s) => label(s))).toEqual(["01a", "01", "02", "01b", "01c", "01d"]);
  });

  it.each<[string, (string | null)[], number, number | null, string, { global?: boolean; trackOrder?: string[] }]>([
    ["one untitled track numbers by slot", [null, null, null], 2, null, "03", {}],
    ["a titled first track takes no letter", ["One", null], 1, null, "02", {}],
    ["a stacked card adds its stack position", ["One", "Two", null], 2, 1, "02b.2", {}],
    ["Orphan Scenes is o wherever it stands", ["One", null, "Orphan Scenes", null], 3, null, "02o", {}],
    ["global numbering counts slots across the board", ["One", "Two", null], 2, null, "03", { global: true }],
    ["the track order decides the letters", ["One", "Two", "Three"], 1, null, "01c", { trackOrder: ["One", "Three", "Two"] }],
  ])("%s", (_name, titles, slot, stack, expected, options) => {
    expect(boardLabels(titled(titles), options)(slot, stack)).toBe(expected);
  });

  it("the track order keeps only present titles and appends new ones", () => {
    expect(syncTrackOrder(titled(["One", "Two", "Orphan Scenes"]), ["Gone", "Two"])).toEqual(["Two", "One"]);
  });
});

describe("chapter labels", () => {
  it("a chapter whose slot order lists 7, 3 while 3, 5 and 7 are tagged reads 7, 3, 5", () => {
    const tags: (string | null)[] = [null, null, null, "A", null, "A", null, "A"];
    const b = board(["a", "b", "c", "d", "e", "f", "g", "h"], { slotChapterTags: tags, chapterSlotOrder: { A: [7, 3] } });
    const labels = chapterLabels(b);
    expect([7, 3, 5].map((s) => labels.labelOf(s))).toEqual(["Ch 1.1", "Ch 1.2", "Ch 1.3"]);
    expect(labels.labelOf(0)).toBeNull();
  });

  it("chapters are numbered in list order, skipping those without cards; research and non-story cards are not counted", () => {
    const b = board(["a", "b", "c", "d"], {
      slotIds: [-1, TIME_CRAFT, -1, -1],
      slotChapterTags: ["B", "B", "B", "C"],
      slotModes: ["writing", "writing", "research", "writing"],
      chapterOrder: ["Empty", "B", "C"],
    });
    const labels = chapterLabels(b);
    expect([0, 1, 2, 3].map((s) => labels.labelOf(s))).toEqual(["Ch 1.1", null, null, "Ch 2.1"]);
  });

  it("a stacked card with its own tag under an untagged slot reads after the chapter's primaries", () => {
    const b = board(["a", "b"], {
      slotChapterTags: [null, "B"],
      slotStacks: [[-1], null],
      stackUids: [["s"], null],
      stackChapterTags: [["B"], null],
    });
    const labels = chapterLabels(b);
    expect([labels.labelOf(1), labels.labelOf(0, 0)]).toEqual(["Ch 1.1", "Ch 1.2"]);
    expect(combinedLabel(labels.labelOf(0, 0), boardLabels(b)(0, 0))).toBe("Ch 1.2 · 01.1");
  });

  it.each<[string, boolean, string]>([
    ["a chapter with a single labelled slot drops the count", false, "1"],
    ["unless the slot's stack is open", true, "1.1"],
  ])("%s", (_name, open, expected) => {
    const b = board(["a"], { slotChapterTags: ["A"] });
    expect(chapterLabels(b).slotShortOf(0, open)).toBe(expected);
  });
});

describe("chapter order and colours", () => {
  it.each<[string, string[], (string | null)[], number, string[]]>([
    ["goes before the first chapter that starts after the slot", ["A", "C"], ["A", null, null, "C"], 1, ["A", "New", "C"]],
    ["goes before a listed chapter no slot carries", ["A", "Ghost"], ["A", null], 1, ["A", "New", "Ghost"]],
    ["goes to the end when every chapter starts earlier", ["A"], ["A", null], 1, ["A", "New"]],
  ])("a new chapter %s", (_name, order, tags, slot, expected) => {
    const b = addChapterToOrder(
      board(
        tags.map((_, i) => `u${i}`),
        { chapterOrder: order, slotChapterTags: tags },
      ),
      "New",
      slot,
    );
    expect(b.chapterOrder).toEqual(expected);
  });

  it("a chapter without a colour takes the first palette colour no other chapter has", () => {
    const b = ensureChapterColors(board(["a", "b"], { slotChapterTags: ["A", "B"], chapterColorMap: { A: "#1d3866", B: "red" } }));
    expect(b.chapterColorMap).toEqual({ A: "#1d3866", B: "#ffcc55" });
  });
});

describe("setSlotChapter", () => {
  it("clearing a chapter clears stacked tags equal to it and drops it from the order and act map when no card carries it", () => {
    const b = board(["a"], {
      slotChapterTags: ["A"],
      chapterOrder: ["A"],
      slotStacks: [[-1]],
      stackUids: [["s"]],
      stackChapterTags: [["A"]],
    });
    const out = done(setSlotChapter(scope(b, { A: "Act 1" }), 0, null));
    expect([out.board.slotChapterTags, out.board.stackChapterTags, out.board.chapterOrder, out.chapterActMap]).toEqual([
      [null],
      [[null]],
      [],
      {},
    ]);
  });

  it("changing A to B drops A from the order once no card carries it and adds B", () => {
    const b = board(["a", "b"], { slotChapterTags: ["A", null], chapterOrder: ["A"] });
    expect(done(setSlotChapter(scope(b), 0, "B")).board.chapterOrder).toEqual(["B"]);
  });

  it("asks first when the slot's stacked cards carry other chapters, and clears their tags once confirmed", () => {
    const b = board(["a"], { slotStacks: [[-1, -1]], stackUids: [["s", "t"]], stackChapterTags: [["X", null]], chapterOrder: ["X"] });
    const ask = setSlotChapter(scope(b), 0, "A", { style: "book" });
    expect(ask).toMatchObject({
      kind: "ask",
      question: {
        title: "Give “T-a” chapter A?",
        confirmLabel: "Assign Chapter",
        text: "Its assigned card moves from Chapter X into Chapter A.",
        emptiedText: "X will have no cards left.",
      },
    });
    const out = setSlotChapter(scope(b), 0, "A", { confirmed: true });
    expect(out).toMatchObject({ kind: "done", pushUndo: true });
    expect(done(out).board.stackChapterTags).toEqual([[null, null]]);
    expect(done(out).board.chapterOrder).toEqual(["A"]);
  });
});

describe("assignSlotToChapter", () => {
  it("a slot right after the chapter's last slot is only tagged, with the act", () => {
    const b = board(["a", "b", "c"], { slotChapterTags: ["A", null, null] });
    const out = done(assignSlotToChapter(scope(b), 1, "A", "Act 2"));
    expect(out.board.slotUids).toEqual(["a", "b", "c"]);
    expect([out.board.slotChapterTags?.[1], (out.board.slotActTags as unknown[])[1], out.chapterActMap.A]).toEqual(["A", "Act 2", "Act 2"]);
  });

  it("a slot elsewhere moves to just after the chapter's last slot, carrying act markers and chapter orders", () => {
    const b = board(["a", "b", "c", "d"], {
      slotChapterTags: ["A", null, null, null],
      actMarkers: [3],
      chapterSlotOrder: { Z: [3] },
      storyMarkers: [{ id: "m", position: 3 }],
      chapterTitles: ["Track 1", null, "Track 2", null],
    });
    const out = done(assignSlotToChapter(scope(b), 3, "A"));
    expect(out.board.slotUids).toEqual(["a", "d", "b", "c"]);
    expect(out.board.slotChapterTags).toEqual(["A", "A", null, null]);
    expect(out.board.actMarkers).toEqual([1]);
    expect(out.board.chapterSlotOrder).toEqual({ Z: [1] });
    expect(out.board.storyMarkers).toEqual([{ id: "m", position: 1 }]);
    expect(out.board.chapterTitles).toEqual(["Track 1", null, null, "Track 2"]);
  });
});

describe("renaming chapters", () => {
  const b = board(["a", "b"], { slotChapterTags: ["Storm", "Calm"], chapterOrder: ["Storm", "Calm"] });

  it.each<[string, string, Record<string, string>, boolean]>([
    ["a new name is allowed", "Tempest", {}, true],
    ["the same name is not", "Storm", {}, false],
    ["an empty name is not", "   ", {}, false],
    ["another chapter's name in another case is refused", "calm", {}, false],
    ["a name the act map gives another act is refused", "Tempest", { Storm: "Act 1", Tempest: "Act 2" }, false],
    ["a name the act map gives the same act is allowed", "Tempest", { Storm: "Act 1", Tempest: "Act 1" }, true],
  ])("%s", (_name, next, acts, expected) => {
    expect(canRenameChapter(b, acts, "Storm", next)).toBe(expected);
  });

  it("renaming into an existing chapter merges them, keeping the first colour and joining the orders", () => {
    const src = board(["a", "b"], {
      slotChapterTags: ["Storm", "Calm"],
      chapterOrder: ["Storm", "Calm"],
      chapterColorMap: { Storm: "#111111", Calm: "#222222" },
      chapterSlotOrder: { Storm: [0], Calm: [1] },
    });
    const out = renameChapter({ board: src, chapterActMap: { Calm: "Act 2" }, expandedChapters: ["Calm"] }, "Calm", "Storm");
    expect(out.board.chapterOrder).toEqual(["Storm"]);
    expect(out.board.chapterColorMap).toEqual({ Storm: "#111111" });
    expect(out.board.chapterSlotOrder).toEqual({ Storm: [0, 1] });
    expect(out.chapterActMap).toEqual({ Calm: "Act 2", Storm: "Act 2" });
    expect(out.expandedChapters).toEqual(["Storm"]);
  });
});

describe("title commands", () => {
  it("Title Case on two chapters named alike except for case leaves one chapter with both orders", () => {
    const b = board(["a", "b"], {
      titles: ["the storm", "calm"],
      slotChapterTags: ["the storm", "THE STORM"],
      chapterOrder: ["the storm", "THE STORM"],
      chapterSlotOrder: { "the storm": [0], "THE STORM": [1] },
      slotSynopses: ["a synopsis", null],
    });
    const out = applyTitleCommand(scope(b), "titles-title");
    expect(out.board.titles).toEqual(["The Storm", "Calm"]);
    expect(out.board.chapterOrder).toEqual(["The Storm"]);
    expect(out.board.chapterSlotOrder).toEqual({ "The Storm": [0, 1] });
    expect((out.board.slotSynopses as unknown[])[0]).toBe("a synopsis");
  });

  it("smart quotes change titles and synopses but never chapter names", () => {
    const b = board(["a"], { titles: ['"Go"'], slotSynopses: ["it's late"], slotChapterTags: ['"A"'], chapterOrder: ['"A"'] });
    const out = applyTitleCommand(scope(b), "convert-smart-quotes");
    expect([out.board.titles?.[0], (out.board.slotSynopses as unknown[])[0], out.board.slotChapterTags?.[0]]).toEqual([
      "“Go”",
      "it’s late",
      '"A"',
    ]);
  });
});

describe("makeScenesChapters", () => {
  it("gives every written, untagged writing-mode scene its own chapter named after its title, made unique", () => {
    const b = board(["a", "b", "c", "d"], {
      titles: ["Open", "Open", null, "Research"],
      notes: ["<p>INT. HOUSE</p>", "<p>More</p>", "<p>Text</p>", "<p>Notes</p>"],
      slotModes: ["writing", "writing", "writing", "research"],
    });
    const out = makeScenesChapters(scope(b));
    expect(out?.board.slotChapterTags).toEqual(["Open", "Open (2)", "Scene 3", null]);
    expect(out?.board.chapterOrder).toEqual(["Open", "Open (2)", "Scene 3"]);
  });

  it("changes nothing when no scene qualifies", () => {
    expect(makeScenesChapters(scope(board(["a"])))).toBeNull();
  });
});

describe("acts", () => {
  it.each<[string, string[], string[]]>([
    ["by the number in their names", ["Act 3", "Act 1", "Act 2"], ["Act 1", "Act 2", "Act 3"]],
    ["names without a number keep their place", ["Opening", "Act 2", "Act 1"], ["Opening", "Act 1", "Act 2"]],
  ])("zones are ordered %s", (_name, zones, expected) => {
    expect(orderedActZones(zones)).toEqual(expected);
  });

  it.each<[string, Partial<Board>, Record<string, string>, string]>([
    ["the mapped act", { slotChapterTags: ["A"] }, { A: "Act 2" }, "Act 2"],
    ["else its first slot's act tag", { slotChapterTags: ["A"], slotActTags: ["Act 3"] }, { A: "Nope" }, "Act 3"],
    ["else by the zone boundaries", { slotChapterTags: ["B", "A"], chapterOrder: ["B", "A"], actZoneBoundaries: [1] }, {}, "Act 2"],
    ["else the first zone", { slotChapterTags: ["A"] }, {}, "Act 1"],
  ])("a chapter's act: %s", (_name, extra, acts, expected) => {
    expect(chapterAct(board(["a", "b"].slice(0, (extra.slotChapterTags ?? ["a"]).length), extra), "A", acts)).toBe(expected);
  });

  it("renaming a zone makes the name unique and renames every act tag and map value", () => {
    const b = board(["a"], { actZones: ["Act 1", "Act 2"], slotActTags: ["Act 1"] });
    const out = renameActZone(scope(b, { A: "Act 1" }), 0, "  Act   2 ");
    expect([out?.board.actZones, (out?.board.slotActTags as unknown[])[0], out?.chapterActMap.A]).toEqual([
      ["Act 2 2", "Act 2"],
      "Act 2 2",
      "Act 2 2",
    ]);
  });

  it("merging a zone drops it and the last boundary, and re-points its acts", () => {
    const b = board(["a"], { actZones: ["Act 1", "Act 2", "Act 3"], actZoneBoundaries: [2, 4], slotActTags: ["Act 3"] });
    const out = mergeActZone(scope(b, { A: "Act 3" }), "Act 3", "Act 2");
    expect([out?.board.actZones, out?.board.actZoneBoundaries, (out?.board.slotActTags as unknown[])[0], out?.chapterActMap.A]).toEqual([
      ["Act 1", "Act 2"],
      [2],
      "Act 2",
      "Act 2",
    ]);
  });

  it.each<[number, string | null]>([
    [3, "Act 4"],
    [5, "Act 6"],
    [6, null],
  ])("adding an act to %i zones gives %s", (count, expected) => {
    const zones = Array.from({ length: count }, (_, i) => `Act ${i + 1}`);
    const out = addActZone(board([], { actZones: zones }));
    expect(out ? out.actZones?.[count] : null).toBe(expected);
  });
});
