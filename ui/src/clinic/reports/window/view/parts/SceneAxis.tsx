// A chart over the scene rows: one column per scene with the acts shaded
// alternately beneath and their labels under it. Reports draw their marks
// inside; the labels are page text, so they keep their size however wide
// the chart is drawn.

import type { ReactNode } from "react";
import type { ActInfo, SceneRow } from "../../model";

export interface SceneAxisProps {
  rows: readonly SceneRow[];
  acts: readonly ActInfo[];
  height: number;
  /** Draws the marks, given each scene's x centre and the column width. */
  children(x: (k: number) => number, column: number): ReactNode;
  label?: string;
  /** False for a chart in a stack of them that share the first one's act labels. */
  actLabels?: boolean;
}

export const AXIS_WIDTH = 900;

/** The shared scene axis of a report's chart. */
export function SceneAxis({ rows, acts, height, children, label, actLabels = true }: SceneAxisProps) {
  const n = Math.max(1, rows.length);
  const column = AXIS_WIDTH / n;
  const x = (k: number) => column * (k + 0.5);
  const bands: { a: number; from: number; to: number; label: string }[] = [];
  for (const act of acts) {
    const ks = rows.map((r, k) => (r.act === act.a ? k : -1)).filter((k) => k >= 0);
    if (ks.length > 0) bands.push({ a: act.a, from: ks[0], to: ks[ks.length - 1] + 1, label: act.label });
  }
  return (
    <div className="qm-rp-axis-wrap">
      <svg className="qm-rp-chart" viewBox={`0 0 ${AXIS_WIDTH} ${height}`} role="img" aria-label={label}>
        {bands.map((b, i) => (
          <rect
            key={b.a}
            x={b.from * column}
            y={0}
            width={(b.to - b.from) * column}
            height={height}
            className={i % 2 === 0 ? "qm-rp-band" : "qm-rp-band is-alt"}
          />
        ))}
        {children(x, column)}
      </svg>
      {actLabels ? (
        <div className="qm-rp-axis-acts">
          {bands.map((b) => (
            <span key={b.a} style={{ left: `${(100 * b.from) / n}%`, width: `${(100 * (b.to - b.from)) / n}%` }}>
              {b.label}
            </span>
          ))}
        </div>
      ) : null}
    </div>
  );
}
