import { describe, expect, it } from "vitest";
import { cutName, linkedAndOther, questionScore, questionSections } from "./choosers";
import type { ArcCardRef } from "./cardArcs";

const card: ArcCardRef = {
  slot: 0,
  stack: null,
  uid: "u0",
  title: "Storm over the harbour",
  pov: null,
  chars: ["Mara"],
  location: "Lighthouse",
};

describe("the Plants chooser", () => {
  const plants = [
    { id: "a", name: "Locket", cardUid: "u0" },
    { id: "b", name: "Letter opener", status: "open" },
    { id: "c", name: "Old map", status: "dropped" },
    { id: "d", name: "x".repeat(45) },
  ];
  it("lists the linked, then the others that are not dropped, with cut names", () => {
    const s = linkedAndOther("pp", plants, card, "");
    expect(s.linked.map((r) => [r.id, r.start])).toEqual([["a", true]]);
    expect(s.other.map((r) => r.id)).toEqual(["b", "d"]);
    expect(s.other[1].label).toBe(`${"x".repeat(40)}…`);
  });
  it("filters by name in any case", () => {
    expect(linkedAndOther("pp", plants, card, "LET").other.map((r) => r.id)).toEqual(["b"]);
  });
});

describe("the Questions chooser", () => {
  it.each([
    ["a character", "Will Mara forgive him?", 10],
    ["the location", "What is in the lighthouse?", 5],
    ["title words longer than three letters", "Will the storm pass the harbour?", 2],
    ["nothing", "Who is the killer?", 0],
  ])("scores %s", (_n, text, score) => {
    expect(questionScore(text, card)).toBe(score);
  });

  const questions = [
    { id: "l", text: "Linked one", cardUid: "u0", status: "open" },
    { id: "s1", text: "Is the lighthouse safe?", type: "subplot", status: "open" },
    { id: "s2", text: "Does Mara know?", type: "central", status: "open" },
    { id: "r1", text: "Who is the killer?", type: "theme", status: "open" },
    { id: "r2", text: "Why now?", type: "central", status: "open" },
    { id: "done", text: "Mara answered", status: "answered" },
  ];

  it("suggests the best first, never a linked one, and groups the rest by type", () => {
    const s = questionSections(questions, card, "");
    expect(s.linked.map((r) => r.id)).toEqual(["l"]);
    expect(s.suggested.map((r) => r.id)).toEqual(["s2", "s1"]);
    expect(s.groups.map((g) => [g.label, g.rows.map((r) => r.id)])).toEqual([
      ["Central", ["r2"]],
      ["Theme", ["r1"]],
    ]);
    expect(s.open).toBe(5);
  });

  it("drops the suggestions while a filter is typed", () => {
    const s = questionSections(questions, card, "mara");
    expect(s.suggested).toEqual([]);
    expect(s.groups.flatMap((g) => g.rows.map((r) => r.id))).toEqual(["s2"]);
  });

  it("cuts names by characters, not code units", () => {
    expect(cutName("é".repeat(3), 2)).toBe("éé…");
  });
});

describe("the Knowledge tab", () => {
  it("offers only open knowledge besides the linked", () => {
    const items = [
      { id: "on", name: "Twin", stageCardUids: ["u0"], status: "resolved" },
      { id: "o", name: "Open", status: "open" },
      { id: "r", name: "Resolved", status: "resolved" },
    ];
    const s = linkedAndOther("kn", items, card, "");
    expect([s.linked.map((r) => r.id), s.other.map((r) => r.id)]).toEqual([["on"], ["o"]]);
  });
});
