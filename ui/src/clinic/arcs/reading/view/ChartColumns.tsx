// The hover and click targets over a chart's columns, one per column.

import type { FocusEvent, MouseEvent } from "react";
import { targetProps } from "./targetProps";

/** Props of the targets. */
export interface ChartColumnsProps {
  /** How many columns, each `pitch` px wide. */
  count: number;
  pitch: number;
  height: number;
  /** The name each target is read out by. */
  labelOf(i: number): string;
  onHover(i: number, e: MouseEvent<Element> | FocusEvent<Element>): void;
  onLeave(): void;
  onOpen(i: number): void;
}

/** A transparent band over each column that shows its card on hover and opens its scene on a click. */
export function ChartColumns({ count, pitch, height, labelOf, onHover, onLeave, onOpen }: ChartColumnsProps) {
  return (
    <g>
      {Array.from({ length: count }, (_, i) => (
        <rect
          key={i}
          className="qm-arcr-chart-col"
          data-col={i}
          x={i * pitch}
          y={0}
          width={pitch}
          height={height}
          {...targetProps(
            labelOf(i),
            (e) => onHover(i, e),
            onLeave,
            () => onOpen(i),
          )}
        />
      ))}
    </g>
  );
}

/** The grid lines at a quarter, half and three quarters of a chart's height. */
export function ChartGrid({ width, height }: { width: number; height: number }) {
  return (
    <g className="qm-arcr-grid-lines">
      {[0.25, 0.5, 0.75].map((f) => (
        <line key={f} x1={0} x2={width} y1={height * f} y2={height * f} />
      ))}
    </g>
  );
}
