// A store's value followed by a screen: the value drawn again whenever the store tells of a change.

import { useSyncExternalStore } from "react";

export function useExternal<T>(subscribe: (l: () => void) => () => void, get: () => T): T {
  return useSyncExternalStore(subscribe, get);
}
