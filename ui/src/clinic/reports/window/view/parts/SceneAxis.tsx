// A chart over the scene rows: one column per scene with the acts shaded
// alternately beneath. Reports draw their marks inside it; every label is an
// SVG text node.

import type { ReactNode } from "react";
import type { ActInfo, SceneRow } from "../../model";

export interface SceneAxisProps {
  rows: readonly SceneRow[];
  acts: readonly ActInfo[];
  height: number;
  /** Draws the marks, given each scene's x centre and the column width. */
  children(x: (k: number) => number, column: number): ReactNode;
  label?: string;
}

export const AXIS_WIDTH = 900;

/** The shared scene axis of a report's chart. */
export function SceneAxis({ rows, acts, height, children, label }: SceneAxisProps) {
  const n = Math.max(1, rows.length);
  const column = AXIS_WIDTH / n;
  const x = (k: number) => column * (k + 0.5);
  const bands: { a: number; from: number; to: number; label: string }[] = [];
  for (const act of acts) {
    const ks = rows.map((r, k) => (r.act === act.a ? k : -1)).filter((k) => k >= 0);
    if (ks.length > 0) bands.push({ a: act.a, from: ks[0], to: ks[ks.length - 1] + 1, label: act.label });
  }
  return (
    <svg className="qm-rp-chart" viewBox={`0 0 ${AXIS_WIDTH} ${height + 18}`} role="img" aria-label={label}>
      {bands.map((b, i) => (
        <g key={b.a}>
          <rect
            x={b.from * column}
            y={0}
            width={(b.to - b.from) * column}
            height={height}
            className={i % 2 === 0 ? "qm-rp-band" : "qm-rp-band is-alt"}
          />
          <text x={b.from * column + 4} y={height + 13} className="qm-rp-axis-label">
            {b.label}
          </text>
        </g>
      ))}
      {children(x, column)}
    </svg>
  );
}
