// A strip control with its hover help: a title and a body shown under it.

import type { ReactNode } from "react";

/** Props of `HelpTip`. */
export interface HelpTipProps {
  title: string;
  body: string;
  children: ReactNode;
}

/** Wraps a control; its help shows while the pointer or the focus is on it. */
export function HelpTip({ title, body, children }: HelpTipProps) {
  return (
    <span className="qm-wave-help">
      {children}
      <span className="qm-wave-tip" role="tooltip">
        <strong>{title}</strong>
        <span>{body}</span>
      </span>
    </span>
  );
}
