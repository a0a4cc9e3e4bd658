// One writing-record store per page session: its mirror, the session's
// changes it follows (the namespace, board-list writes, progress totals) and
// its part in the project file.

import { IS_DESKTOP } from "../../../bridge";
import { pageStorage } from "../../../kit/storage";
import type { ProjectSessionApi } from "../../../project/session";
import { progressTotals } from "./model";
import { desktopRecordMirror, storageRecordMirror } from "./recordMirror";
import { WritingRecordStore } from "./writingRecordStore";

const stores = new WeakMap<object, WritingRecordStore>();

/** What the store follows of the page's session. */
type RecordSession = Pick<ProjectSessionApi, "subscribe" | "getState" | "projectValue" | "markUnsaved">;

/** The writing record of a session, made on first use. */
export function writingRecordOf(session: RecordSession): WritingRecordStore {
  let store = stores.get(session);
  if (!store) {
    store = new WritingRecordStore({
      mirror: IS_DESKTOP ? desktopRecordMirror() : storageRecordMirror(pageStorage()),
      markUnsaved: () => session.markUnsaved(),
    });
    follow(session, store);
    stores.set(session, store);
  }
  return store;
}

function follow(session: RecordSession, store: WritingRecordStore): void {
  const look = () =>
    store.watchProgress(
      progressTotals(session.projectValue("plantPayoffs"), session.projectValue("storyQuestions"), session.projectValue("cmmState")),
    );
  let last = session.getState();
  store.lookBeforeTick(() => {
    if (store.get().tracking) look();
  });
  session.subscribe(() => {
    const now = session.getState();
    const before = last;
    last = now;
    if (!now.ready || now.loading) return;
    if (now.namespace !== before.namespace && now.projectSerial === before.projectSerial) store.setNamespace(now.namespace);
    if (!store.get().tracking) return;
    // One change for each write of the board list within the same project.
    // A project being read in is not an edit of it.
    if (now.boards !== before.boards && now.projectSerial === before.projectSerial && before.ready && !before.loading)
      store.noteDevChange();
    look();
  });
}

/** The writing record's part of the application: the owner of `writingRecord` and `trackWritingRecord`. */
export const writingRecordFeature = {
  id: "writingrecord",
  owner: (session: ProjectSessionApi) => writingRecordOf(session).owner(),
} as const;
