// The track layout of the page's active board as saved views see it: own
// heights are the board's `trackHeights`, hidden tracks the controller's
// collapsed tracks; the master height is the page's.

import type { PlannerController } from "../controller";
import { tracksOf, type CardHeight } from "../model";
import { isCardHeight, MAIN_TRACK } from "./model/savedView";
import type { BoardLayout, TrackLayout, TrackLayoutPort } from "./model/trackLayout";

/** The port over a controller and the page's master height. */
export function pageTrackLayout(controller: PlannerController, master: () => CardHeight): TrackLayoutPort {
  return {
    read(): BoardLayout | null {
      const board = controller.board();
      if (!board) return null;
      const collapsed = new Set(controller.getUi().collapsedTracks);
      const heights = board.trackHeights ?? {};
      const tracks = tracksOf(board).map((t) => {
        const own: unknown = heights[String(t.heightKey)];
        return {
          key: t.heightKey,
          title: t.title ?? MAIN_TRACK,
          height: isCardHeight(own) ? own : null,
          hidden: collapsed.has(t.heightKey),
        };
      });
      return { tracks, master: master() };
    },
    write(tracks: readonly TrackLayout[]): void {
      controller.apply((scope) => {
        const heights: Record<string, unknown> = { ...(scope.board.trackHeights ?? {}) };
        const keys = new Set(tracks.map((t) => t.key));
        for (const t of tracks) {
          if (t.height === null) delete heights[String(t.key)];
          else heights[String(t.key)] = t.height;
        }
        const collapsed = [
          ...(scope.collapsedTracks ?? []).filter((k) => !keys.has(k)),
          ...tracks.filter((t) => t.hidden).map((t) => t.key),
        ];
        return {
          ...scope,
          board: { ...scope.board, trackHeights: heights as typeof scope.board.trackHeights },
          collapsedTracks: collapsed,
        };
      }, "none");
    },
  };
}
