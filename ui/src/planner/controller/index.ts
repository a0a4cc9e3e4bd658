// The planner's controller: every edit of the page goes through it to the session.

export {
  PlannerController,
  removeTrackLabel,
  type PlannerSession,
  type PlannerDeps,
  type PlannerUi,
  type UndoRule,
  type TransitPlacer,
} from "./PlannerController";
export { createMemorySession, type MemorySessionOptions } from "./memorySession";
export { beatRequestFor, beatNavSeq, splitViewInputs } from "./beatRequest";
export { beatNeighbours } from "./beatNeighbours";
export {
  BOARD_COMMANDS,
  boardCommandActions,
  runBoardCommand,
  type BoardCommandActions,
  type BoardCommandArgs,
  type BoardCommandId,
  type BoardCommandTarget,
  type CardSpread,
} from "./boardCommands";
