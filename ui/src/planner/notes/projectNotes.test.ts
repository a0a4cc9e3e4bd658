import { describe, expect, it } from "vitest";
import { PlannerController } from "../controller";
import { createMemorySession } from "../controller/memorySession";
import { makeBeatNote, newBoard, type Board } from "../model";

const newNote = () => ({ ...makeBeatNote({ slot: null, stack: null }, null, "a"), id: "fresh" });
import { NoteEditor } from "./projectNotes";

function setup(here: Record<string, unknown>[], there: Record<string, unknown>[]) {
  const a: Board = { ...newBoard("Here", 3, () => "a"), id: "a", stickyNotes: here };
  const b: Board = { ...newBoard("There", 3, () => "b"), id: "b", stickyNotes: there };
  const session = createMemorySession({ boards: [a, b], activeBoardId: "a" });
  const undoSteps: number[] = [];
  const editor = new NoteEditor(session, new PlannerController({ session, pushUndo: () => undoSteps.push(1) }));
  const stored = (id: string) => (session.getState().boards.find((x) => x.id === id)?.stickyNotes ?? []).map((n) => n.id);
  return { editor, stored, undoSteps: () => undoSteps.length };
}

describe("NoteEditor", () => {
  it("moves a note pinned to a card of the active board into that board's list", () => {
    const { editor, stored } = setup([], [{ id: "n", text: "t", plannerIds: null }]);
    const note = editor.list()[0].note;
    editor.replace({ ...note, slotIndex: 0, boardId: "a" });
    expect([stored("a"), stored("b")]).toEqual([["n"], []]);
  });

  it("gets a note ready for a drop on the active board, under its new name when its id was repeated", () => {
    const { editor, stored } = setup(
      [
        { id: "n", text: "one" },
        { id: "n", text: "two" },
      ],
      [{ id: "m", text: "far", plannerIds: null }],
    );
    editor.storeOnActive("n-b1");
    editor.storeOnActive("m");
    expect([stored("a"), stored("b")]).toEqual([["n", "n-b1", "m"], []]);
  });

  it("removes only the note asked for", () => {
    const { editor, stored } = setup(
      [
        { id: "x", text: "keep" },
        { id: "y", text: "go" },
      ],
      [],
    );
    editor.remove("y");
    expect(stored("a")).toEqual(["x"]);
  });

  it("makes adding and deleting a note steps of Undo, and typing into one not", () => {
    const { editor, stored, undoSteps } = setup([], []);
    editor.add(newNote());
    expect(undoSteps()).toBe(1);
    editor.replace({ ...editor.list()[0].note, text: "typed" });
    expect(undoSteps()).toBe(1);
    editor.remove("fresh");
    expect(undoSteps()).toBe(2);
    expect(stored("a")).toEqual([]);
  });
});
