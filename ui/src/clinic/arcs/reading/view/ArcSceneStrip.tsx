// The scene labels along the top of a view, slanted so that narrow columns
// still carry them, thinned so that neighbours never touch.

import { sceneStripLayout } from "../model";

/** Props of the strip. */
export interface ArcSceneStripProps {
  /** One label per column. */
  labels: readonly string[];
  pitch: number;
}

const CHAR_WIDTH = 6.2;

/** How far past its last column the strip's slanted labels reach; the views leave this room at their right. */
export const STRIP_OVERHANG = 30;

/** The labels, one on every i-th column, each cut to the strip's label width. */
export function ArcSceneStrip({ labels, pitch }: ArcSceneStripProps) {
  const { every, labelWidth } = sceneStripLayout(pitch, labels);
  const height = Math.ceil(labelWidth * Math.SQRT1_2) + 10;
  const fits = Math.max(3, Math.floor(labelWidth / CHAR_WIDTH));
  return (
    <svg className="qm-arcr-strip" width={labels.length * pitch} height={height} aria-hidden="true">
      {labels.map((label, i) => {
        if (i % every !== 0) return null;
        const x = (i + 0.5) * pitch;
        const text = label.length > fits ? `${label.slice(0, fits - 1)}…` : label;
        return (
          <text key={i} x={x} y={height - 4} transform={`rotate(-45 ${x} ${height - 4})`}>
            {text}
          </text>
        );
      })}
    </svg>
  );
}
