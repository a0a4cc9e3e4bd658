// The Line Editing flags left on a board's card, as the Schedule's revision
// estimate asks for them: the card found by its uid and read as the Beat
// Writer opens it (its track's style, its research mode, the cast, the
// writer's Line Editing settings and the project's line sheet).

import { slotStyle, type Board } from "../../planner/model";
import { resolveStyle } from "../../writer/model";
import { cardLineFlags, lineBeatKey, type CardLineInputs, type CardProse } from "../../writer/lineedit";

/** Where a card sits on its board and its prose, or null when no card has the uid. */
export function cardProseOf(board: Board, uid: string): CardProse | null {
  const own = (board.slotUids ?? []).indexOf(uid);
  let slot = own;
  let stack = -1;
  if (own < 0) {
    slot = (board.stackUids ?? []).findIndex((list) => Array.isArray(list) && list.includes(uid));
    if (slot < 0) return null;
    stack = board.stackUids![slot]!.indexOf(uid);
  }
  const field = (slotField: string, stackField: string): unknown => {
    if (stack < 0) return (board[slotField] as unknown[] | undefined)?.[slot];
    const inner = (board[stackField] as unknown[] | undefined)?.[slot];
    return Array.isArray(inner) ? inner[stack] : undefined;
  };
  const research = field("slotModes", "stackModes") === "research";
  const note = field("notes", "stackNotes");
  return {
    beatKey: lineBeatKey(uid, slot, stack),
    note: typeof note === "string" ? note : null,
    style: resolveStyle(slotStyle(board, slot), null, research ? "research" : "writing"),
    research,
  };
}

/**
 * A counter over the boards for each plan built: the inputs are read on its
 * first ask and shared by the rest; counts are kept per card across plans.
 */
export function planLineFlags(inputs: () => CardLineInputs): () => (board: Board, uid: string) => number | null {
  const counter = cardLineFlags();
  return () => {
    let read: CardLineInputs | null = null;
    return (board, uid) => {
      const card = cardProseOf(board, uid);
      return card ? counter.count(card, (read ??= inputs())) : null;
    };
  };
}
