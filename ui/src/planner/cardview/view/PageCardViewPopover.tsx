// The card-view popover bound to the page: the layout read from the board and
// the controller's collapsed tracks, and every change sent back through them.

import { useMemo, type ReactNode } from "react";
import type { Board, CardHeight } from "../../model";
import type { BoardCommandTarget } from "../../controller";
import { applyTrackLayout, chooseMasterView } from "../model/applyTrackLayout";
import { layoutRows, type TrackLayout } from "../model/trackLayout";
import { moveTrack } from "../../trackspopover";
import { CardViewPopover } from "./CardViewPopover";

/** Props of `PageCardViewPopover`. */
export interface PageCardViewPopoverProps {
  target: BoardCommandTarget;
  board: Board;
  master: CardHeight;
  collapsed: readonly number[];
  fanned: boolean;
  anchor: HTMLElement | null;
  customViews?: ReactNode;
  onClose(): void;
}

/** The popover over the page's board and card view. */
export function PageCardViewPopover({ target, board, master, collapsed, fanned, anchor, customViews, onClose }: PageCardViewPopoverProps) {
  const layout: TrackLayout = useMemo(() => ({ heights: board.trackHeights ?? {}, hidden: collapsed }), [board.trackHeights, collapsed]);
  const rows = useMemo(() => layoutRows(board, layout), [board, layout]);
  return (
    <CardViewPopover
      rows={rows}
      layout={layout}
      master={master}
      fanned={fanned}
      anchor={anchor}
      onChooseLook={(h, s) => chooseMasterView(target, h, s)}
      onLayout={(next) => applyTrackLayout(target.controller, next)}
      onMoveTrack={(from, to) => target.controller.apply((scope) => moveTrack(scope, from, to))}
      customViews={customViews}
      onClose={onClose}
    />
  );
}
