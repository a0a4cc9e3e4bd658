// The arcs as a component reads them: drawn again whenever they change.

import { useCallback, useSyncExternalStore } from "react";
import type { ArcRecords } from "../../arcStore";
import type { ArcService } from "../../arcService";

export function useArcRecords(service: ArcService): ArcRecords {
  const subscribe = useCallback((l: () => void) => service.subscribe(l), [service]);
  return useSyncExternalStore(subscribe, () => service.records());
}
