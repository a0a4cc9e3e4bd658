// The strip above a second pane: what it shows, and the button that closes it.

import type { ReactNode } from "react";

export interface PaneHeadProps {
  /** The beat's board label, or the read-only mark of a draft. */
  badge: ReactNode;
  title: string;
  onClose(): void;
}

export function PaneHead({ badge, title, onClose }: PaneHeadProps) {
  return (
    <div className="bw-split-head">
      {badge}
      <span className="bw-split-title" title={title}>
        {title}
      </span>
      <button type="button" className="bw-split-close" title="Close split pane" aria-label="Close split pane" onClick={onClose}>
        ×
      </button>
    </div>
  );
}
