// The day's schedule line the page hands to the Beat Writer's status line.

import { createContext, useContext, useSyncExternalStore } from "react";
import type { ScheduleTodayFeed } from "../model";

export const ScheduleTodayContext = createContext<ScheduleTodayFeed | null>(null);

const NONE: ScheduleTodayFeed = { text: () => null, subscribe: () => () => {}, snapshot: () => 0 };

/** Today's line, or null when the page gives none or today plans nothing. */
export function useScheduleToday(): string | null {
  const feed = useContext(ScheduleTodayContext) ?? NONE;
  useSyncExternalStore(feed.subscribe, feed.snapshot, feed.snapshot);
  return feed.text();
}
