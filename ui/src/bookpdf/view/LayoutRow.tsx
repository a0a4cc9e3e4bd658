import type { ReactNode } from "react";

/** One row of a layout panel: its label, its control and an optional note under it. */
export function LayoutRow({ label, note, children }: { label: string; note?: string; children: ReactNode }) {
  return (
    <div className="qm-layout-row">
      <span className="qm-layout-label">{label}</span>
      <span className="qm-layout-control">{children}</span>
      {note ? <p className="qm-layout-note">{note}</p> : null}
    </div>
  );
}
