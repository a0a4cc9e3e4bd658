// A page for the panel's tests and bench: a board in memory of `story`
// scenes, its planner controller, and `arcs` plants spread over the scenes.

import { PlannerController, createMemorySession } from "../../../../planner/controller";
import { readBoardIntoPage, type ArcItem, type Board } from "../../../../planner/model";
import type { PanelContext } from "../../../../planner/toolbar";
import { defaultSettings } from "../../../../settings";
import { pageStorage } from "../../../../kit/storage";
import { ArcService } from "../../arcService";
import { ArcStore } from "../../arcStore";

export function plantOn(i: number, slots: readonly number[], story: number): ArcItem {
  const [start, ...mids] = slots.map((s) => s % story);
  return {
    id: `pp-${1700000000000 + i}-abcdef`,
    name: `Plant ${i + 1}`,
    type: "object",
    status: "open",
    plantedAt: start,
    stackIdx: null,
    cardUid: `c${start}`,
    appearances: mids,
    stageCardUids: mids.map((m) => `c${m}`),
    payoffAt: null,
    charNames: ["Nell"],
  };
}

export function testPanelContext(
  story: number,
  arcs: number,
  pushUndo: () => void = () => {},
): { context: PanelContext; arcs: ArcService } {
  const board: Board = readBoardIntoPage({
    id: "test-board",
    name: "Test",
    slotIds: Array.from({ length: story }, () => -1),
    slotUids: Array.from({ length: story }, (_, i) => `c${i}`),
    titles: Array.from({ length: story }, (_, i) => `Scene ${i + 1}`),
  });
  const session = createMemorySession({ boards: [board] });
  const controller = new PlannerController({ session });
  const plants = Array.from({ length: arcs }, (_, i) => plantOn(i, [i * 7, i * 7 + 3, i * 7 + 11, i * 7 + 20], story));
  const service = new ArcService(session, new ArcStore(pageStorage()), pushUndo);
  service.store.update({ plantPayoffs: plants });
  return { context: { board: controller.board() ?? board, controller, session, settings: defaultSettings() }, arcs: service };
}
