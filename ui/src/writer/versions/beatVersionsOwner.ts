// Drafts and takes of every beat in the project file: the opened file's join
// this computer's, and a save writes those of the beats on the boards.

import { isPlainObject } from "../../kit/json";
import type { Board } from "../../planner/model";
import type { ProjectKeyOwner } from "../../project/session";
import { beatVersionStore } from "./beatVersionStore";
import { draftConflictNotices } from "./draftConflictNotices";

/** What the owner reads of the open project. */
export interface BoardsSource {
  getState(): { boards: readonly Board[] };
}

/** The owner of the project key `beatVersions`, for the boards of `session`. */
export function beatVersionsOwner(session: BoardsSource): ProjectKeyOwner {
  return {
    owner: "beat versions",
    keys: ["beatVersions"],
    receive: async (_values, context) => {
      const store = beatVersionStore();
      const collaborator = isPlainObject(context.record.collaborator) ? context.record.collaborator.name : null;
      const collaboratorSource = typeof collaborator === "string" && collaborator !== "" ? `${collaborator}'s copy` : null;
      const showConflicts = draftConflictNotices.opening(context.namespace, collaboratorSource);
      showConflicts(await store.adoptOpenedFile(context.record as Record<string, unknown>, { collaboratorSource }));
      const boards = Array.isArray(context.record.planners) ? (context.record.planners as Board[]) : [];
      await store.track(boards);
    },
    read: () => ({ beatVersions: beatVersionStore().projectValue(session.getState().boards) }),
    reset: () => draftConflictNotices.reset(),
  };
}

/** Drafts and takes' part in the project file. */
export const beatVersionsFeature = { id: "beat-versions", owner: beatVersionsOwner } as const;
