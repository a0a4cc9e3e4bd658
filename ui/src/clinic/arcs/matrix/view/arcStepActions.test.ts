import { describe, expect, it } from "vitest";
import { arcRows, storyColumns } from "../../reading/model";
import { arcScenesOf } from "../model/matrixScenes";
import { arcStepActions } from "./arcStepActions";
import { testPanelContext } from "./testPanel";
import { uidPlacesOf } from "./useMatrixRows";

describe("a step's note as the writer types it", () => {
  it("is one undo step while typing goes on, and a new one after a pause or a new Beat Key", () => {
    let steps = 0;
    const { context, arcs } = testPanelContext(20, 1, () => steps++);
    let clock = 1000;
    const actions = arcStepActions(arcs, context.controller, () => clock);
    const board = context.controller.board()!;
    const row = () =>
      arcRows(arcs.records(), { boardId: board.id, uidPlaces: uidPlacesOf(board), columns: storyColumns(arcScenesOf(board)) })[0];
    const type = (note: string, word?: string, after = 300) => {
      clock += after;
      actions.note(row(), row().cells[0], { note, color: null, ...(word ? { word } : {}) });
    };
    type("S");
    type("Sh");
    type("She");
    expect(steps).toBe(1);
    type("She hid it", undefined, 4000);
    expect(steps).toBe(2);
    type("She hid it", "betrayal");
    expect(steps).toBe(3);
    expect(row().cells[0].note).toEqual({ note: "She hid it", color: null, word: "betrayal" });
  });
});
