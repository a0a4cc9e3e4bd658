// The open project's writing record read for "How you work": its sessions,
// typing and development time of the last 56 days.

import { entriesOf, summariseWritingRecord } from "../../../clinic/reports/record";
import { workInsights, type WorkInsights } from "../model/workInsights";

/** The days of record the findings read. */
const WINDOW_DAYS = 56;

/** The findings of a record (null for a project that keeps none) as of `now`. */
export function recordInsights(record: unknown, now: number): WorkInsights {
  const cutoff = now - WINDOW_DAYS * 86_400_000;
  const recent =
    record && typeof record === "object"
      ? { ...(record as object), entries: entriesOf(record).filter((e) => typeof e.ts === "number" && e.ts >= cutoff) }
      : null;
  const s = summariseWritingRecord(recent);
  return workInsights({
    recordOn: record !== null && record !== undefined,
    sessions: s.sessions.filter((r) => r.start >= cutoff).map((r) => ({ start: r.start, activeSec: r.activeSec, net: r.net })),
    inserts: s.inserts,
    deletes: s.deletes,
    devSec: s.activeDevSec,
    writeSec: s.activeWriteSec,
    hourOf: (ms) => new Date(ms).getHours(),
  });
}
