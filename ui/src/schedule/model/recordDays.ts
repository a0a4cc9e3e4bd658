// The Writing Record's sessions as the Schedule reads them: active time by day.

import { dayOf } from "./days";

/** Active seconds summed by the local day each session started. */
export function activeSecondsByDay(sessions: readonly { start: number; activeSec: number }[]): Record<string, number> {
  const out: Record<string, number> = {};
  for (const s of sessions) {
    if (!Number.isFinite(s.start) || !(s.activeSec > 0)) continue;
    const day = dayOf(new Date(s.start));
    out[day] = (out[day] ?? 0) + s.activeSec;
  }
  return out;
}
