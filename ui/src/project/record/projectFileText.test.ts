import { describe, expect, it } from "vitest";
import { newBoard, type Board } from "../../planner/model";
import { serialiseProjectFile } from "./projectFileText";

const engine = (record: object) => JSON.stringify(record, null, 2);

function board(id: string, extra: Record<string, unknown> = {}): Board {
  return { ...newBoard(id, 3, () => id), notes: ["<p>one</p>", null, "<p>three \u201cquoted\u201d</p>"], ...extra } as Board;
}

describe("the project file text", () => {
  const shared = board("S");
  const withDate = { when: new Date(Date.UTC(2024, 0, 2)) };
  it.each<[string, object]>([
    ["a record of several boards", { version: 2, savedAt: "x", planners: [board("A"), board("B")], activeId: "A" }],
    ["no boards", { version: 2, planners: [], activeId: "" }],
    ["no members at all", {}],
    ["planners first and last", { planners: [board("A")], tail: [1, [2, []], {}] }],
    ["the same board twice", { planners: [shared, shared] }],
    ["members JSON leaves out", { a: undefined, planners: [board("A")], b: () => 1, c: Symbol("s"), d: null }],
    ["items that are not boards", { planners: [null, 3, "text", [board("A")], undefined, () => 1] }],
    ["a hole in the list", { planners: Object.assign(new Array<Board>(3), { 0: board("A"), 2: board("B") }) }],
    ["boards without ids", { planners: [{ name: "no id" }, { id: 7 }] }],
    ["text that JSON escapes", { name: 'a "quote", a \\ and a\nline\u2028\u0001', planners: [board("A", { name: "\ud800 lone \u00e9" })] }],
    ["values with toJSON", { planners: [board("A", { at: withDate })], at: withDate }],
    ["a board with toJSON", { planners: [board("A"), { toJSON: (key: string) => ({ key }) }] }],
    ["a record with toJSON", { planners: [board("A")], toJSON: () => "whole" }],
    ["planners that are not a list", { planners: { 0: board("A") } }],
    ["keys in the engine's order", { b: 1, 2: "two", a: 2, 1: "one", planners: [board("A")] }],
    ["a key named __proto__", JSON.parse('{"__proto__": {"x": 1}, "planners": []}') as object],
    ["deep values", { planners: [board("A", { deep: [[[[{ a: [[]] }]]]] })], deep: { a: { b: { c: [{}] } } } }],
  ])("is the engine's own text for %s", (_what, record) => {
    expect(serialiseProjectFile(record)).toBe(engine(record));
  });

  // A board's text is kept between saves; each step changes the board one way and the file must follow.
  it("follows every change of a board, replaced or changed in place", () => {
    let a = board("A", { sceneChars: [["Ann", "Ben"], [], ["Cy"]] });
    const b = board("B");
    const record = () => ({ version: 2, planners: [a, b], activeId: "A" });
    const steps: [string, () => void][] = [
      ["first save", () => {}],
      ["nothing changed", () => {}],
      ["the board replaced", () => (a = { ...a, name: "Renamed" })],
      ["a member set in place", () => (a.name = "Set in place")],
      ["a member added in place", () => ((a as Record<string, unknown>).extra = 1)],
      ["a member removed in place", () => delete (a as Record<string, unknown>).extra],
      ["an item of a list set in place", () => ((a.notes as unknown[])[1] = "<p>two</p>")],
      ["a list grown in place", () => (a.notes as unknown[]).push("<p>four</p>")],
      ["a list inside a list replaced", () => (a.sceneChars = [(a.sceneChars as string[][])[0], ["Bea"], []])],
      ["a copy holding the same values", () => (a = { ...a })],
      ["the same values in another order", () => (a = { notes: a.notes, ...a })],
      ["another board under the same id", () => (a = board("A"))],
    ];
    for (const [what, change] of steps) {
      change();
      expect(serialiseProjectFile(record()), what).toBe(engine(record()));
    }
  });
});
