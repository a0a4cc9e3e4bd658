import { describe, expect, it } from "vitest";
import type { Board } from "../../../planner/model";
import { arcRef, deleteArc, patchArc, withoutArcRef, withoutArcRefOnBoards, type ArcLists } from "./arcLists";

const lists = (): ArcLists => ({
  storyQuestions: [{ id: "sq-1", text: "Who?" }, "not an arc" as never, { id: "sq-2", text: "Why?" }],
  plantPayoffs: [{ id: "p-1", name: "Gun" }],
  knowledgeItems: [],
});

describe("arc list edits by id", () => {
  it("deletes one arc and keeps unreadable entries as they were", () => {
    const out = deleteArc(lists(), "sq", "sq-1");
    expect(out.storyQuestions).toEqual(["not an arc", { id: "sq-2", text: "Why?" }]);
    expect(out.plantPayoffs).toEqual([{ id: "p-1", name: "Gun" }]);
  });

  it.each([
    ["delete", (l: ArcLists) => deleteArc(l, "pp", "gone")],
    ["patch", (l: ArcLists) => patchArc(l, "pp", "gone", { name: "x" })],
  ])("%s of an id that no longer exists does nothing", (_, op) => {
    const l = lists();
    expect(op(l)).toBe(l);
  });

  it("patches changed fields and never the id", () => {
    const out = patchArc(lists(), "sq", "sq-2", { text: "Why now?", id: "other" });
    expect(out.storyQuestions[2]).toEqual({ id: "sq-2", text: "Why now?" });
  });
});

describe("taking a deleted arc out of quick notes", () => {
  const ref = arcRef("sq", "sq-1");

  it.each([
    ["its only reference leaves null", ["sq:sq-1"], null],
    ["other references stay", ["pp:p-1", "sq:sq-1", "ob:o-1"], ["pp:p-1", "ob:o-1"]],
    ["a note of another arc is untouched", ["sq:sq-10"], ["sq:sq-10"]],
  ])("%s", (_, arcs, expected) => {
    expect(withoutArcRef([{ id: "n", arcs }], ref)[0].arcs).toEqual(expected);
  });

  it("reaches the notes of every board, and leaves boards without it as they were", () => {
    const a = { id: "A", stickyNotes: [{ id: "n1", arcs: [ref] }] } as unknown as Board;
    const b = { id: "B", stickyNotes: [{ id: "n2", arcs: ["pp:p-1"] }] } as unknown as Board;
    const c = { id: "C", stickyNotes: null } as unknown as Board;
    const out = withoutArcRefOnBoards([a, b, c], ref);
    expect(out[0].stickyNotes).toEqual([{ id: "n1", arcs: null }]);
    expect(out[1]).toBe(b);
    expect(out[2]).toBe(c);
  });
});
