import { describe, expect, it } from "vitest";
import {
  NO_ARC_FILTER,
  UNGROUPED,
  arcFilterActive,
  arcGroupBlocks,
  groupCountText,
  filterArcRows,
  filterShowingNewArc,
  groupFilterLabel,
  readArcOrder,
  readFoldedGroups,
  sortArcRows,
  type ArcFilter,
  type ArcListRow,
} from "./arcOrder";
import { newArcRecord } from "./arcRecords";

const row = (id: string, name: string, extra: Partial<ArcListRow> = {}): ArcListRow => ({
  kind: "sq",
  id,
  name,
  status: "open",
  chars: null,
  storyStart: null,
  ...extra,
});
const ids = (rows: ArcListRow[]) => rows.map((r) => r.id);

describe("reading the stored order and folds", () => {
  it.each([
    ["newest", "newest"],
    ["az", "az"],
    ["story", "story"],
    ["group", "group"],
    ["Newest", "group"],
    [null, "group"],
    ["", "group"],
  ])("%s reads as %s", (stored, expected) => {
    expect(readArcOrder(stored)).toBe(expected);
  });

  it.each([
    ['["ag-1","__ungrouped","ag-1",3]', ["ag-1", "__ungrouped"]],
    ["{not json", []],
    ['{"a":1}', []],
    [null, []],
  ])("folded %s", (stored, expected) => {
    expect(readFoldedGroups(stored)).toEqual(expected);
  });
});

describe("sortArcRows", () => {
  const NOW = 1766851200000;
  // A plant made a second ago has a UUID, but keeps the time it was made.
  const fresh = newArcRecord(
    "pp",
    { origin: "panel", name: "Fresh plant" },
    { now: () => NOW, uuid: () => "5f0c2a9e-1111-4222-8333-944445555666" },
  );

  it("puts a UUID plant made now before every older arc under Newest", () => {
    const rows = [
      row("sq-1766000000000-a", "Old question"),
      row("sq-1766850000000-b", "Recent question"),
      row(fresh.id as string, "Fresh plant", { kind: "pp", createdAt: fresh.createdAt as number }),
      row("0a1b2c3d-0000-4000-8000-000000000000", "Legacy plant", { kind: "pp" }),
    ];
    expect(ids(sortArcRows(rows, "newest"))).toEqual([
      fresh.id,
      "sq-1766850000000-b",
      "sq-1766000000000-a",
      "0a1b2c3d-0000-4000-8000-000000000000",
    ]);
  });

  it.each([
    [
      "Newest: a question made now comes before older ones; UUID plants without a time after every timed arc, in list order",
      "newest",
      [row("u-2", "B"), row("sq-1766000000000-a", "Q old"), row("u-1", "A"), row("sq-1766851200000-z", "Q now")],
      ["sq-1766851200000-z", "sq-1766000000000-a", "u-2", "u-1"],
    ],
    [
      "Newest: createdAt outranks the id's own time",
      "newest",
      [row("sq-1766851200000-z", "Q"), row("sq-1700000000000-y", "P", { createdAt: 1766851299999 })],
      ["sq-1700000000000-y", "sq-1766851200000-z"],
    ],
    [
      "A to Z ignores case and accents, ties keep list order",
      "az",
      [row("1", "édith"), row("2", "Bruno"), row("3", "Edith"), row("4", "adam")],
      ["4", "2", "1", "3"],
    ],
    [
      "Story order: by first story column, arcs without one last, then by name",
      "story",
      [row("1", "Zed", { storyStart: 2 }), row("2", "None"), row("3", "Amy", { storyStart: 2 }), row("4", "First", { storyStart: 0 })],
      ["4", "3", "1", "2"],
    ],
  ] as const)("%s", (_, order, rows, expected) => {
    expect(ids(sortArcRows(rows, order))).toEqual(expected);
  });
});

describe("filterArcRows", () => {
  const rows = [
    row("q1", "Who sent the letter?", { chars: ["Ada"], storyStart: 1 }),
    row("q2", "Will the storm pass?", { status: "answered" }),
    row("p1", "The Letter opener", { kind: "pp", status: "dropped", chars: ["Ben"] }),
    row("k1", "The map is fake", { kind: "kn" }),
  ];
  const groups = [
    { id: "ag-1", name: "Letters", arcIds: ["q1", "p1"] },
    { id: "ag-2", name: " ", arcIds: ["p1"] },
  ];
  const f = (patch: Partial<ArcFilter>): ArcFilter => ({ ...NO_ARC_FILTER, ...patch });

  it.each([
    ["no filter lists all", f({}), ["q1", "q2", "p1", "k1"]],
    ["kind off", f({ kinds: ["sq", "kn"] }), ["q1", "q2", "k1"]],
    ["characters: any of them", f({ chars: ["Ben", "Cy"] }), ["p1"]],
    ["open", f({ status: "open" }), ["q1", "k1"]],
    ["closed takes in dropped", f({ status: "closed" }), ["q2", "p1"]],
    ["search ignores case", f({ search: "  LETTER " }), ["q1", "p1"]],
    ["one group", f({ groups: ["ag-2"] }), ["p1"]],
    ["in no group", f({ groups: [UNGROUPED] }), ["q2", "k1"]],
    ["a group or no group", f({ groups: ["ag-1", UNGROUPED] }), ["q1", "q2", "p1", "k1"]],
  ])("%s", (_, filter, expected) => {
    expect(ids(filterArcRows(rows, filter, groups))).toEqual(expected);
  });

  it("lists an arc in two groups once when filtering by one of them", () => {
    expect(ids(filterArcRows(rows, f({ groups: ["ag-1"] }), groups))).toEqual(["q1", "p1"]);
  });

  it.each([
    [[], "All groups"],
    [["ag-1"], "Letters"],
    [["ag-2"], "Untitled group"],
    [[UNGROUPED], "In no group"],
    [["ag-1", UNGROUPED], "2 groups"],
  ])("group filter button for %o", (chosen, label) => {
    expect(groupFilterLabel(chosen, groups)).toBe(label);
  });

  it("tells when a filter other than groups is on, and clears them for a new arc", () => {
    expect(arcFilterActive(f({ groups: ["ag-1"] }))).toBe(false);
    expect(arcFilterActive(f({ search: " x" }))).toBe(true);
    const shown = filterShowingNewArc(f({ kinds: ["sq"], status: "closed", chars: ["Ada"], search: "x", groups: ["ag-1"] }), "pp");
    expect(shown).toEqual({ kinds: ["sq", "pp"], status: "all", chars: [], search: "", groups: [] });
    expect(filterShowingNewArc(f({ status: "open" }), "sq").status).toBe("open");
  });
});

describe("arcGroupBlocks", () => {
  const rows = [
    row("a", "Alpha", { storyStart: 3 }),
    row("b", "Beta", { storyStart: 1, status: "answered" }),
    row("c", "Gamma", { storyStart: 0 }),
    row("d", "Delta"),
  ];
  const groups = [
    { id: "g1", name: "Letters", arcIds: ["a", "b"] },
    { id: "g2", name: "", arcIds: ["b"] },
    { id: "g3", name: "Empty", arcIds: [] },
  ];
  const blocks = (f: Partial<ArcFilter> = {}, listed = rows, folded: string[] = []) =>
    arcGroupBlocks(listed, groups, { ...NO_ARC_FILTER, ...f }, folded)!.map((b) => [b.name, b.rows.map((r) => r.id), b.count, b.open]);

  it("lists every group in its order with its arcs in story order, then the arcs in no group", () => {
    expect(blocks()).toEqual([
      ["Letters", ["b", "a"], 2, 1],
      ["Untitled group", ["b"], 1, 0],
      ["Empty", [], 0, 0],
      ["In no group", ["c", "d"], 2, 2],
    ]);
  });

  it("hides empty blocks while a filter is on, and shows only chosen groups", () => {
    const open = filterArcRows(rows, { ...NO_ARC_FILTER, status: "open" }, groups);
    expect(blocks({ status: "open" }, open).map((b) => b[0])).toEqual(["Letters", "In no group"]);
    expect(blocks({ groups: ["g2"] }, filterArcRows(rows, { ...NO_ARC_FILTER, groups: ["g2"] }, groups))).toEqual([
      ["Untitled group", ["b"], 1, 0],
    ]);
  });

  it("after a group is deleted its arcs in no other group are listed under In no group", () => {
    const left = arcGroupBlocks(rows, groups.slice(1), NO_ARC_FILTER, [])!;
    expect(left.find((b) => b.id === UNGROUPED)?.rows.map((r) => r.id)).toEqual(["c", "a", "d"]);
  });

  it("folds a block down to its header, and has no blocks without groups", () => {
    expect(blocks({}, rows, ["g1"])[0]).toEqual(["Letters", [], 2, 1]);
    expect(arcGroupBlocks(rows, [], NO_ARC_FILTER, [])).toBeNull();
  });

  it.each([
    [0, 0, "0 arcs"],
    [1, 1, "1 arc · 1 open"],
    [3, 0, "3 arcs · 0 open"],
  ])("counts %i arcs, %i open", (n, open, text) => {
    expect(groupCountText(n, open)).toBe(text);
  });
});
