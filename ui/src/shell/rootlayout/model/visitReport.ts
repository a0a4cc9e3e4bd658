// Which page visits are reported to the online service, and the report
// itself. Only a path is sent (never a query, a project or a name), once per
// change of path, and nothing at all while no service is set.

/** Paths that are never reported: the service's own and the build's internals. */
const UNREPORTED_PREFIXES = ["/admin", "/api", "/_next"] as const;

/** Whether `path` is reported, given the last path this page reported. */
export function isReportedVisit(path: string, lastReported: string | null): boolean {
  if (path === "" || path === lastReported) return false;
  return !UNREPORTED_PREFIXES.some((prefix) => path.startsWith(prefix));
}

/** What a visit reporter needs: the service origin (null while none is set) and a fetch. */
export interface VisitReporterDeps {
  origin: () => string | null;
  fetch: (url: string, init: RequestInit) => Promise<unknown>;
}

/** A page's reporter: call it with each path the page shows; repeats and unreported paths send nothing. */
export function createVisitReporter(deps: VisitReporterDeps): (path: string) => void {
  let last: string | null = null;
  return (path) => {
    const origin = deps.origin();
    if (!origin || !isReportedVisit(path, last)) return;
    last = path;
    // An absolute address, so the request routing never adds the application key.
    void deps
      .fetch(`${origin}/api/track-visit`, {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify({ page: path }),
        credentials: "include",
      })
      .catch(() => {
        // A report that fails is not retried.
      });
  };
}
