// One objects store per page session, and the objects' record in the
// application's feature list (its owner; the view adds the panel).

import type { ProjectSessionApi } from "../../project/session";
import { ObjectsStore, type ObjectsSession } from "./objectsStore";

const stores = new WeakMap<object, ObjectsStore>();

/** The story objects of a session, made on first use. */
export function objectsOf(session: ObjectsSession): ObjectsStore {
  let store = stores.get(session);
  if (!store) {
    store = new ObjectsStore(session);
    stores.set(session, store);
  }
  return store;
}

export const objectsOwner = (session: ProjectSessionApi) => objectsOf(session).owner();
