// The Welcome flag of the planner page: true while no project is shown. Every
// launch begins at the Welcome screen because the session restores nothing
// by itself: a project shows only once it was opened, created or restored in
// this page load. Coming back to the planner from a library page shows that
// project again unless it was closed. After that the flag follows the
// session: a project that is opened, created or restored hides the screen,
// and a close shows it.

/** What the flag follows of the open project. */
export interface WelcomeFacts {
  ready: boolean;
  loading: boolean;
  namespace: string;
  currentPath: string | null;
}

/** What the planner finds when it mounts. */
export interface WelcomeMount {
  /** The project-closed mark is set (Close Project was the last word). */
  projectClosed: boolean;
  /** A project is held by the session. */
  projectReady: boolean;
}

/** Whether the Welcome screen shows when the planner mounts. */
export function welcomeAtMount(mount: WelcomeMount): boolean {
  return mount.projectClosed || !mount.projectReady;
}

/** The flag after the session changed from `before` to `after`. */
export function welcomeAfter(shown: boolean, before: WelcomeFacts, after: WelcomeFacts): boolean {
  if (!after.ready) return before.ready ? true : shown;
  const anotherProject =
    !before.ready || before.namespace !== after.namespace || before.currentPath !== after.currentPath || (before.loading && !after.loading);
  return anotherProject ? false : shown;
}
