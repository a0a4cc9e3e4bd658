// The Objects panel of the Dashboard: the planner's own Object Engine drawn
// from the mirror of the objects and boards. Its edits go back as the whole
// list; new scenes, the mention scan and the Objects window are the
// planner's to carry out, the last two in the main window.

import { useEffect, useLayoutEffect, useMemo, useSyncExternalStore } from "react";
import type { Board } from "../../../planner/model";
import { ObjectEngineView, type ObjectsHost } from "../../../planner/objects/view";
import type { DashboardFormProps } from "./formTypes";

const NO_BOARDS: readonly Board[] = [];
import { MirrorObjects } from "./mirrorObjects";
import { PanelWaiting } from "./PanelWaiting";

export function ObjectsPanel({ link, onClose }: DashboardFormProps) {
  const { send, newObjectScene } = link;
  const objects = link.feeds.objects;
  const feed = link.feeds.boards;
  const mirror = useMemo(() => new MirrorObjects(send), [send]);
  useLayoutEffect(() => {
    if (objects) mirror.sync(objects.objects);
  }, [mirror, objects]);
  useEffect(() => () => mirror.flush(), [mirror]);
  const snapshot = useSyncExternalStore(mirror.store.subscribe, mirror.store.get, mirror.store.get);
  const boards = useMemo(() => (feed?.boards ?? NO_BOARDS) as Board[], [feed]);
  const board = feed ? (boards.find((b) => b.id === feed.activeBoardId) ?? null) : null;
  const host = useMemo<ObjectsHost | null>(
    () =>
      board
        ? {
            store: mirror.store,
            board,
            boards,
            newScene: (input, linkScene) => {
              mirror.flush();
              void newObjectScene({ ...input, date: input.date ?? null }).then((uid) => uid && linkScene(uid));
            },
            scan: () => {
              mirror.flush();
              send({ type: "ob-scan" });
              return null;
            },
            openLibrary: () => {
              mirror.flush();
              send({ type: "ob-library" });
            },
          }
        : null,
    [board, boards, mirror, newObjectScene, send],
  );
  if (!objects || !host) {
    return <PanelWaiting label="Objects" text="Reading the story’s objects…" />;
  }
  return <ObjectEngineView host={host} snapshot={snapshot} onClose={onClose} />;
}
