// The planner page's saved views: the store of its session over the page's
// track layout, the default view selected once per namespace, a view on
// another board applied once its switch is done, the key chord, and the
// handlers the Custom Views section is drawn with.

import { useCallback, useEffect, useMemo, useRef, useSyncExternalStore } from "react";
import type { PlannerController } from "../../controller";
import type { CardHeight } from "../../model";
import type { ProjectSession } from "../../../project/session";
import { savedViewsOf } from "../pageSavedViews";
import { pageTrackLayout } from "../pageTrackLayout";
import { viewForChord } from "../model/viewChord";
import type { ViewsSnapshot } from "../savedViewsStore";
import { pageBoardSwitcher } from "../pageBoardSwitcher";
import type { CustomViewsSectionProps } from "./CustomViewsSection";

/** What the page gets: the section's props (closing the popover on apply) and the track rename that carries views along. */
export interface PageSavedViews {
  snapshot: ViewsSnapshot;
  sectionProps(onClose: () => void): CustomViewsSectionProps;
  /** A track renamed through the controller, its title changed in the active board's views too. */
  renameTrack(position: number, name: string): void;
}

/** Saved views on the planner page. */
export function usePageSavedViews(session: ProjectSession, controller: PlannerController, master: CardHeight): PageSavedViews {
  const store = useMemo(() => savedViewsOf(session), [session]);
  const masterRef = useRef(master);
  masterRef.current = master;
  const port = useMemo(() => pageTrackLayout(controller, () => masterRef.current), [controller]);
  const boards = useMemo(() => pageBoardSwitcher(session, controller), [session, controller]);
  const snapshot = useSyncExternalStore(
    useCallback((l: () => void) => store.subscribe(l), [store]),
    () => store.get(),
  );

  // After every change of the project or the layout: a waiting view lands, the change mark follows, the default shows once.
  useEffect(() => {
    const settle = () => {
      store.settle(port, boards);
      store.refresh(port);
      if (session.getState().ready) store.showDefaultOnce(port, boards);
    };
    settle();
    const offSession = session.subscribe(settle);
    const offUi = controller.subscribe(settle);
    return () => {
      offSession();
      offUi();
    };
  }, [store, port, boards, session, controller]);
  useEffect(() => store.refresh(port), [store, port, master]);

  // Alt+Shift with a digit selects that view; the press is kept only when the view exists.
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      const view = session.getState().ready ? viewForChord(e, store.get().views) : null;
      if (!view) return;
      e.preventDefault();
      e.stopPropagation();
      store.select(view.id, port, boards);
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [store, port, boards, session]);

  const activeBoard = useCallback(() => {
    const st = session.getState();
    const b = st.boards.find((x) => x.id === st.activeBoardId);
    return b ? { id: b.id, name: b.name } : null;
  }, [session]);

  const sectionProps = useCallback(
    (onClose: () => void): CustomViewsSectionProps => ({
      views: snapshot.views,
      activeId: snapshot.activeId,
      defaultViewId: snapshot.defaultViewId,
      changed: snapshot.changed,
      boards: session.getState().boards,
      activeBoardId: session.getState().activeBoardId,
      onApply: (id) => {
        store.select(id, port, boards);
        onClose();
      },
      onSave: (name) => {
        const b = activeBoard();
        if (b) store.saveCurrent(port, b, name);
      },
      onUpdate: () => store.updateActive(port),
      onDismiss: () => store.dismissChange(port),
      onToggleDefault: (id) => store.toggleDefault(id),
      onRename: (id, name) => store.rename(id, name),
      onDelete: (id) => store.remove(id),
      onMove: (id, target) => store.move(id, target),
    }),
    [snapshot, session, store, port, boards, activeBoard],
  );

  const renameTrack = useCallback(
    (position: number, name: string) => {
      const title = (b: ReturnType<PlannerController["board"]>) => {
        const t = b?.chapterTitles?.[position];
        return typeof t === "string" ? t : null;
      };
      const from = title(controller.board());
      controller.renameTrack(position, name);
      const to = title(controller.board());
      const b = activeBoard();
      if (b && from !== null && to !== null && from !== to) store.renameTrack(b, from, to);
    },
    [controller, store, activeBoard],
  );

  return { snapshot, sectionProps, renameTrack };
}
