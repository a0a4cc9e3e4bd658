import { describe, expect, it } from "vitest";
import { cycleQuestionStatus, filterSideArcs, NO_SIDE_FILTERS, openArcCount, sideSections, type SideArc } from "./sideList";

const q = (id: string, extra: Record<string, unknown> = {}): SideArc => ({ id, text: id, type: "central", status: "open", ...extra });

describe("what a side panel lists", () => {
  const list: unknown[] = [
    q("a"),
    q("b", { status: "answered", charNames: ["Mara"] }),
    q("c", { status: "dropped" }),
    q("d", { type: "character", charNames: ["Tomas", "Mara"] }),
    q("e", { type: "character", charNames: ["Mara"] }),
    q("f", { type: "character" }),
    "not a record",
    { text: "no id" },
  ];

  it.each([
    ["everything readable", NO_SIDE_FILTERS, ["a", "b", "c", "d", "e", "f"]],
    ["one type", { ...NO_SIDE_FILTERS, type: "character" }, ["d", "e", "f"]],
    ["any chosen character", { ...NO_SIDE_FILTERS, chars: ["Mara"] }, ["b", "d", "e"]],
    ["the kind's closed status", { ...NO_SIDE_FILTERS, status: "closed" as const }, ["b"]],
    ["open only", { ...NO_SIDE_FILTERS, status: "open" as const }, ["a", "d", "e", "f"]],
    ["dropped only", { ...NO_SIDE_FILTERS, status: "dropped" as const }, ["c"]],
  ])("filters %s", (_, filters, ids) => {
    expect(filterSideArcs("sq", list, filters).map((a) => a.id)).toEqual(ids);
  });

  it("puts questions in status sections, character arcs after the others grouped by their first character", () => {
    const sections = sideSections("sq", filterSideArcs("sq", list, NO_SIDE_FILTERS), "all");
    expect(sections.map((s) => [s.label, s.arcs.map((a) => a.id)])).toEqual([
      ["Open", ["a"]],
      ["Answered", ["b"]],
      ["Dropped", ["c"]],
    ]);
    expect(sections[0].byCharacter.map((g) => [g.name, g.arcs.map((a) => a.id)])).toEqual([
      ["Tomas", ["d"]],
      ["Mara", ["e"]],
      [null, ["f"]],
    ]);
  });

  it("gives a plants panel one list once a status is chosen, and knowledge no character groups", () => {
    const plants = [q("p", { type: "object" }), q("x", { type: "character", charNames: ["Mara"] })];
    expect(sideSections("pp", plants, "open").map((s) => [s.id, s.label, s.arcs.length, s.byCharacter.length])).toEqual([
      ["all", null, 1, 1],
    ]);
    const knowledge = [q("k", { type: "character", status: "resolved" })];
    expect(sideSections("kn", knowledge, "all").map((s) => [s.label, s.arcs.length, s.byCharacter.length])).toEqual([["Resolved", 1, 0]]);
  });

  it("counts the open arcs of a kind, skipping closed, dropped and unreadable entries", () => {
    expect(openArcCount("sq", list)).toBe(4);
    expect(openArcCount("pp", [q("p"), q("r", { status: "paid-off" }), q("s", { status: "answered" })])).toBe(2);
  });

  it.each([
    ["open", "answered"],
    ["answered", "dropped"],
    ["dropped", "open"],
    [undefined, "answered"],
  ])("cycles a question's mark from %s to %s", (from, to) => {
    expect(cycleQuestionStatus(from)).toBe(to);
  });
});
