// One locations store per page session: the owner of the locations' project
// keys, and the add that the menu's quick add and the cards send through it.

import { hostReadJson, hostWriteJson, IS_DESKTOP } from "../../bridge";
import { pageStorage } from "../../kit/storage";
import type { ProjectSessionApi } from "../../project/session";
import { LocationStore } from "./locationStore";

const stores = new WeakMap<object, LocationStore>();

/** The locations of a session, made on first use. */
export function locationsOf(session: object): LocationStore {
  let store = stores.get(session);
  if (!store) {
    store = new LocationStore({
      storage: pageStorage(),
      desktop: IS_DESKTOP,
      writeSideFile: (name, value) => void hostWriteJson(name, value),
      readSideFile: (name) => hostReadJson(name),
      setTimer: (fn, ms) => setTimeout(fn, ms),
      clearTimer: (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
    });
    const s = store;
    if (typeof window !== "undefined") window.addEventListener("pagehide", () => s.flush());
    stores.set(session, store);
  }
  return store;
}

/** The locations' part in the project file. */
export const locationsFeature = {
  id: "locations",
  owner: (session: ProjectSessionApi) => locationsOf(session).owner(),
  undo: (session: ProjectSessionApi) => [locationsOf(session).undoOwner()],
} as const;
