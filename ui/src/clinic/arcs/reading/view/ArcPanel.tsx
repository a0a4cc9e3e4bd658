// A titled section of the Debt and Load views.

import type { ReactNode } from "react";

/** Props of a section. */
export interface ArcPanelProps {
  title: string;
  /** The quiet words beside the title. */
  note: string;
  children: ReactNode;
}

/** The section with its title and note over its content. */
export function ArcPanel({ title, note, children }: ArcPanelProps) {
  return (
    <section className="qm-arcr-panel">
      <header className="qm-arcr-panel-head">
        <h3>{title}</h3>
        <span className="qm-arcr-panel-note">{note}</span>
      </header>
      {children}
    </section>
  );
}
