// A Live Reporting button's hover help: its title and the sentence of the
// moment, shown under the button while the pointer or the focus is on it.

import type { ReactNode } from "react";

export function LiveHelp({ body, children }: { body: string; children: ReactNode }) {
  return (
    <span className="qm-live-help">
      {children}
      <span className="qm-live-tip" role="tooltip">
        <strong>Live Reporting</strong>
        <span>{body}</span>
      </span>
    </span>
  );
}
