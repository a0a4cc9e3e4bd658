// One story-days store per page session, following the session from its
// first use.

import { StoryDaysStore, type StoryDaysSession } from "./storyDaysStore";

const stores = new WeakMap<object, StoryDaysStore>();

/** The story days of a session: `inferred()`, `dayOf(uid)`, `subscribe` and the writer's entries. */
export function storyDaysOf(session: StoryDaysSession): StoryDaysStore {
  let store = stores.get(session);
  if (!store) {
    store = new StoryDaysStore(session);
    store.follow();
    stores.set(session, store);
  }
  return store;
}
