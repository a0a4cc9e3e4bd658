import { describe, expect, it } from "vitest";
import { UndoStack, UndoTriggers, type UndoKeyEvent } from "./undoStack";

const key = (patch: Partial<UndoKeyEvent> = {}): UndoKeyEvent => ({
  key: "z",
  ctrlKey: true,
  metaKey: false,
  shiftKey: false,
  target: null,
  ...patch,
});

describe("UndoStack", () => {
  it("eleven pushes leave the ten newest", () => {
    const s = new UndoStack();
    for (let i = 0; i < 11; i++) s.push({ templateStartSlot: i });
    expect(s.depth).toBe(10);
    const popped: unknown[] = [];
    for (let snap = s.pop(); snap; snap = s.pop()) popped.push(snap.templateStartSlot);
    expect(popped).toEqual([10, 9, 8, 7, 6, 5, 4, 3, 2, 1]);
  });
});

describe("UndoTriggers", () => {
  it.each<[string, UndoKeyEvent, number, boolean]>([
    ["Ctrl+Z on the board undoes", key(), 3, true],
    ["⌘Z on the board undoes", key({ ctrlKey: false, metaKey: true, key: "Z" }), 3, true],
    ["Shift+Ctrl+Z does not", key({ shiftKey: true }), 3, false],
    ["a plain z does not", key({ ctrlKey: false }), 3, false],
    ["in a text field the field's own undo runs", key({ target: { tagName: "textarea" } as unknown as EventTarget }), 3, false],
    ["in an input the field's own undo runs", key({ target: { tagName: "INPUT" } as unknown as EventTarget }), 3, false],
    [
      "in editable prose the editor's own undo runs",
      key({ target: { tagName: "DIV", isContentEditable: true } as unknown as EventTarget }),
      3,
      false,
    ],
    ["with nothing held nothing happens", key(), 0, false],
  ])("%s", (_name, e, depth, expected) => {
    expect(new UndoTriggers(() => 0).onKey(e, depth)).toBe(expected);
  });

  it.each<[string, number | null, number, boolean]>([
    ["the menu's Undo 100 ms after a key undo is the same press", 0, 100, false],
    ["the menu's Undo 399 ms after a key undo is the same press", 0, 399, false],
    ["the menu's Undo 400 ms after a key undo is a new one", 0, 400, true],
    ["the menu's Undo without a key undo runs", null, 50, true],
  ])("%s", (_name, keyAt, menuAt, expected) => {
    let now = 0;
    const t = new UndoTriggers(() => now);
    if (keyAt !== null) {
      now = keyAt;
      t.onKey(key(), 2);
    }
    now = menuAt;
    expect(t.onMenu(2)).toBe(expected);
  });
});
