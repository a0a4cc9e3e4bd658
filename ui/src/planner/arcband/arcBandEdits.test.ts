import { describe, expect, it, vi } from "vitest";
import { PlannerController } from "../controller";
import { createMemorySession } from "../controller";
import { board } from "../chapters/model/testBoard";
import { insertNode, removeNode, renameStage } from "./model";
import { applyArcBandEdit, type ArcBandEdit } from "./arcBandEdits";

function setup() {
  const session = createMemorySession({
    boards: [board(["a", "b", "c", "d", "e", null], { structureMarkers: [2], structureLabels: ["Setup", "End"] })],
  });
  const pushUndo = vi.fn();
  const controller = new PlannerController({ session, pushUndo });
  const shape = () => ({ markers: controller.board()!.structureMarkers, labels: controller.board()!.structureLabels });
  return { controller, pushUndo, shape };
}

describe("the band's edits on the board", () => {
  it.each<{ name: string; edit: ArcBandEdit; changed: boolean; markers: number[]; labels: string[] }>([
    {
      name: "a node added",
      edit: (s, n) => insertNode(s, 4, n)?.shape ?? null,
      changed: true,
      markers: [2, 4],
      labels: ["Setup", "End", "New Stage"],
    },
    { name: "a node removed", edit: (s) => removeNode(s, 0), changed: true, markers: [], labels: ["Setup"] },
    { name: "a stage renamed", edit: (s) => renameStage(s, 1, "Finale"), changed: true, markers: [2], labels: ["Setup", "Finale"] },
    {
      name: "a node refused where one is",
      edit: (s, n) => insertNode(s, 2, n)?.shape ?? null,
      changed: false,
      markers: [2],
      labels: ["Setup", "End"],
    },
    { name: "a rename to the same name", edit: (s) => renameStage(s, 0, "Setup"), changed: false, markers: [2], labels: ["Setup", "End"] },
  ])("$name: one undo step for a change, none otherwise", ({ edit, changed, markers, labels }) => {
    const { controller, pushUndo, shape } = setup();
    expect(applyArcBandEdit(controller, edit)).toBe(changed);
    expect(pushUndo).toHaveBeenCalledTimes(changed ? 1 : 0);
    expect(shape()).toEqual({ markers, labels });
  });
});
