// A bar chart as plain SVG: one or two bars for each label, the second
// drawn in the done colour where it meets the first.

import { barHeights } from "../model/chartGeometry";

export interface BarChartProps {
  title: string;
  labels: readonly string[];
  /** The main bars ("written"). */
  values: readonly number[];
  /** Bars drawn beside them ("asked"), when any. */
  beside?: readonly number[];
  /** Bars to mark with the strong colour. */
  strong?: readonly boolean[];
  height?: number;
}

const W = 560;

export function BarChart({ title, labels, values, beside, strong, height = 150 }: BarChartProps) {
  const bottom = 18;
  const plot = height - bottom - 6;
  const all = beside ? [...values, ...beside] : values;
  const scaled = barHeights(all, plot);
  const main = scaled.slice(0, values.length);
  const side = beside ? scaled.slice(values.length) : null;
  const slot = W / Math.max(1, labels.length);
  const bar = side ? slot * 0.34 : slot * 0.6;
  const every = labels.length > 14 ? 7 : 1;
  return (
    <svg className="qm-sched-chart" viewBox={`0 0 ${W} ${height}`} role="img" aria-label={title}>
      <line x1={0} x2={W} y1={height - bottom} y2={height - bottom} className="qm-sched-chart-axis" />
      {labels.map((label, i) => {
        const x0 = i * slot + (slot - (side ? bar * 2 + 2 : bar)) / 2;
        return (
          <g key={i}>
            {side ? <rect x={x0} y={height - bottom - side[i]} width={bar} height={side[i]} className="qm-sched-bar-asked" /> : null}
            <rect
              x={side ? x0 + bar + 2 : x0}
              y={height - bottom - main[i]}
              width={bar}
              height={main[i]}
              className={strong?.[i] ? "qm-sched-bar-done" : "qm-sched-bar"}
            >
              <title>{`${label}: ${Math.round(values[i]).toLocaleString()}`}</title>
            </rect>
            {i % every === 0 ? (
              <text
                x={i === 0 && every > 1 ? 0 : i * slot + slot / 2}
                y={height - 4}
                textAnchor={i === 0 && every > 1 ? "start" : "middle"}
                className="qm-sched-chart-label"
              >
                {label}
              </text>
            ) : null}
          </g>
        );
      })}
    </svg>
  );
}
