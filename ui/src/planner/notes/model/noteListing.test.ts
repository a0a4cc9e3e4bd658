import { describe, expect, it } from "vitest";
import { readNote, type StickyNote } from "../../model";
import {
  DEFAULT_FILTERS,
  countsLine,
  groupNotes,
  listNotes,
  noteCounts,
  proseHoldsWords,
  type ListingContext,
  type NoteFilters,
} from "./noteListing";

const note = (id: string, fields: Record<string, unknown> = {}): StickyNote => readNote({ id, text: id, createdAt: 0, ...fields }, "b1");

const ctx = (inProse: readonly string[] = []): ListingContext => ({
  slotTitle: (n) => (n.slotIndex === 0 ? "The harbour at dawn" : null),
  arcLabel: (ref) => (ref === "sq:q1" ? "Who cut the line?" : ref),
  inManuscript: (n) => inProse.includes(n.id),
});

const ids = (notes: readonly StickyNote[]) => notes.map((n) => n.id);
const filters = (patch: Partial<NoteFilters>): NoteFilters => ({ ...DEFAULT_FILTERS, ...patch });

describe("listNotes", () => {
  const notes = [
    note("old", { createdAt: 1, slotIndex: 2 }),
    note("new", { createdAt: 3 }),
    note("pinned", { createdAt: 2, slotIndex: 0 }),
    note("star", { createdAt: 0, important: true }),
    note("task", { createdAt: 5, action: "research" }),
    note("stem", { createdAt: 6, stem: "line" }),
  ];

  it.each<[string, Partial<NoteFilters>, string[]]>([
    ["newest first, important first of all", {}, ["star", "new", "pinned", "old"]],
    ["oldest first", { sort: "oldest" }, ["star", "old", "pinned", "new"]],
    ["by scene, unpinned last and newest first among them", { sort: "scene" }, ["star", "pinned", "old", "new"]],
    ["the Tasks tab holds tasks only", { area: "actions" }, ["task"]],
    ["the Stems tab holds stems only", { area: "stems" }, ["stem"]],
    ["only important ones", { importantOnly: true }, ["star"]],
  ])("%s", (_, patch, expected) => {
    expect(ids(listNotes(notes, filters(patch), ctx()))).toEqual(expected);
  });

  it.each<[string, string, string[]]>([
    ["the text, ignoring case", "PINNED", ["pinned"]],
    ["a character", "mara", ["tagged"]],
    ["a location", "quay", ["tagged"]],
    ["an arc's label", "cut the line", ["tagged"]],
    ["the title of the pinned card", "harbour", ["pinned"]],
  ])("search finds %s", (_, search, expected) => {
    const list = [
      note("pinned", { slotIndex: 0 }),
      note("tagged", { chars: ["Mara"], locations: ["Quay"], arcs: ["sq:q1"] }),
      note("plain"),
    ];
    expect(ids(listNotes(list, filters({ search }), ctx()))).toEqual(expected);
  });

  it("any ticked value of a filter lets a note through, every filter must pass", () => {
    const list = [
      note("a", { category: "theme", chars: ["Mara"] }),
      note("b", { category: "subplot", chars: ["Ivo"] }),
      note("c", { category: "theme", chars: ["Ivo"] }),
    ];
    expect(ids(listNotes(list, filters({ categories: ["theme", "subplot"] }), ctx())).sort()).toEqual(["a", "b", "c"]);
    expect(ids(listNotes(list, filters({ categories: ["theme"], chars: ["Ivo"] }), ctx()))).toEqual(["c"]);
  });

  it("hides done notes when asked", () => {
    const list = [note("open"), note("finished", { done: true })];
    expect(ids(listNotes(list, filters({ hideDone: true }), ctx()))).toEqual(["open"]);
  });

  it.each<[NoteFilters["placement"], string[]]>([
    ["all", ["loose", "on-card", "written"]],
    ["unplaced", ["loose"]],
    ["assigned", ["on-card"]],
    ["manuscript", ["written"]],
  ])("stems placed %s", (placement, expected) => {
    const list = [
      note("loose", { stem: "line" }),
      note("on-card", { stem: "line", slotIndex: 1 }),
      note("written", { stem: "line", slotIndex: 2 }),
    ];
    expect(ids(listNotes(list, filters({ area: "stems", placement }), ctx(["written"]))).sort()).toEqual(expected);
  });
});

describe("groupNotes", () => {
  const list = [note("a", { chars: ["Mara", "Ivo"], category: "theme" }), note("b", { chars: ["Ivo"] }), note("c")];

  it("by category, in the table's order, then the notes without one", () => {
    const out = groupNotes([note("t", { category: "theme" }), note("x"), note("c", { category: "central" })], "category");
    expect(out.map((g) => [g.label, ids(g.notes)])).toEqual([
      ["Central", ["c"]],
      ["Theme", ["t"]],
      ["No category", ["x"]],
    ]);
  });

  it("by character, a note under each of its characters, then the notes without one", () => {
    expect(groupNotes(list, "character").map((g) => [g.label, ids(g.notes)])).toEqual([
      ["Mara", ["a"]],
      ["Ivo", ["a", "b"]],
      ["No character", ["c"]],
    ]);
  });
});

describe("counts", () => {
  const counts = noteCounts([
    note("n1", { important: true }),
    note("n2", { done: true }),
    note("t1", { action: "fix" }),
    note("t2", { action: "cut", done: true }),
    note("s1", { stem: "line", bloom: true }),
  ]);

  it.each([
    ["notes", "1 to do · 1 open · 1 done"],
    ["actions", "1 open · 1 done"],
    ["stems", "1 open · 0 done"],
  ] as const)("the line of %s", (area, line) => {
    expect(countsLine(counts, area)).toBe(line);
  });

  it("counts open important notes and blooms", () => {
    expect([counts.importantOpen, counts.bloomOpen]).toEqual([1, 1]);
  });

  it("says nothing of tasks on the Notes tab when none are open", () => {
    expect(countsLine(noteCounts([note("n1")]), "notes")).toBe("1 open · 0 done");
  });
});

describe("proseHoldsWords", () => {
  it.each([
    ["the door was open", "She saw that the door was open, and ran.", true],
    ["the door was open", "THE DOOR\nwas   open", true],
    ["the door was open", "the door was opened", false],
    ["the door was open", "bathe door was open", false],
    ["door was open", "the door was open", true],
    ["was open", "the door was open", false],
    ["a (strange) light.", "a strange light", true],
  ])("%j in %j", (stem, prose, expected) => {
    expect(proseHoldsWords(stem, prose)).toBe(expected);
  });
});
