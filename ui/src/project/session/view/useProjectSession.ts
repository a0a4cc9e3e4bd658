// The session's state as React state.

import { useSyncExternalStore } from "react";
import type { ProjectSessionControls, SessionState } from "../contract";

/** The session's current state; the component renders again on every change. */
export function useProjectSession(session: ProjectSessionControls): SessionState {
  return useSyncExternalStore(
    (listener) => session.subscribe(listener),
    () => session.getState(),
    () => session.getState(),
  );
}
