// The story objects' record in the application's feature list: the owner of
// the `objects` key, their undo state, and the Object Engine on the "objects"
// tool.

import { pageUndoSteps } from "../../history/view";
import type { ProjectSessionApi } from "../../../project/session";
import { objectsOf, objectsOwner } from "..";
import { ObjectEnginePanel } from "./ObjectEnginePanel";

export const objectsFeature = {
  id: "storyObjects",
  owner: objectsOwner,
  undo: (session: ProjectSessionApi) => {
    const store = objectsOf(session);
    store.linkUndo(() => pageUndoSteps().push());
    return [store.undoOwner()];
  },
  panels: [{ id: "objects" as const, component: ObjectEnginePanel }],
} as const;
