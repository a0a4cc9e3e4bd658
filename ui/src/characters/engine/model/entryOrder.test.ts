import { describe, expect, it } from "vitest";
import { ENTRY_KINDS } from "./entryKinds";
import { orderEntries, timelineOrder } from "./entryOrder";

const e = (id: string, extra: Record<string, unknown> = {}) => ({ id, text: id, ...extra });
const ids = (list: { id?: unknown }[]) => list.map((x) => x.id);

describe("timeline order", () => {
  it("puts dated entries first by date text, the rest after in stored order", () => {
    const list = [e("a"), e("b", { date: "2020-05-01" }), e("c"), e("d", { date: "1999-12-31" }), e("f", { date: "" })];
    expect(ids(timelineOrder(list))).toEqual(["d", "b", "a", "c", "f"]);
  });
});

describe("orderEntries", () => {
  const facts = [
    e("s1", { category: "skills", text: "b" }),
    e("x", { category: "made-up", text: "a" }),
    e("h1", { category: "habits", text: "c", date: "2010-01-01" }),
    e("s2", { category: "skills", text: "d", date: "2000-01-01" }),
    e("h2", { category: "habits", text: "e" }),
  ];

  it.each([
    ["az", ["x", "s1", "h1", "s2", "h2"]],
    ["timeline", ["s2", "h1", "s1", "x", "h2"]],
  ] as const)("%s lists one run", (view, want) => {
    const groups = orderEntries(facts, view, ENTRY_KINDS.facts);
    expect(groups).toHaveLength(1);
    expect(groups[0].heading).toBeNull();
    expect(ids(groups[0].entries)).toEqual(want);
  });

  it("groups facts by the table's category order, unknown last, by time within a category", () => {
    const groups = orderEntries(facts, "grouped", ENTRY_KINDS.facts);
    expect(groups.map((g) => [g.heading, ids(g.entries)])).toEqual([
      ["Habits", ["h1", "h2"]],
      ["Skills", ["s2", "s1"]],
      ["Other", ["x"]],
    ]);
  });

  it("groups motivations by type order and keeps their stored order within a type", () => {
    const list = [e("f1", { type: "fear" }), e("w1", { type: "what", date: "2030-01-01" }), e("w2", { type: "what", date: "2001-01-01" })];
    const groups = orderEntries(list, "grouped", ENTRY_KINDS.motivations);
    expect(groups.map((g) => [g.heading, ids(g.entries)])).toEqual([
      ["Wants", ["w1", "w2"]],
      ["Fears", ["f1"]],
    ]);
  });

  it("lists the most linked entries first in the Used view, counting links on other boards", () => {
    const list = [
      e("none"),
      e("two", { sceneRefs: [1, 2] }),
      e("away", {
        sceneRefs: [3],
        awayRefs: [
          { board: "b", uid: "u", slot: 0, stack: null },
          { board: "b", uid: "v", slot: 1, stack: null },
        ],
      }),
      e("one", { sceneRefs: [4] }),
    ];
    expect(ids(orderEntries(list, "used", ENTRY_KINDS.motivations)[0].entries)).toEqual(["away", "two", "one", "none"]);
  });
});
