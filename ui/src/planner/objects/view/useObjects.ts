// The objects store of the page's session and its snapshot, kept current.

import { useMemo, useSyncExternalStore } from "react";
import { objectsOf, type ObjectsSession, type ObjectsSnapshot, type ObjectsStore } from "..";

export function useObjects(session: ObjectsSession): { store: ObjectsStore; snapshot: ObjectsSnapshot } {
  const store = useMemo(() => objectsOf(session), [session]);
  const snapshot = useSyncExternalStore(store.subscribe, store.get, store.get);
  return { store, snapshot };
}
