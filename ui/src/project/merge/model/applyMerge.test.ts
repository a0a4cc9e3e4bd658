import { describe, expect, it } from "vitest";
import { beatIdSpan } from "../../../writer/model";
import { applyMerge } from "./applyMerge";
import type { ChangeItem } from "./changeList";
import { offeredItems } from "./mergeSelection";

type Rec = Record<string, unknown>;

/** A board of scenes "uid:title:prose" (prose carries the beat id "b-uid"). */
function board(id: string, name: string, scenes: string[], extra: Rec = {}): Rec {
  const parts = scenes.map((s) => s.split(":"));
  return {
    id,
    name,
    slotIds: parts.map(() => -1),
    slotUids: parts.map(([uid]) => uid),
    titles: parts.map(([, title]) => title),
    notes: parts.map(([uid, , prose]) => (prose ? `${beatIdSpan(`b-${uid}`)}<p>${prose}</p>` : null)),
    statuses: parts.map(() => "draft2"),
    stickyNotes: [],
    ...extra,
  };
}

function project(boards: Rec[], extra: Rec = {}): Rec {
  return { version: 2, planners: boards, activeId: boards[0]?.id ?? null, storyQuestions: [], ...extra };
}

let counter = 0;
function item(kind: ChangeItem["kind"], more: Partial<ChangeItem> = {}): ChangeItem {
  return { id: String(counter++), kind, label: kind, ...more };
}

const OPTIONS = { collaborator: "Ann", now: 1000 };
/** What "Take everything" gives. */
const takeEverything = (mine: Rec, theirs: Rec, rows: ChangeItem[]) =>
  applyMerge(
    mine,
    theirs,
    rows,
    offeredItems(rows).map((r) => r.id),
    OPTIONS,
  );
const boardOf = (rec: Rec, id: string) => (rec.planners as Rec[]).find((b) => b.id === id) as Rec;
const titlesOf = (rec: Rec, id: string) => boardOf(rec, id).titles;

describe("applyMerge", () => {
  it("takes nothing and changes nothing handed in when nothing is ticked", () => {
    const mine = project([board("B", "Book", ["u1:One:mine"])]);
    const theirs = project([board("B", "Book", ["u1:One:theirs"])]);
    const rows = [item("slot-changed", { boardId: "B", board: "Book", affected: ["0"] })];
    const before = JSON.stringify(mine);
    expect(applyMerge(mine, theirs, rows, [], OPTIONS).record).toEqual(mine);
    expect(JSON.stringify(mine)).toBe(before);
  });

  it("Take everything removes nothing, even what the copy deleted", () => {
    const q = (id: string, text: string) => ({ id, text });
    const mine = project([board("B", "Book", [])], {
      storyQuestions: [q("sq-1", "Who?"), q("sq-2", "Why?")],
      objects: [{ id: "o1", name: "Key" }],
    });
    const theirs = project([board("B", "Book", [])], { storyQuestions: [q("sq-2", "Why?"), q("sq-3", "When?")], objects: [] });
    const rows = [
      item("sq-new", { affected: ["sq-3"] }),
      item("sq-removed", { affected: ["sq-1"] }),
      item("obj-removed", { affected: ["o1"] }),
    ];
    const { record } = takeEverything(mine, theirs, rows);
    expect((record.storyQuestions as Rec[]).map((s) => s.id)).toEqual(["sq-1", "sq-2", "sq-3"]);
    expect(record.objects).toEqual([{ id: "o1", name: "Key" }]);
    // Ticked under Choose what to take, a removal does remove.
    const chosen = applyMerge(mine, theirs, rows, [rows[1].id], OPTIONS).record;
    expect((chosen.storyQuestions as Rec[]).map((s) => s.id)).toEqual(["sq-2"]);
  });

  it("a scene both rewrote ends with theirs, and mine becomes a take of its stage kept from this Mac", () => {
    const mine = project([board("B", "Book", ["u1:One:mine words", "u2:Two:same"])], { beatVersions: {} });
    const theirs = project([board("B", "Book", ["u1:One:their words", "u2:Two:same"])]);
    const rows = [item("slot-changed", { boardId: "B", board: "Book", affected: ["0"] })];
    const { record, kept } = applyMerge(mine, theirs, rows, [rows[0].id], OPTIONS);
    expect((boardOf(record, "B").notes as string[])[0]).toContain("their words");
    expect(kept).toEqual([{ beatId: "b-u1", html: "<p>mine words</p>", stage: "draft2" }]);
    expect((record.beatVersions as Rec)["b-u1"]).toEqual([
      { ts: 1000, label: "Draft 2, kept from this Mac", html: "<p>mine words</p>", fromStage: "draft2" },
    ]);
  });

  it.each([
    ["the same words in other markup", "<p>same  words</p>", "same words", 0],
    ["an empty scene here", "", "their words", 0],
    ["other words", "<p>mine</p>", "theirs", 1],
  ])("keeps the writer's prose only when it says something else: %s", (_name, mineProse, theirProse, keptCount) => {
    const mine = project([board("B", "Book", ["u1:One:x"])]);
    (boardOf(mine, "B").notes as (string | null)[])[0] = mineProse === "" ? null : `${beatIdSpan("b-u1")}${mineProse}`;
    const theirs = project([board("B", "Book", [`u1:One:${theirProse}`])]);
    const rows = [item("slot-changed", { boardId: "B", affected: ["0"] })];
    expect(applyMerge(mine, theirs, rows, [rows[0].id], OPTIONS).kept).toHaveLength(keptCount);
  });

  it("keeps the prose of a stacked card the copy does not have, and of one it rewrote", () => {
    const stacked = (uid: string, words: string) => `${beatIdSpan(`b-${uid}`)}<p>${words}</p>`;
    const mine = project([
      board("B", "Book", ["u1:One:same"], {
        stackUids: [["s1", "s2"]],
        stackNotes: [[stacked("s1", "mine one"), stacked("s2", "only here")]],
        stackStatuses: [["draft3", null]],
      }),
    ]);
    const theirs = project([board("B", "Book", ["u1:One:same"], { stackUids: [["s1"]], stackNotes: [[stacked("s1", "their one")]] })]);
    const rows = [item("slot-changed", { boardId: "B", affected: ["0"] })];
    const { kept } = applyMerge(mine, theirs, rows, [rows[0].id], OPTIONS);
    expect(kept).toEqual([
      { beatId: "b-s1", html: "<p>mine one</p>", stage: "draft3" },
      { beatId: "b-s2", html: "<p>only here</p>", stage: "draft1" },
    ]);
  });

  it("keeps the writer's words of a scene overwritten in place even when its uid came only with the copy's reading", () => {
    const mine = project([board("B", "Book", ["u1:One:mine"])]);
    const theirs = project([board("B", "Book", ["fresh:One:theirs"])]);
    const rows = [item("slot-changed", { boardId: "B", affected: ["0"] })];
    const { record, kept } = applyMerge(mine, theirs, rows, [rows[0].id], OPTIONS);
    expect((boardOf(record, "B").notes as string[])[0]).toContain("theirs");
    expect(kept.map((k) => k.html)).toEqual(["<p>mine</p>"]);
  });

  it("patches both boards of one name, each by its id", () => {
    const mine = project([board("A", "Draft", ["a1:A one:x"]), board("B", "Draft", ["b1:B one:y"])]);
    const theirs = project([board("A", "Draft", ["a1:A one changed:x"]), board("B", "Draft", ["b1:B one changed:y"])]);
    const rows = [
      item("slot-changed", { boardId: "A", board: "Draft", affected: ["0"] }),
      item("slot-changed", { boardId: "B", board: "Draft", affected: ["0"] }),
    ];
    const { record } = takeEverything(mine, theirs, rows);
    expect(titlesOf(record, "A")).toEqual(["A one changed"]);
    expect(titlesOf(record, "B")).toEqual(["B one changed"]);
  });

  it("keeps a scene added here when the copy added another, after the nearest scene both have", () => {
    // Here: one, HOME, two, three. There: one, two, NEW, three.
    const mine = project([board("B", "Book", ["u1:One:a", "h1:Home:h", "u2:Two:b", "u3:Three:c"])]);
    const theirs = project([board("B", "Book", ["u1:One:a", "u2:Two:b", "n1:New:n", "u3:Three:c"], { actMarkers: [1, 3] })]);
    const rows = [
      item("slot-added", { boardId: "B", board: "Book", affected: ["2"] }),
      item("board-structure", { boardId: "B", board: "Book" }),
    ];
    const { record } = takeEverything(mine, theirs, rows);
    expect(titlesOf(record, "B")).toEqual(["One", "Home", "Two", "New", "Three"]);
    expect(boardOf(record, "B").slotUids).toEqual(["u1", "h1", "u2", "n1", "u3"]);
    // Their act markers stand before the same scenes as there.
    expect(boardOf(record, "B").actMarkers).toEqual([2, 4]);
  });

  it("a home scene at the very start stays first", () => {
    const mine = project([board("B", "Book", ["h1:Home:h", "u1:One:a"])]);
    const theirs = project([board("B", "Book", ["u1:One:a", "n1:New:n"])]);
    const rows = [item("slot-added", { boardId: "B", affected: ["1"] })];
    const { record } = applyMerge(mine, theirs, rows, [rows[0].id], OPTIONS);
    expect(titlesOf(record, "B")).toEqual(["Home", "One", "New"]);
  });

  it("an unedited scene keeps the writer's fields when the board takes their order", () => {
    const mine = project([board("B", "Book", ["u1:Mine now:a", "u2:Two:b"])]);
    const theirs = project([board("B", "Book", ["n1:New:n", "u1:Old title:a", "u2:Two:b"])]);
    const rows = [item("slot-added", { boardId: "B", affected: ["0"] })];
    const { record } = applyMerge(mine, theirs, rows, [rows[0].id], OPTIONS);
    expect(titlesOf(record, "B")).toEqual(["New", "Mine now", "Two"]);
  });

  it("one ticked row of three new questions adds that question alone", () => {
    const theirs = project([board("B", "Book", [])], { storyQuestions: ["sq-a", "sq-b", "sq-c"].map((id) => ({ id, text: id })) });
    const mine = project([board("B", "Book", [])]);
    const rows = ["sq-a", "sq-b", "sq-c"].map((id) => item("sq-new", { affected: [id] }));
    const { record } = applyMerge(mine, theirs, rows, [rows[1].id], OPTIONS);
    expect(record.storyQuestions).toEqual([{ id: "sq-b", text: "sq-b" }]);
  });

  it("a moved question follows a ticked scene change, but not a lone tick elsewhere", () => {
    const mine = project([board("B", "Book", ["u1:One:a"])], { storyQuestions: [{ id: "sq-1", text: "Q", raisedAt: 0 }] });
    const theirs = project([board("B", "Book", ["u1:One:b"])], {
      storyQuestions: [{ id: "sq-1", text: "Q", raisedAt: 3 }],
      charNotes: { Ann: "n" },
    });
    const rows = [
      item("slot-changed", { boardId: "B", affected: ["0"] }),
      item("elements-moved", { affected: ["sq:sq-1"] }),
      item("char-notes", { subject: "Ann" }),
    ];
    expect((applyMerge(mine, theirs, rows, [rows[0].id], OPTIONS).record.storyQuestions as Rec[])[0].raisedAt).toBe(3);
    expect((applyMerge(mine, theirs, rows, [rows[2].id], OPTIONS).record.storyQuestions as Rec[])[0].raisedAt).toBe(0);
  });

  it("a new board comes at the end without its board notes", () => {
    const mine = project([board("A", "Mine", ["a1:One:x"])]);
    const theirs = project([
      board("A", "Mine", ["a1:One:x"]),
      board("N", "Theirs", ["n1:New:y"], { stickyNotes: [{ id: "pn-1", text: "t" }] }),
    ]);
    const rows = [item("board-new", { boardId: "N", board: "Theirs", affected: ["N"] })];
    const { record } = applyMerge(mine, theirs, rows, [rows[0].id], OPTIONS);
    expect((record.planners as Rec[]).map((b) => b.id)).toEqual(["A", "N"]);
    expect(boardOf(record, "N").stickyNotes).toEqual([]);
  });

  it("a taken note pinned to a board that was not taken loses its pin and its board list", () => {
    const note = { id: "pn-1", text: "t", boardId: "N", slotIndex: 0, stackPos: null, cardUid: "n1", plannerIds: ["N", "A"] };
    const mine = project([board("A", "Mine", [])]);
    const theirs = project([board("A", "Mine", [], { stickyNotes: [note] }), board("N", "New", [])]);
    const rows = [item("note-new", { affected: ["pn-1"] })];
    const { record } = applyMerge(mine, theirs, rows, [rows[0].id], OPTIONS);
    expect(boardOf(record, "A").stickyNotes).toEqual([{ ...note, boardId: null, slotIndex: null, cardUid: null, plannerIds: ["A"] }]);
  });

  it("drafts and takes of a ticked beat merge with this computer's drafts staying drafts", () => {
    const draft = (ts: number, html: string) => ({ ts, label: "Draft 1", html, stage: "draft1" });
    const mine = project([board("B", "Book", ["u1:One:a"])], { beatVersions: { "b-u1": [draft(1, "<p>mine</p>")] } });
    const theirs = project([board("B", "Book", ["u1:One:a"])], {
      beatVersions: { "b-u1": [draft(2, "<p>theirs</p>"), { ts: 3, label: "Darker", html: "<p>dark</p>" }] },
    });
    const rows = [item("beat-versions", { affected: ["b-u1"] })];
    const versions = (applyMerge(mine, theirs, rows, [rows[0].id], OPTIONS).record.beatVersions as Rec)["b-u1"] as Rec[];
    expect(versions.find((v) => v.stage === "draft1")?.html).toBe("<p>mine</p>");
    expect(versions.some((v) => v.html === "<p>theirs</p>" && String(v.label).includes("from Ann's copy"))).toBe(true);
    expect(versions.some((v) => v.label === "Darker")).toBe(true);
  });

  it.each([
    [
      "a new character joins the extras",
      "char-new",
      { subject: "Bo" },
      (r: Rec) => [(r.charProfiles as Rec).Bo, r.extraChars],
      [[{ id: "e9" }], ["Bo"]],
    ],
    [
      "new motivation entries append by id",
      "char-entries",
      { subject: "Al", affected: ["e2"] },
      (r: Rec) => (r.charProfiles as Rec).Al,
      [{ id: "e1" }, { id: "e2" }],
    ],
    [
      "a protagonist tier with three protagonists goes to the main zone",
      "char-tier",
      { subject: "Al" },
      (r: Rec) => r.charOrder,
      { mode: "manual", zones: { main: ["Al"], secondary: [], extras: [] }, protagonists: ["X", "Y", "Z"] },
    ],
  ])("%s", (_name, kind, more, read, expected) => {
    const mine = project([board("B", "Book", [])], {
      charProfiles: { Al: [{ id: "e1" }] },
      charOrder: { mode: "manual", zones: { main: [], secondary: ["Al"], extras: [] }, protagonists: ["X", "Y", "Z"] },
      extraChars: [],
    });
    const theirs = project([board("B", "Book", [])], {
      charProfiles: { Al: [{ id: "e1" }, { id: "e2" }, { id: "e3" }], Bo: [{ id: "e9" }] },
      charOrder: { mode: "manual", zones: { main: [] }, protagonists: ["Al"] },
    });
    const rows = [item(kind as ChangeItem["kind"], more as Partial<ChangeItem>)];
    expect(read(applyMerge(mine, theirs, rows, [rows[0].id], OPTIONS).record)).toEqual(expected);
  });

  it("a new character already on a card is not listed again", () => {
    const mine = project([board("B", "Book", ["u1:One:a"], { sceneChars: [["Bo"]] })], { extraChars: [] });
    const theirs = project([board("B", "Book", [])], { charProfiles: { Bo: [] }, extraChars: ["Cy"] });
    const rows = [item("char-new", { subject: "Bo" })];
    // A name their copy lists by name alone joins too, ticked or not.
    expect(applyMerge(mine, theirs, rows, [rows[0].id], OPTIONS).record.extraChars).toEqual(["Cy"]);
  });

  it("leaves absent the lists neither side keeps", () => {
    const mine = project([board("B", "Book", [])]);
    const theirs = project([board("B", "Book", [])], { charProfiles: { Bo: [] } });
    delete mine.storyQuestions;
    delete theirs.storyQuestions;
    const rows = [item("char-new", { subject: "Bo" }), item("sq-new", { affected: ["sq-1"] })];
    const { record } = takeEverything(mine, theirs, rows);
    expect(Object.keys(record).filter((k) => !(k in mine))).toEqual(["charProfiles", "extraChars"]);
  });

  it("board settings take their name, targets and credits, keeping the rest of the compile settings", () => {
    const mine = project([board("B", "Book", [], { targetWordCount: 5, compileMeta: { font: "x", author: "Me" }, writingStyle: "book" })]);
    const theirs = project([board("B", "New name", [], { backstage: true, compileMeta: { author: "Ann" } })]);
    const rows = [item("board-settings", { boardId: "B" })];
    const b = boardOf(applyMerge(mine, theirs, rows, [rows[0].id], OPTIONS).record, "B");
    expect([b.name, b.backstage, b.targetWordCount, b.writingStyle, b.compileMeta]).toEqual([
      "New name",
      true,
      null,
      "book",
      { font: "x", author: "Ann", logline: "" },
    ]);
  });
});
