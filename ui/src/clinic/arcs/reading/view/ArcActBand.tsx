// The acts over a view's columns: a labelled band each, and the lines where
// one act gives way to the next.

import type { ArcAct } from "../model";

/** Props of the act band. */
export interface ArcActBandProps {
  acts: readonly ArcAct[];
  pitch: number;
  /** The columns drawn, when more than the acts cover (the "Not placed yet" ones). */
  columns: number;
}

const HEIGHT = 20;

/** One band per act, labelled when there is room for the label. */
export function ArcActBand({ acts, pitch, columns }: ArcActBandProps) {
  return (
    <svg className="qm-arcr-acts" width={columns * pitch} height={HEIGHT} aria-hidden="true">
      {acts.map((a, i) => {
        const x = a.from * pitch;
        const w = (a.to - a.from) * pitch;
        const fits = Math.floor((w - 8) / 6.2);
        const label = a.label.length > fits ? (fits >= 3 ? `${a.label.slice(0, fits - 1)}…` : "") : a.label;
        return (
          <g key={i}>
            <rect
              className={i % 2 === 0 ? "qm-arcr-act" : "qm-arcr-act qm-arcr-act-alt"}
              x={x + 1}
              y={2}
              width={Math.max(0, w - 2)}
              height={HEIGHT - 4}
              rx={4}
            />
            <text x={x + w / 2} y={HEIGHT / 2 + 4} textAnchor="middle">
              {label}
            </text>
          </g>
        );
      })}
    </svg>
  );
}

/** The x of every boundary between two acts. */
export function actBoundaries(acts: readonly ArcAct[], pitch: number): number[] {
  return acts.slice(1).map((a) => a.from * pitch);
}
