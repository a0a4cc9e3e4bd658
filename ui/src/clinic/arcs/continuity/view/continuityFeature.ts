// Continuity's record in the application's feature list: the owner of the
// story days and their undo state, the panel on the "continuity" tool and the
// View menu's Continuity.

import { pageUndoSteps } from "../../../../planner/history/view";
import type { ProjectSessionApi } from "../../../../project/session";
import { storyDaysOf } from "../../storydays";
import { requestContinuity } from "..";
import { PageContinuityPanel } from "./PageContinuityPanel";

export const continuityFeature = {
  id: "continuity",
  owner: (session: ProjectSessionApi) => storyDaysOf(session).owner(),
  undo: (session: ProjectSessionApi) => {
    const days = storyDaysOf(session);
    days.linkUndo(() => pageUndoSteps().push());
    return [days.undoOwner()];
  },
  panels: [{ id: "continuity" as const, component: PageContinuityPanel }],
  menu: { continuity: () => requestContinuity({ kind: "toggle" }) },
} as const;
