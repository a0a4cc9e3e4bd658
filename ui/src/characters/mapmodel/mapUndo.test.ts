import { describe, expect, it } from "vitest";
import { emptyMapUndo, isMapUndoKey, keepForUndo, MAP_UNDO_DEPTH, undoMap, type MapUndo } from "./mapUndo";
import { emptyRelTree, type CharRelTree } from "./relTreeRecord";

const tree = (n: number): CharRelTree => ({ ...emptyRelTree(), charTitles: { step: String(n) } });

describe("the map's undo", () => {
  it("gives back the records newest first, then nothing", () => {
    let stack: MapUndo = emptyMapUndo;
    stack = keepForUndo(stack, tree(1));
    stack = keepForUndo(stack, tree(2));
    const first = undoMap(stack)!;
    expect(first.tree.charTitles.step).toBe("2");
    const second = undoMap(first.stack)!;
    expect(second.tree.charTitles.step).toBe("1");
    expect(undoMap(second.stack)).toBeNull();
  });

  it("keeps only the last 20", () => {
    let stack: MapUndo = emptyMapUndo;
    for (let i = 1; i <= 25; i++) stack = keepForUndo(stack, tree(i));
    expect(stack).toHaveLength(MAP_UNDO_DEPTH);
    expect(stack[0].charTitles.step).toBe("6");
  });

  it.each([
    [{ key: "z", metaKey: true, ctrlKey: false, shiftKey: false }, true],
    [{ key: "z", metaKey: false, ctrlKey: true, shiftKey: false }, true],
    [{ key: "Z", metaKey: true, ctrlKey: false, shiftKey: true }, false],
    [{ key: "z", metaKey: false, ctrlKey: false, shiftKey: false }, false],
  ])("%j undoes: %s", (e, want) => {
    expect(isMapUndoKey(e)).toBe(want);
  });
});
