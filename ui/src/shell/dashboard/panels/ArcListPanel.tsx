// The Story Questions, Plants & Payoffs and Story Knowledge panels of the
// Dashboard: the planner's own side panels, drawn from the mirror of the
// arcs and boards, their edits sent back as whole lists. Opening a scene
// does nothing here; a new scene for a step is made by the planner.

import { useEffect, useLayoutEffect, useMemo } from "react";
import type { ArcKind } from "../../../clinic/arcs";
import { ArcSideView, ArcTypePills, type ArcSideHost } from "../../../clinic/arcs/view";
import type { Board } from "../../../planner/model";
import type { DashboardFormProps } from "./formTypes";

const NO_BOARDS: readonly Board[] = [];
import { MirrorArcService } from "./mirrorArcs";
import { PanelWaiting } from "./PanelWaiting";

export function ArcListPanel({ link, onClose, kind }: DashboardFormProps & { kind: ArcKind }) {
  const { state, send } = link;
  const feed = link.feeds.boards;
  const boards = useMemo(() => (feed?.boards ?? NO_BOARDS) as Board[], [feed]);
  const board = feed ? (boards.find((b) => b.id === feed.activeBoardId) ?? null) : null;
  const service = useMemo(() => {
    const s = new MirrorArcService(send);
    s.sync(state, boards, feed?.activeBoardId ?? "");
    return s;
    // One mirror for the panel's life; later lists arrive through `sync` below.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [send]);
  useLayoutEffect(() => service.sync(state, boards, feed?.activeBoardId ?? ""), [service, state, boards, feed]);
  useEffect(() => () => service.flush(), [service]);
  const host = useMemo<ArcSideHost | null>(
    () =>
      board
        ? {
            board,
            cast: state.allChars,
            colors: state.charColors,
            openCard: () => {},
            newScene: (k, id, role) => {
              service.flush();
              send({ type: "arc-new-scene", kind: k, id, role });
            },
          }
        : null,
    [board, state.allChars, state.charColors, service, send],
  );
  if (!host) {
    return <PanelWaiting label="Arcs" text="Reading the story’s boards…" />;
  }
  return <ArcSideView kind={kind} host={host} service={service} TypePills={ArcTypePills} onClose={onClose} />;
}
