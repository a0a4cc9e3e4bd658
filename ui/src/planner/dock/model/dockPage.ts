// What asks the Card Dock to open from outside it (the menu, the starter
// bar's Favourites, a card's dock button), and the project's transit store
// per session.

import { updateSettings } from "../../../settings";
import { TransitStore, type TransitSession } from "./transitStore";

/** The dock's tabs. */
export type DockTab = "in-track" | "favourites" | "transit";

type TabListener = (tab: DockTab) => void;
const tabListeners = new Set<TabListener>();

/** Pins the dock and shows a tab (the dock on the page follows). */
export function openCardDock(tab?: DockTab): void {
  updateSettings((s) => (s.appearance.shelfPinned ? s : { ...s, appearance: { ...s.appearance, shelfPinned: true } }));
  if (tab) for (const fn of [...tabListeners]) fn(tab);
}

/** View ▸ Card Dock: pins the dock, or puts it away when pinned. */
export function toggleCardDock(): void {
  updateSettings((s) => ({ ...s, appearance: { ...s.appearance, shelfPinned: !s.appearance.shelfPinned } }));
}

/** Calls `fn` when something asks for a tab; returns the unsubscribe function. */
export function onDockTabRequest(fn: TabListener): () => void {
  tabListeners.add(fn);
  return () => tabListeners.delete(fn);
}

const stores = new WeakMap<object, TransitStore>();

/** The Card Dock entries of a session, made on first use. */
export function transitOf(session: TransitSession & object): TransitStore {
  let store = stores.get(session);
  if (!store) {
    store = new TransitStore(session);
    stores.set(session, store);
  }
  return store;
}
