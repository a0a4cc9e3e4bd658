// "COLLAB: NAME" beside the file name while the open project is a
// collaboration copy; nothing otherwise.

import { useSyncExternalStore } from "react";
import type { PanelContext } from "../../../planner/toolbar";
import type { ProjectSessionState, SessionState } from "../../session";
import { collabTag } from "../model";

function collaboratorOf(state: ProjectSessionState): string | null {
  return "collaboratorName" in state ? (state as SessionState).collaboratorName : null;
}

/** The tag at the end of the planner's toolbar. */
export function CollabTag({ session }: PanelContext) {
  const name = useSyncExternalStore(
    (l) => session.subscribe(l),
    () => collaboratorOf(session.getState()),
    () => collaboratorOf(session.getState()),
  );
  const file = useSyncExternalStore(
    (l) => session.subscribe(l),
    () => session.getState().displayName,
    () => session.getState().displayName,
  );
  if (name === null) return null;
  return (
    <span className="qm-collab-file" title={file ?? undefined}>
      {file ? <span className="qm-collab-file-name">{file}</span> : null}
      <span className="qm-collab-tag">{collabTag(name)}</span>
    </span>
  );
}
