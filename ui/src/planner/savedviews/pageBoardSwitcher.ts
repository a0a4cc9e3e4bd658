// The page's boards as a view's selection switches between them. The session
// names the new board active before the page holds it, so a switch counts as
// running until the page's board is the active one.

import type { Board } from "../model";
import type { ProjectSession } from "../../project/session";
import type { BoardSwitcher } from "./savedViewsStore";

export function pageBoardSwitcher(
  session: Pick<ProjectSession, "getState" | "switchBoard">,
  page: { board(): Board | null },
): BoardSwitcher {
  return {
    boards: () => session.getState().boards,
    activeBoardId: () => session.getState().activeBoardId,
    busy: () => {
      const state = session.getState();
      return (state as { loading?: boolean }).loading === true || page.board()?.id !== state.activeBoardId;
    },
    switchBoard: (id) => session.switchBoard(id),
  };
}
