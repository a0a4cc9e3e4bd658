// One zone store per page session, made on first use.

import { ZoneStore, type ZoneSession } from "./zoneStore";

const stores = new WeakMap<object, ZoneStore>();

/** The date zones of a session. */
export function zonesOf(session: ZoneSession): ZoneStore {
  let store = stores.get(session);
  if (!store) {
    store = new ZoneStore(session);
    stores.set(session, store);
  }
  return store;
}
