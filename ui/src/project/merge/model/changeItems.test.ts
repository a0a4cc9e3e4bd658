import { describe, expect, it } from "vitest";
import { changeItems } from "./changeItems";
import type { ChangeItem } from "./changeList";
import { fingerprintOf } from "./fingerprint";
import { CHANGED_SINCE_SENT } from "./mergeTexts";
import { copyOf, testProject, threeScenes } from "./testProject";

type Rec = Record<string, unknown>;
type BoardRec = Record<string, unknown[]> & Rec;

function compare(mine: Rec, theirs: Rec, sent: Rec | null, who = "Ben"): ChangeItem[] {
  return changeItems({ theirs, mine, sent: sent === null ? null : fingerprintOf(sent), who });
}

const kinds = (items: ChangeItem[]) => items.map((i) => i.kind);
const board = (r: Rec, i = 0) => (r.planners as BoardRec[])[i];
const question = (id: string, text: string, at: number) => ({
  id,
  text,
  raisedAt: at,
  cardUid: `u${at + 1}`,
  boardId: "b1",
  status: "open",
});

describe("a copy compared with the project", () => {
  it("gives no items when it is identical", () => {
    const r = threeScenes({ storyQuestions: [question("sq-1", "Who wrote it?", 0)], charProfiles: { Mara: [{ id: "m-1" }] } });
    expect(compare(r, copyOf(r), r)).toEqual([]);
    expect(compare(r, copyOf(r), null)).toEqual([]);
  });

  it("tells a question that only moved with its scene as a move, not a change", () => {
    const sent = threeScenes({ storyQuestions: [question("sq-1", "Who wrote it?", 0)] });
    const theirs = copyOf(sent);
    theirs.storyQuestions = [question("sq-1", "Who wrote it?", 2)];
    const items = compare(sent, theirs, sent);
    expect(items).toEqual([
      {
        id: "0",
        kind: "elements-moved",
        label: "1 item move position with their scenes",
        detail: "1 question. Their position changes, nothing written in them does.",
        affected: ["sq:sq-1"],
      },
    ]);
  });

  it.each([
    ["edited here since sending", "Who burnt the letter?", CHANGED_SINCE_SENT],
    ["untouched here", "Who wrote it?", undefined],
  ])("tells a question deleted there and %s as a removal", (_, mineText, detail) => {
    const sent = threeScenes({ storyQuestions: [question("sq-1", "Who wrote it?", 0)] });
    const mine = threeScenes({ storyQuestions: [question("sq-1", mineText, 0)] });
    const theirs = threeScenes();
    const items = compare(mine, theirs, sent);
    expect(items).toEqual([{ id: "0", kind: "sq-removed", label: mineText, affected: ["sq-1"], ...(detail ? { detail } : {}) }]);
    // Without what was sent, nothing tells a deletion there from an addition here.
    expect(compare(mine, theirs, null)).toEqual([]);
  });

  it("adds a scene inserted before an unchanged one and leaves that one unedited", () => {
    const mine = threeScenes();
    const theirs = copyOf(mine);
    const b = board(theirs);
    for (const [field, value] of Object.entries({
      slotIds: -1,
      slotUids: "u-new",
      titles: "The pier",
      notes: "<p>New.</p>",
      slotStacks: null,
      stackUids: null,
      stackTitles: null,
      stackNotes: null,
      chapterTitles: null,
    })) {
      (b[field] as unknown[]).splice(1, 0, value);
    }
    // The track titles grew by one slot too, which the structure row tells apart.
    const items = compare(mine, theirs, mine).filter((i) => i.kind.startsWith("slot-"));
    expect(items).toEqual([
      { id: "0", kind: "slot-added", label: "1 scene added", board: "Harbour", boardId: "b1", detail: "The pier", affected: ["1"] },
    ]);
  });

  it("never lists an empty slot as an added scene", () => {
    const mine = threeScenes();
    const theirs = copyOf(mine);
    for (const list of Object.values(board(theirs))) if (Array.isArray(list) && list.length === 3) list.push(null);
    expect(kinds(compare(mine, theirs, mine))).not.toContain("slot-added");
  });

  it("compares by position when the project's slots have no uids", () => {
    const mine = threeScenes();
    board(mine).slotUids = [null, null, null];
    const theirs = copyOf(mine);
    board(theirs).titles[2] = "Gale";
    expect(compare(mine, theirs, null).map((i) => [i.kind, i.affected])).toEqual([["slot-changed", ["2"]]]);
  });

  it("names at most twelve scenes and counts the rest", () => {
    const scenes = Array.from({ length: 14 }, (_, i) => ({ uid: `u${i}`, title: `S${i}`, prose: "x" }));
    const mine = testProject([{ id: "b1", scenes }]);
    const theirs = copyOf(mine);
    board(theirs).notes = board(theirs).notes.map(() => "<p>y</p>");
    const [row] = compare(mine, theirs, null);
    expect(row.label).toBe("14 scenes edited");
    expect(row.detail).toBe("S0, S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, and 2 more");
  });

  it("gives each new question its own row carrying its id", () => {
    const mine = threeScenes();
    const theirs = copyOf(mine);
    theirs.storyQuestions = [question("sq-a", "  Why the ferry?  ", 0), question("sq-b", "", 1), question("sq-c", "x".repeat(100), 2)];
    expect(compare(mine, theirs, mine)).toEqual([
      { id: "0", kind: "sq-new", label: "New story question", detail: "Why the ferry?", affected: ["sq-a"] },
      { id: "1", kind: "sq-new", label: "New story question", affected: ["sq-b"] },
      { id: "2", kind: "sq-new", label: "New story question", detail: "x".repeat(90), affected: ["sq-c"] },
    ]);
  });

  it("keeps two boards of one name apart by their ids", () => {
    const mine = testProject([
      { id: "b1", name: "Draft", scenes: [{ uid: "u1", title: "One" }] },
      { id: "b2", name: "Draft", scenes: [{ uid: "v1", title: "Uno" }] },
    ]);
    const theirs = copyOf(mine);
    board(theirs, 0).titles[0] = "One!";
    board(theirs, 1).titles[0] = "Uno!";
    expect(compare(mine, theirs, mine).map((i) => [i.kind, i.board, i.boardId])).toEqual([
      ["slot-changed", "Draft", "b1"],
      ["slot-changed", "Draft", "b2"],
    ]);
  });

  it("lists a whole new board once, with its id", () => {
    const mine = threeScenes();
    const theirs = copyOf(mine);
    (theirs.planners as unknown[]).push(testProject([{ id: "b9", name: "Notes", scenes: [{ uid: "n1" }] }]).planners![0 as never]);
    expect(compare(mine, theirs, mine)).toEqual([
      { id: "0", kind: "board-new", label: "Whole board added", board: "Notes", boardId: "b9", detail: "1 scene", affected: ["b9"] },
    ]);
  });

  it("lists rows in the list's order, numbered as made", () => {
    const mine = threeScenes({ charProfiles: { Mara: [] } });
    const theirs = copyOf(mine);
    theirs.charProfiles = { Mara: [{ id: "m-1", text: "Wants the boat" }], Ivo: [] };
    theirs.objects = [{ id: "obj-1", name: " Key " }];
    theirs.locationMap = { worlds: [{ id: "w1" }] };
    board(theirs).titles[0] = "Landfall";
    const items = compare(mine, theirs, mine);
    expect(items.map((i) => [i.id, i.kind, i.label])).toEqual([
      ["0", "char-new", "New character: Ivo"],
      ["1", "char-entries", "Mara: 1 new motivation entry"],
      ["2", "obj-new", "Key"],
      ["3", "loc-map", "Location map changed"],
      ["4", "slot-changed", "1 scene edited"],
    ]);
    expect(items[0].affected).toEqual(["Ivo"]);
  });

  it("tells board settings by the summary of the copy's board", () => {
    const mine = threeScenes();
    const theirs = copyOf(mine);
    Object.assign(board(theirs), { name: "Harbour Lights", targetWordCount: 80000, backstage: true });
    const [row] = compare(mine, theirs, mine);
    expect(row).toMatchObject({ kind: "board-settings", board: "Harbour Lights", boardId: "b1" });
    expect(row.detail).toBe(
      'Called "Harbour Lights". Written as Novel. Backstage (kept out of the manuscript). Word target 80,000. No cover',
    );
  });
});

describe("a copy that leaves a whole map out", () => {
  it.each([
    ["the relationship map", "charRelTree", { relationships: [{ id: "r1" }] }],
    ["the location map", "locationMap", { worlds: [{ id: "w1" }] }],
    ["the story days", "storyDays", { u1: 3 }],
    ["the chapter act map", "chapterActMap", { "Part One": "Act I" }],
  ])("lists no change of %s: there is nothing in it to take", (_, key, value) => {
    const mine = threeScenes({ [key]: value });
    const theirs = threeScenes();
    delete theirs[key];
    expect(compare(mine, theirs, null)).toEqual([]);
  });
});

describe("an edit made here after sending", () => {
  // Each case edits the project after the copy was sent; the copy still holds what was sent.
  const cases: [string, string, (r: Rec) => void][] = [
    ["a scene's prose", "slot-changed", (r) => (board(r).notes[0] = "<p>Rewritten at home.</p>")],
    ["a question", "sq-changed", (r) => ((r.storyQuestions as Rec[])[0].text = "Who burnt it?")],
    ["the board's name", "board-settings", (r) => ((board(r) as Rec).name = "Harbour at Night")],
    ["the act markers", "board-structure", (r) => (board(r).actMarkers = [2, 3])],
    ["a character's notes", "char-notes", (r) => (r.charNotes = { Mara: "Rewritten." })],
    ["a character's tier", "char-tier", (r) => (r.charOrder = { zones: { main: ["Mara"] } })],
    ["a character's colour", "char-color", (r) => (r.charColors = { Mara: "#112233" })],
    ["the relationship map", "rel-changed", (r) => (r.charRelTree = { relationships: [{ id: "r1" }] })],
    ["a question deleted here", "sq-new", (r) => (r.storyQuestions = [])],
    [
      "a scene deleted here",
      "slot-added",
      (r) => Object.values(board(r)).forEach((v) => Array.isArray(v) && v.length === 3 && v.splice(2, 1)),
    ],
  ];
  const start = () =>
    threeScenes({
      storyQuestions: [question("sq-1", "Who wrote it?", 0)],
      charProfiles: { Mara: [] },
      charNotes: { Mara: "Left-handed." },
      charColors: { Mara: "#aa0000" },
      charRelTree: { relationships: [] },
    });

  it.each(cases)("gives no row for %s", (_, kind, edit) => {
    const sent = start();
    const mine = copyOf(sent);
    edit(mine);
    const theirs = copyOf(sent);
    expect(compare(mine, theirs, sent)).toEqual([]);
    // Compared with the project alone, the copy would seem to undo the edit.
    expect(kinds(compare(mine, theirs, null))).toContain(kind);
  });

  it("lists the collaborator's rewrite, added scene and question, and nothing of the writer's rewrite", () => {
    const sent = start();
    const mine = copyOf(sent);
    board(mine).notes[0] = "<p>A rewrote the arrival.</p>";
    const theirs = copyOf(sent);
    const b = board(theirs);
    b.notes[1] = "<p>B rewrote the letter.</p>";
    const added: Rec = { slotIds: -1, slotUids: "u4", titles: "Dawn", notes: "<p>B's new scene.</p>" };
    for (const [field, list] of Object.entries(b)) if (Array.isArray(list) && list.length === 3) list.push(added[field] ?? null);
    (theirs.storyQuestions as Rec[]).push(question("sq-2", "Will the ferry run?", 3));
    expect(compare(mine, theirs, sent).map((i) => [i.kind, i.label, i.affected])).toEqual([
      ["sq-new", "New story question", ["sq-2"]],
      ["slot-added", "1 scene added", ["3"]],
      ["slot-changed", "1 scene edited", ["1"]],
      ["board-structure", "Act and chapter structure changed", undefined],
    ]);
  });

  it("still shows what the collaborator changed beside it", () => {
    const sent = start();
    const mine = copyOf(sent);
    board(mine).notes[0] = "<p>Mine.</p>";
    const theirs = copyOf(sent);
    board(theirs).notes[1] = "<p>Theirs.</p>";
    expect(compare(mine, theirs, sent).map((i) => [i.kind, i.affected])).toEqual([["slot-changed", ["1"]]]);
  });
});

describe("drafts and takes in the copy", () => {
  const take = { ts: 100, label: "Quieter", html: "<p>Soft.</p>" };
  const draft2 = { ts: 200, label: "Draft 2", html: "<p>Second.</p>", stage: "draft2" };

  it.each([
    ["a take", [take], "Adds 1 take"],
    ["a draft and a take", [draft2, take], "Adds Draft 2; 1 take"],
  ])("lists %s for a scene the project has", (_, list, detail) => {
    const mine = threeScenes();
    const theirs = copyOf(mine);
    theirs.beatVersions = { "beat-u1": list };
    expect(compare(mine, theirs, mine)).toEqual([
      { id: "0", kind: "beat-versions", label: "Arrival", board: "Harbour", boardId: "b1", detail, affected: ["beat-u1"] },
    ]);
  });

  it("lists nothing for versions the project already holds or a scene it no longer has", () => {
    const mine = threeScenes({ beatVersions: { "beat-u1": [take] } });
    const theirs = copyOf(mine);
    (theirs.beatVersions as Rec)["beat-gone"] = [draft2];
    expect(compare(mine, theirs, mine)).toEqual([]);
  });

  it("counts their drafts that differ from the project's", () => {
    const mine = threeScenes({ beatVersions: { "beat-u1": [{ ...draft2, html: "<p>Mine.</p>", ts: 150 }] } });
    const theirs = copyOf(mine);
    theirs.beatVersions = { "beat-u1": [draft2] };
    expect(compare(mine, theirs, mine)[0].detail).toBe("Adds 1 of Ben's drafts differs from yours, kept beside yours as a take");
  });
});

describe("each kind of difference", () => {
  const start = () =>
    threeScenes({
      charProfiles: { Mara: [{ id: "m-1" }] },
      charFacts: { Mara: [{ id: "f-1" }] },
      charRefPhotos: { Mara: ["data:,a"] },
      locationProfiles: { Quay: { notes: "Wet.", photo: null, entries: [{ id: "le-1" }], gallery: [] } },
      plantPayoffs: [{ id: "pp-1", name: "The gun", plantedAt: 0 }],
      knowledgeItems: [{ id: "ki-1", name: "Mara knows", raisedAt: 0 }],
      arcGroups: [{ id: "ag-1", name: "Mystery", arcIds: ["pp-1"] }],
      objects: [{ id: "obj-1", name: "Key" }],
    });
  const note = (id: string, more: Rec = {}) => ({
    id,
    text: "Check the tide",
    slotIndex: 0,
    stackPos: null,
    cardUid: "u1",
    boardId: "b1",
    ...more,
  });
  const cases: [string, (r: Rec) => void, [string, string, string?][]][] = [
    ["a new character by name only", (r) => (r.extraChars = ["Ivo"]), [["char-new", "New character: Ivo"]]],
    ["a new fact", (r) => (r.charFacts = { Mara: [{ id: "f-1" }, { id: "f-2" }] }), [["char-facts", "Mara: 1 new fact"]]],
    ["a new bio", (r) => (r.charBios = { Mara: { age: "40" } }), [["char-bio", "Mara: bio changed"]]],
    [
      "a photo and two reference photos",
      (r) => ((r.charPhotos = { Mara: "data:,p" }), (r.charRefPhotos = { Mara: ["data:,a", "data:,b", "data:,c"] })),
      [
        ["char-photo", "Mara: photo added"],
        ["char-refs", "Mara: 2 reference photos added"],
      ],
    ],
    ["a tier set there", (r) => (r.charOrder = { protagonists: ["Mara"] }), [["char-tier", "Mara: tier changed", "Protagonist"]]],
    ["a new location", (r) => (r.extraLocations = ["Lighthouse"]), [["loc-new", "New location: Lighthouse"]]],
    [
      "a location's new entry and notes",
      (r) => (r.locationProfiles = { Quay: { notes: "Dry.", photo: null, entries: [{ id: "le-1" }, { id: "le-2" }], gallery: [] } }),
      [
        ["loc-entries", "Quay: 1 new location entry"],
        ["loc-notes", "Quay: location notes changed"],
      ],
    ],
    ["a new plant", (r) => (r.plantPayoffs as Rec[]).push({ id: "pp-2", name: " The letter " }), [["pp-new", "New plant: The letter"]]],
    ["a plant renamed", (r) => ((r.plantPayoffs as Rec[])[0].name = "The rifle"), [["pp-changed", "The rifle"]]],
    [
      "a new stem",
      (r) => (board(r).stickyNotes = [note("pn-1", { stem: "line", text: "  The sea kept its own time.  " })]),
      [["note-new", "New stem", "The sea kept its own time."]],
    ],
    ["a new motivation group", (r) => (r.cmmState = { groups: [{ id: "g-1" }], links: [] }), [["cmm-group-new", "New CMM group"]]],
    ["a knowledge item renamed", (r) => ((r.knowledgeItems as Rec[])[0].name = "Ivo knows"), [["ki-changed", "Ivo knows"]]],
    ["an object changed", (r) => ((r.objects as Rec[])[0].aka = ["The brass key"]), [["obj-changed", "Key"]]],
    [
      "a new arc group and a changed one",
      (r) =>
        (r.arcGroups = [
          { id: "ag-2", name: "Romance", arcIds: [] },
          { id: "ag-1", name: "Mystery", arcIds: ["pp-1", "ki-1"] },
        ]),
      [["arc-groups", "Arc groups: Romance, Mystery", "New: Romance. Changed: Mystery"]],
    ],
    ["story days", (r) => (r.storyDays = { u1: { day: 2 } }), [["timeline", "Story timeline / date zones changed"]]],
    ["the chapter act map", (r) => (r.chapterActMap = { "Chapter 1": "Act 2" }), [["chapter-act-map", "Chapter act map changed"]]],
    [
      "a card stacked on a scene",
      (r) => {
        const b = board(r);
        b.slotStacks[0] = [-1];
        b.stackUids[0] = ["s1"];
      },
      [["slot-changed", "1 scene edited", "Arrival"]],
    ],
  ];

  it.each(cases)("lists %s", (_, edit, rows) => {
    const mine = start();
    const theirs = copyOf(mine);
    edit(theirs);
    expect(compare(mine, theirs, mine).map((i) => [i.kind, i.label, ...(i.detail === undefined ? [] : [i.detail])])).toEqual(rows);
  });

  it("names a stacked card's dots by its place when it has no title", () => {
    const mine = start();
    const b = board(mine);
    b.slotStacks[0] = [-1, -1];
    b.stackUids[0] = ["s1", "s2"];
    const theirs = copyOf(mine);
    theirs.sdtManual = { s2: { s: "Static" }, u3: { t: 4 } };
    expect(compare(mine, theirs, mine)).toEqual([
      {
        id: "0",
        kind: "card-dots",
        label: "Hand-set dots on 2 scenes",
        board: "Harbour",
        boardId: "b1",
        detail: "Arrival, card 3, Storm",
        affected: ["s2", "u3"],
      },
    ]);
  });

  it.each([
    ["a note's text", { text: "Check the moon" }, "Note text changed"],
    ["a task's status", { action: "fix", done: true }, "Task updated (placement, tags or status)"],
  ])("tells %s apart from its placement", (_, more, label) => {
    const mine = start();
    board(mine).stickyNotes = [note("pn-1", "action" in more ? { action: "fix" } : {})];
    const theirs = copyOf(mine);
    Object.assign(board(theirs).stickyNotes[0] as Rec, more);
    expect(compare(mine, theirs, mine).map((i) => i.label)).toEqual([label]);
  });

  it("takes a note that only moved to another card as a move", () => {
    const mine = start();
    board(mine).stickyNotes = [note("pn-1")];
    const theirs = copyOf(mine);
    Object.assign(board(theirs).stickyNotes[0] as Rec, { slotIndex: 2, cardUid: "u3" });
    expect(compare(mine, theirs, mine).map((i) => [i.kind, i.affected])).toEqual([["elements-moved", ["note:pn-1"]]]);
  });
});
