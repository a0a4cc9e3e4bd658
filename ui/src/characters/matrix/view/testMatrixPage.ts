// A page for the window's tests and bench: a board in memory whose scenes
// name the cast, its controller, and the characters' records received as an
// opened project's would be.

import { PlannerController, createMemorySession } from "../../../planner/controller";
import { readBoardIntoPage, type Board } from "../../../planner/model";
import type { PanelContext } from "../../../planner/toolbar";
import { defaultSettings } from "../../../settings";
import { charactersOf } from "../../pageCharacters";
import type { CharacterService } from "../../characterService";
import type { CharacterKey } from "../../model";

export interface TestMatrixPage {
  context: PanelContext;
  characters: CharacterService;
  /** The context with the board as the controller holds it now (the page draws the window again after each edit). */
  current(): PanelContext;
}

/** A page whose scenes each name the characters of one entry of `scenes`. */
export function testMatrixPage(scenes: readonly (readonly string[])[], records: Partial<Record<CharacterKey, unknown>>): TestMatrixPage {
  const board: Board = readBoardIntoPage({
    id: "test-board",
    name: "Test",
    slotIds: scenes.map(() => -1),
    slotUids: scenes.map((_, i) => `c${i}`),
    titles: scenes.map((_, i) => `Scene ${i + 1}`),
    sceneChars: scenes.map((names) => [...names]),
  });
  const session = createMemorySession({ boards: [board] });
  const controller = new PlannerController({ session });
  const characters = charactersOf(session);
  characters.store.receive(records, "test");
  const context: PanelContext = { board: controller.board() ?? board, controller, session, settings: defaultSettings() };
  return { context, characters, current: () => ({ ...context, board: controller.board() ?? board }) };
}
