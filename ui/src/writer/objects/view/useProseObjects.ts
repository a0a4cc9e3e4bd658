// The story objects the planner hands to every prose tool on the page: one
// context around the Beat Writer and the Manuscript, read and followed here.

import { createContext, useContext, useSyncExternalStore } from "react";
import type { ProseObject, ProseObjects } from "../model";

/** The page's story objects; null where the planner supplies none. */
export const ProseObjectsContext = createContext<ProseObjects | null>(null);

const NONE: readonly ProseObject[] = [];
const quiet = () => () => {};
const none = () => NONE;

/** The story objects of the page and their list now, followed as it changes. */
export function useProseObjects(): { host: ProseObjects | null; list: readonly ProseObject[] } {
  const host = useContext(ProseObjectsContext);
  const list = useSyncExternalStore(host ? host.subscribe : quiet, host ? host.list : none, host ? host.list : none);
  return { host, list };
}
