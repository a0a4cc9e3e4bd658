// One objects store per page session, handed to the board's filters as it
// changes, and the owner of the `objects` key for the feature record.

import type { ProjectSessionApi } from "../../project/session";
import { provideFilterInputs } from "../filters";
import { ObjectsStore, type ObjectsSession } from "./objectsStore";

const stores = new WeakMap<object, ObjectsStore>();

/** The story objects of a session, made on first use. */
export function objectsOf(session: ObjectsSession): ObjectsStore {
  let store = stores.get(session);
  if (!store) {
    const made = new ObjectsStore(session);
    // The board's spotlight on an object reads the cards it stands on.
    made.subscribe(() => provideFilterInputs({ storyObjects: made.objects() }));
    stores.set(session, made);
    store = made;
  }
  return store;
}

export const objectsOwner = (session: ProjectSessionApi) => objectsOf(session).owner();
