// The application's start address sends the writer straight on to the
// planner. A window of the desktop build starts at "/index.html", the file
// the shell serves for "/", so both are the start.

const START_PATHS: readonly string[] = ["/", "/index.html"];

/** Replaces the start address with "/planner" (keeping the query), so Back never returns to it; true when it did. */
export function leaveStartRoute(history: Pick<History, "replaceState">, location: Pick<Location, "pathname" | "search">): boolean {
  if (!START_PATHS.includes(location.pathname)) return false;
  history.replaceState(null, "", `/planner${location.search}`);
  return true;
}
