import { describe, expect, it } from "vitest";
import { PER_SLOT_FIELDS } from "./perSlotFields";
import { mintMissingUids, normaliseBoard, repairChapterTitles } from "./normaliseBoard";
import { readBoardIntoPage } from "./readBoardIntoPage";

let counter = 0;
const fresh = () => `fresh-${++counter}`;

const BAD_IDS: [string, unknown][] = [
  ["a slash", "boards/../../etc"],
  ["a parent step", ".."],
  ["a NUL", "abc\u0000def"],
  ["a very long text", "x".repeat(5000)],
  ["the empty text", ""],
  ["a number", 42],
];

function lengthsOf(board: Record<string, unknown>): number[] {
  return [...PER_SLOT_FIELDS.map((f) => (board[f.name] as unknown[]).length), (board.chapterTitles as unknown[]).length];
}

describe("normaliseBoard: ids from a file", () => {
  it.each(BAD_IDS)("a board id with %s gets a fresh id", (_, bad) => {
    const replaced: unknown[] = [];
    const b = normaliseBoard({ id: bad, slotIds: [] }, { newId: fresh, onIdReplaced: (k, old) => replaced.push([k, old]) });
    expect(b?.id).toMatch(/^fresh-/);
    expect(replaced).toEqual([["board", bad]]);
  });

  it.each(BAD_IDS)("a card uid with %s gets a fresh id, slot and stack alike", (_, bad) => {
    const b = normaliseBoard({ id: "b1", slotIds: [-1], slotUids: [bad], slotStacks: [[-1]], stackUids: [[bad]] }, { newId: fresh })!;
    expect(b.slotUids![0]).toMatch(/^fresh-/);
    expect(b.stackUids![0]![0]).toMatch(/^fresh-/);
  });

  it.each(BAD_IDS.filter(([, v]) => typeof v === "string"))("a beat id with %s in a note gets a fresh id", (_, bad) => {
    const note = `<span data-beat-id="${bad as string}" style="display:none"></span><p>Rain.</p>`;
    const b = normaliseBoard({ id: "b1", slotIds: [-1], notes: [note], slotStacks: [[-1]], stackNotes: [[note]] }, { newId: fresh })!;
    for (const n of [b.notes![0], (b.stackNotes as string[][])[0][0]]) {
      expect(n).toMatch(/^<span data-beat-id="fresh-\d+" style="display:none"><\/span><p>Rain\.<\/p>$/);
    }
  });

  it("keeps safe ids and gives a uid repeated across boards a fresh one", () => {
    const seen = new Set<string>();
    const a = normaliseBoard({ id: "board-a", slotIds: [-1, -1], slotUids: ["u-1", "u-1"] }, { newId: fresh, seenUids: seen })!;
    const b = normaliseBoard({ id: "board-b", slotIds: [-1], slotUids: ["u-1"] }, { newId: fresh, seenUids: seen })!;
    expect(a.id).toBe("board-a");
    expect(a.slotUids![0]).toBe("u-1");
    expect(a.slotUids![1]).toMatch(/^fresh-/);
    expect(b.slotUids![0]).toMatch(/^fresh-/);
  });
});

describe("normaliseBoard: shape", () => {
  it.each([
    ["not an object", [1, 2]],
    ["no list of cards", { id: "x", slotIds: "nope" }],
    ["null", null],
  ])("refuses %s", (_, raw) => {
    expect(normaliseBoard(raw)).toBeNull();
  });

  it.each([
    ["short arrays are padded", { slotIds: [-1, -1, null], titles: ["A"] }, 3],
    ["empty entries past the slots are cut", { slotIds: [-1, null], titles: ["A", null, null, null] }, 2],
    ["prose past the slots grows the board so no words are lost", { slotIds: [-1], notes: [null, null, "<p>Kept words</p>"] }, 3],
    ["stacked prose past the slots grows it too", { slotIds: [-1], stackNotes: [null, ["Kept"]] }, 2],
  ])("%s", (_, raw, n) => {
    const b = normaliseBoard({ id: "b", ...raw }, { newId: fresh })!;
    expect(lengthsOf(b)).toEqual(new Array(PER_SLOT_FIELDS.length + 1).fill(n));
  });

  it("grows a stack to cover stacked prose that its kinds list lacks, with a blank card and a uid", () => {
    const b = normaliseBoard({ id: "b", slotIds: [-1], slotStacks: [[-3]], stackNotes: [["one", "two"]] }, { newId: fresh })!;
    expect(b.slotStacks![0]).toEqual([-3, -1]);
    expect(b.stackUids![0]).toHaveLength(2);
    expect((b.stackNotes as string[][])[0]).toEqual(["one", "two"]);
  });

  it("turns an empty stack into null in every stack field", () => {
    const b = normaliseBoard({ id: "b", slotIds: [-1], slotStacks: [[]], stackTitles: [[]] })!;
    for (const f of PER_SLOT_FIELDS.filter((x) => x.scope === "stack")) expect((b[f.name] as unknown[])[0]).toBeNull();
  });

  it.each([
    ["sceneChars keeps texts only", { sceneChars: [["Ann", 3, null, "Bo"]] }, "sceneChars", ["Ann", "Bo"]],
    ["slotModes other than research read as writing", { slotModes: ["nonsense"] }, "slotModes", "writing"],
    ["a negative word target becomes 0", { slotWordCounts: [-40] }, "slotWordCounts", 0],
    ["a kind that is not a card kind empties the slot", { slotIds: ["abc"] }, "slotIds", null],
    [
      "a purpose keeps its three texts",
      { scenePurposes: [{ goal: "win", conflict: 3 }] },
      "scenePurposes",
      { goal: "win", conflict: null, outcome: null },
    ],
    [
      "speed and demand keep their words, tension its number",
      { slotSwt: [{ s: "Static", w: "High", t: 4 }] },
      "slotSwt",
      { s: "Static", w: "High", t: 4 },
    ],
    ["speed and demand that are not words are dropped", { slotSwt: [{ s: 2, w: "x", t: 1 }] }, "slotSwt", { t: 1 }],
  ])("%s", (_, raw, field, expected) => {
    const b = normaliseBoard({ id: "b", slotIds: [-1], ...raw })!;
    expect((b[field] as unknown[])[0]).toEqual(expected);
  });

  it.each([
    ["act markers out of range are clamped", { actMarkers: [-4, 2, 99] }, "actMarkers", [0, 2, 6]],
    ["missing act markers come from the slot count", {}, "actMarkers", [2, 4]],
    ["missing act zones are the three defaults", { actZones: [] }, "actZones", ["Act 1", "Act 2", "Act 3"]],
    ["chapter slot orders keep slots of the board", { chapterSlotOrder: { A: [5, 1, 1, 9, "x"] } }, "chapterSlotOrder", { A: [5, 1] }],
    ["the old board name is replaced", { name: "My Story" }, "name", "Board"],
    ["laneStyles are read when trackStyles is absent", { laneStyles: { Main: "script", X: "odd" } }, "trackStyles", { Main: "script" }],
    ["the guide curve is clamped to 0…1", { guideCurve: [1.5, -1, 0.25, "x"] }, "guideCurve", [1, 0, 0.25, null]],
    [
      "story markers without a position are dropped",
      { storyMarkers: [{ position: 3 }, { label: "x" }, 5] },
      "storyMarkers",
      [{ position: 3 }],
    ],
  ])("%s", (_, raw, field, expected) => {
    const b = normaliseBoard({ id: "b", slotIds: [-1, -1, -1, -1, -1, -1], ...raw })!;
    expect(b[field]).toEqual(expected);
  });

  it("keeps members it does not know", () => {
    const b = normaliseBoard({ id: "b", slotIds: [], weights: [1], future: { a: 1 } })!;
    expect(b.weights).toEqual([1]);
    expect(b.future).toEqual({ a: 1 });
  });
});

describe("track titles on opening", () => {
  it("keeps the first Orphan Scenes and cuts entries past the last slot", () => {
    const r = repairChapterTitles(["T", "Orphan Scenes", null, "Orphan Scenes", "Past"], 4);
    expect(r).toEqual({ titles: ["T", "Orphan Scenes", null, null], orphansCleared: 1, cut: 1 });
  });

  it("opens a file with two Orphan Scenes and two entries past its 8 slots with one anchor and 8 entries", () => {
    const titles = ["Orphan Scenes", null, null, null, "Orphan Scenes", null, null, null, "X", "Y"];
    const b = normaliseBoard({ id: "b", slotIds: new Array(8).fill(null), chapterTitles: titles })!;
    expect(b.chapterTitles).toHaveLength(8);
    expect(b.chapterTitles!.filter((t) => t === "Orphan Scenes")).toHaveLength(1);
  });
});

describe("mintMissingUids", () => {
  it("gives every placed card without a uid a fresh one and leaves empty slots alone", () => {
    const b = mintMissingUids(
      {
        id: "b",
        name: "B",
        slotIds: [-1, null, -3],
        slotUids: ["keep", null, null],
        slotStacks: [[-1, -1], null, null],
        stackUids: [["s1"], null, null],
      },
      fresh,
    );
    expect(b.slotUids![0]).toBe("keep");
    expect(b.slotUids![1]).toBeNull();
    expect(b.slotUids![2]).toMatch(/^fresh-/);
    expect(b.stackUids![0]![0]).toBe("s1");
    expect(b.stackUids![0]![1]).toMatch(/^fresh-/);
  });

  it("returns a board that needed nothing unchanged", () => {
    const board = { id: "b", name: "B", slotIds: [-1], slotUids: ["u"], slotStacks: [null], stackUids: [null] };
    expect(mintMissingUids(board)).toBe(board);
  });
});

describe("readBoardIntoPage", () => {
  it.each([
    ["no track titles: 12 slots", [null, null, null, null, null], 12],
    ["one track title: its own 5 slots", ["Track 1", null, null, null, null], 5],
  ])("a board read with 5 slots and %s", (_, titles, m) => {
    const board = normaliseBoard({ id: "b", slotIds: [-1, -1, -1, -1, -1], chapterTitles: titles })!;
    const page = readBoardIntoPage(board);
    expect(lengthsOf(page)).toEqual(new Array(PER_SLOT_FIELDS.length + 1).fill(m));
  });

  it("marks excluded stacked cards without a mode as research", () => {
    const board = normaliseBoard({
      id: "b",
      slotIds: [-1],
      slotStacks: [[-1, -1]],
      stackChapterExclude: [[true, null]],
      chapterTitles: ["T"],
    })!;
    expect(readBoardIntoPage(board).stackModes![0]).toEqual(["research", null]);
  });
});
