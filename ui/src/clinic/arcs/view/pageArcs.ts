// One arcs service per page session, its lists copied once more as the page
// goes, and the arcs' part of the application: the owner of their keys,
// their part of every board edit and their undo state.

import { pageStorage } from "../../../kit/storage";
import { pageUndoSteps } from "../../../planner/history/view";
import type { ProjectSessionApi } from "../../../project/session";
import { ArcService, ArcStore, type ArcSession } from "..";

const services = new WeakMap<object, ArcService>();

/** The arcs of a session, made (and following the page) on first use. */
export function arcsOf(session: ArcSession): ArcService {
  let service = services.get(session);
  if (!service) {
    const store = new ArcStore(pageStorage());
    if (typeof window !== "undefined") window.addEventListener("pagehide", () => store.flush());
    service = new ArcService(session, store, () => pageUndoSteps().push());
    service.follow();
    services.set(session, service);
  }
  return service;
}

/** The parts of the arcs that do not draw anything. */
export const arcsRecordParts = {
  owner: (session: ProjectSessionApi) => arcsOf(session).owner(),
  slotScope: (session: ProjectSessionApi) => arcsOf(session).scopeSource(),
  undo: (session: ProjectSessionApi) => [arcsOf(session).undoOwner()],
} as const;
