// The board commands the menu (with its accelerators) and the toolbar share:
// one table from a command's id to what it does and when it can run, so the
// same command does the same thing wherever it is chosen. The card height
// and Glance are the page's, so a command reaches them through its target.

import type { CardHeight } from "../model/cardData";
import type { PlannerUi } from "./PlannerCore";
import type { PlannerController } from "./PlannerController";

export type CardSpread = "fanned" | "stacked";

/** What a board command acts on: the page's controller and the card view the page keeps. */
export interface BoardCommandTarget {
  controller: PlannerController;
  /** Changes the board's card height from the one showing. */
  setHeight(next: (height: CardHeight) => CardHeight): void;
  /** Turns Glance on or off. */
  setGlance(on: boolean): void;
  /** Whether the Chapters view shows, where fanning lays out chapters rather than stacks. */
  chaptersView?(): boolean;
}

/** The argument each board command takes; `undefined` for none. */
export interface BoardCommandArgs {
  addTrack: undefined;
  addBeatBefore: undefined;
  addBeatAfter: undefined;
  addBeatToStack: undefined;
  clearTrack: undefined;
  clearAll: undefined;
  setCardView: { height: CardHeight; spread: CardSpread };
  cycleHeight: undefined;
  heightUp: undefined;
  heightDown: undefined;
  setFan: CardSpread;
}

export type BoardCommandId = keyof BoardCommandArgs;

/** One board command: what it does, and whether it can run on the page state (always, without `enabled`). */
export interface BoardCommand<A> {
  run(target: BoardCommandTarget, arg: A): void;
  enabled?(ui: PlannerUi): boolean;
}

/** Every board command as a function of its argument, as the menu's answers take them. */
export type BoardCommandActions = { [K in BoardCommandId]: (arg: BoardCommandArgs[K]) => void };

/** The card height that the card-view button and the cycle command move to. */
export function nextHeight(height: CardHeight): CardHeight {
  return height === "full" ? "mini" : height === "mini" ? "compact" : "full";
}

/** One step taller; the tallest stays. */
export function tallerHeight(height: CardHeight): CardHeight {
  return height === "compact" ? "mini" : "full";
}

/** One step shorter; the shortest stays. */
export function shorterHeight(height: CardHeight): CardHeight {
  return height === "full" ? "mini" : "compact";
}

/** The board commands. */
export const BOARD_COMMANDS: { readonly [K in BoardCommandId]: BoardCommand<BoardCommandArgs[K]> } = {
  addTrack: { run: ({ controller }) => controller.addTrack() },
  addBeatBefore: { run: ({ controller }) => controller.addBeatBefore() },
  addBeatAfter: { run: ({ controller }) => controller.addBeatAfter() },
  addBeatToStack: { run: ({ controller }) => controller.addBeatToStack(), enabled: (ui) => ui.currentSlot !== null },
  clearTrack: { run: ({ controller }) => controller.requestClearTrack() },
  clearAll: { run: ({ controller }) => controller.requestStartFresh() },
  setCardView: {
    // A chosen card view is the whole board's: tracks drop their own heights.
    run: ({ controller, setHeight, setGlance, chaptersView }, { height, spread }) => {
      setHeight(() => height);
      // Only a board with heights of its own is written, so choosing a view leaves an unchanged project unchanged.
      if (Object.keys(controller.board()?.trackHeights ?? {}).length > 0) controller.editBoard((b) => ({ ...b, trackHeights: {} }));
      controller.setFan(spread, chaptersView?.() ?? false);
      setGlance(false);
    },
  },
  cycleHeight: { run: ({ setHeight }) => setHeight(nextHeight) },
  heightUp: { run: ({ setHeight }) => setHeight(tallerHeight) },
  heightDown: { run: ({ setHeight }) => setHeight(shorterHeight) },
  setFan: {
    run: ({ controller, setGlance, chaptersView }, spread) => {
      controller.setFan(spread, chaptersView?.() ?? false);
      setGlance(false);
    },
  },
};

/** Runs a board command when it can run on the target's page state; true when it ran. */
export function runBoardCommand<K extends BoardCommandId>(target: BoardCommandTarget, id: K, arg: BoardCommandArgs[K]): boolean {
  const command = BOARD_COMMANDS[id] as BoardCommand<BoardCommandArgs[K]>;
  if (command.enabled && !command.enabled(target.controller.getUi())) return false;
  command.run(target, arg);
  return true;
}

/** Every board command bound to one target, in the shape the menu's answers take. */
export function boardCommandActions(target: BoardCommandTarget): BoardCommandActions {
  const bind =
    <K extends BoardCommandId>(id: K) =>
    (arg: BoardCommandArgs[K]) =>
      void runBoardCommand(target, id, arg);
  const ids = Object.keys(BOARD_COMMANDS) as BoardCommandId[];
  return Object.fromEntries(ids.map((id) => [id, bind(id)])) as BoardCommandActions;
}
