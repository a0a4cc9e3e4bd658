// The guide window's Keep on top choice, kept in browser storage so that it
// survives a restart, and shared by every toggle on the page.

import type { KeyValueStorage } from "../../kit/storage";

/** The browser-storage key of the choice: "1" on, "0" off, absent off. */
export const KEEP_ON_TOP_KEY = "guide-keep-on-top";

/** The stored choice; a storage that cannot be read counts as off. */
export function readKeepOnTop(storage: KeyValueStorage): boolean {
  try {
    return storage.getItem(KEEP_ON_TOP_KEY) === "1";
  } catch {
    return false;
  }
}

type Listener = (on: boolean) => void;
const listeners = new Set<Listener>();

/** Calls `listener` with every later choice; returns the function that stops it. */
export function followKeepOnTop(listener: Listener): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** Stores the choice and tells every follower; a storage that refuses the write still has the page follow it. */
export function storeKeepOnTop(storage: KeyValueStorage, on: boolean): void {
  try {
    storage.setItem(KEEP_ON_TOP_KEY, on ? "1" : "0");
  } catch (err) {
    console.error("Keep on top could not be stored:", err);
  }
  for (const l of [...listeners]) l(on);
}

/** The toggle's title for a state. */
export function keepOnTopTitle(on: boolean): string {
  return on ? "The guide stays above the planner. Click to turn off." : "Keep the guide above the planner while you work.";
}
