// The number of continuity warnings on the open project, for the toolbar's
// badge on the Continuity tool.

import { useCallback, useMemo, useSyncExternalStore } from "react";
import { continuityOf, type ContinuitySession } from "..";
import type { CharacterSession } from "../../../../characters";
import type { StoryDaysSession } from "../../storydays";

export function useContinuityWarnings(session: ContinuitySession & StoryDaysSession & CharacterSession): number {
  const service = useMemo(() => continuityOf(session), [session]);
  return useSyncExternalStore(
    useCallback((l: () => void) => service.subscribe(l), [service]),
    () => service.warningCount(),
  );
}
