// The manuscript's day label of each beat, while "Continuity on cards" is on.

import { useCallback, useMemo, useSyncExternalStore } from "react";
import { storyDaysOf, type StoryDaysSession } from "..";

export function useDayLabelOf(session: StoryDaysSession, on: boolean): ((slot: number, stack: number | null) => string | null) | undefined {
  const store = useMemo(() => storyDaysOf(session), [session]);
  const labelOf = useSyncExternalStore(
    useCallback((l: () => void) => store.subscribe(l), [store]),
    () => store.dayLabelOf(),
  );
  return on ? labelOf : undefined;
}
