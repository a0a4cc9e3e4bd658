// Going to a scene Probe found: its board shown first when it is another,
// then the card brought into view and selected. An open Beat Writer is
// closed before another board is shown: its text reaches its own card as it
// closes, while that card's board is still the active one.

import type { PlannerController, PlannerSession } from "../controller";

// A switch that has not landed by then (the board went away meanwhile) is given up.
const SWITCH_WAIT_MS = 5000;

/** Shows board `boardId` when needed, then reveals and selects `slot` on it. */
export function goToScene(session: PlannerSession, controller: PlannerController, boardId: string, slot: number): void {
  const land = () => {
    controller.revealCard(slot);
    controller.select(slot);
  };
  if (session.getState().activeBoardId === boardId) {
    land();
    return;
  }
  let done = false;
  const finish = (arrived: boolean) => {
    if (done) return;
    done = true;
    stop();
    clearTimeout(timer);
    if (arrived) land();
  };
  const stop = session.subscribe(() => {
    if (session.getState().activeBoardId === boardId && controller.board()?.id === boardId) finish(true);
  });
  const timer = setTimeout(() => finish(false), SWITCH_WAIT_MS);
  if (controller.getUi().beatWriter === null) {
    session.switchBoard(boardId);
    return;
  }
  controller.closeBeatWriter();
  // The editor hands its text back as the page takes it away, which happens after this task.
  setTimeout(() => session.switchBoard(boardId), 0);
}
