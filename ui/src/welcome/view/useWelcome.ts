// The Welcome flag as state of the planner page.

import { useCallback, useEffect, useRef, useState } from "react";
import { readPageItem } from "../../kit/storage";
import { PROJECT_CLOSED_KEY, type ProjectSession } from "../../project/session";
import { welcomeAfter, welcomeAtMount, type WelcomeFacts } from "../model";

/** The flag and the way to leave the Welcome screen for the project the session holds. */
export interface WelcomeFlag {
  /** True while the Welcome screen shows in place of the board. */
  shown: boolean;
  /** Shows the session's project (a caller that opened one by a road the session does not announce). */
  leave(): void;
}

function factsOf(session: ProjectSession): WelcomeFacts {
  // The full session also says while it reads a file in; a session without loads never does.
  const s = session.getState() as ReturnType<ProjectSession["getState"]> & { loading?: boolean };
  return { ready: s.ready, loading: s.loading === true, namespace: s.namespace, currentPath: s.currentPath };
}

/** The planner page's Welcome flag over its session; a page with no project always shows the Welcome screen. */
export function useWelcome(session: ProjectSession): WelcomeFlag {
  const facts = useRef<WelcomeFacts | null>(null);
  const [flag, setFlag] = useState(() => {
    facts.current = factsOf(session);
    return welcomeAtMount({
      projectClosed: readPageItem(PROJECT_CLOSED_KEY) === "1",
      projectReady: facts.current.ready,
    });
  });

  useEffect(() => {
    const follow = () => {
      const next = factsOf(session);
      const before = facts.current ?? next;
      facts.current = next;
      setFlag((shown) => welcomeAfter(shown, before, next));
    };
    follow();
    return session.subscribe(follow);
  }, [session]);

  const leave = useCallback(() => setFlag(false), []);
  const ready = session.getState().ready;
  return { shown: flag || !ready, leave };
}
