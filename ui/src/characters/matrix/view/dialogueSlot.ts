// The Dialogue view's body comes from the dialogue reading, which this
// window may not draw itself: the application puts it here through this
// context, and the window shows it only while the view is open.

import { createContext, type ComponentType } from "react";
import type { Board } from "../../../planner/model";

/** Changes to the cast the dialogue body may offer. */
export interface MatrixDialogueActions {
  /** Adds another name to a character's "Also Called" unless it is already there. */
  assignAlias(name: string, alias: string): void;
  addCharacter(name: string): void;
  /** Sets the POV character of each slot given, as one undo step. */
  setPovs(povs: Readonly<Record<number, string>>): void;
}

export interface MatrixDialogueProps {
  board: Board;
  /** Every character of the project. */
  cast: readonly string[];
  bios: Readonly<Record<string, unknown>>;
  colours: Readonly<Record<string, string>>;
  actions: MatrixDialogueActions;
  /** Goes to a slot on the board; with a passage, opens its card in the writer at those words. */
  onScene(slot: number, at?: { stack: number | null; find: string }): void;
  /** What the body keeps while the window stays open (the narrator question answered). */
  memory: Readonly<Record<string, unknown>>;
  remember(key: string, value: unknown): void;
}

/** The body of the Dialogue view, or null where the application gives none. */
export const MatrixDialogueSlot = createContext<ComponentType<MatrixDialogueProps> | null>(null);
