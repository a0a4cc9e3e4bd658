// The Chapters view's banner: an arc has just started to read out of order.
// It follows the arcs as they are read again, goes when its arc is in order
// again, and forgets everything on another board or outside the view.

import { useEffect, useState } from "react";
import { bannerText, NO_WATCH, watchOutOfOrder, type BannerWatch, type OutOfOrderArc } from "../model";

export interface OutOfOrderBannerProps {
  boardId: string;
  chaptersView: boolean;
  arcs: readonly OutOfOrderArc[];
  onShow(arc: OutOfOrderArc): void;
}

export function OutOfOrderBanner({ boardId, chaptersView, arcs, onShow }: OutOfOrderBannerProps) {
  const [watch, setWatch] = useState<BannerWatch>(NO_WATCH);
  useEffect(() => setWatch((w) => watchOutOfOrder(w, boardId, chaptersView, arcs)), [boardId, chaptersView, arcs]);
  const shown = watch.shown;
  if (!shown) return null;
  const dismiss = () => setWatch((w) => ({ ...w, shown: null }));
  return (
    <div className="qm-live-banner" role="status" data-testid="out-of-order-banner">
      <span className="qm-live-banner-mark" aria-hidden="true">
        !
      </span>
      <p>
        <strong>Out of order.</strong> {bannerText(shown.arc, shown.more)}
      </p>
      <button
        type="button"
        className="qm-live-banner-show"
        onClick={() => {
          dismiss();
          onShow(shown.arc);
        }}
      >
        Show me
      </button>
      <button type="button" className="qm-live-banner-dismiss" onClick={dismiss}>
        Dismiss
      </button>
    </div>
  );
}
