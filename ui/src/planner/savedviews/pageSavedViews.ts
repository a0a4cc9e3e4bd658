// One saved-views store per page session, over the page's browser storage
// and (desktop) the data folder's side files; and its part in the project file.

import { hostReadJson, hostWriteJson, IS_DESKTOP } from "../../bridge";
import { pageStorage } from "../../kit/storage";
import type { ProjectSessionApi } from "../../project/session";
import { SavedViewsStore } from "./savedViewsStore";

const stores = new WeakMap<object, SavedViewsStore>();

/** The saved views of a session, made on first use. */
export function savedViewsOf(session: object): SavedViewsStore {
  let store = stores.get(session);
  if (!store) {
    store = new SavedViewsStore(pageStorage(), IS_DESKTOP ? { read: hostReadJson, write: hostWriteJson } : null);
    stores.set(session, store);
  }
  return store;
}

/** Saved views' part of the application: the owner of the project keys `savedViews` and `defaultViewId`. */
export const savedViewsFeature = {
  id: "savedviews",
  owner: (session: ProjectSessionApi) => savedViewsOf(session).owner(),
} as const;
