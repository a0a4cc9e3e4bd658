// A book's forecast as a plain SVG chart: written so far, planned from today,
// the band of likely finish dates, the deadline and today.

import { shortDate } from "../../model";
import type { BookCurve } from "../model/bookCurve";
import { dayPoint, type ChartBox } from "../model/chartGeometry";

const BOX: ChartBox = { width: 1100, height: 200, top: 10, bottom: 20 };

export function BookChart({ curve, today }: { curve: BookCurve; today: string }) {
  const max = Math.max(1, curve.total);
  const at = (day: string, words: number) => dayPoint(day, words, curve.first, curve.last, max, BOX);
  const path = (pts: { day: string; words: number }[]) =>
    pts.map((p, i) => `${i === 0 ? "M" : "L"}${at(p.day, p.words).x.toFixed(1)},${at(p.day, p.words).y.toFixed(1)}`).join(" ");
  const base = BOX.height - BOX.bottom;
  const todayX = at(today, 0).x;
  return (
    <svg className="qm-sched-chart" viewBox={`0 0 ${BOX.width} ${BOX.height}`} role="img" aria-label="Forecast">
      <line x1={0} x2={BOX.width} y1={base} y2={base} className="qm-sched-chart-axis" />
      <line x1={0} x2={BOX.width} y1={at(today, max).y} y2={at(today, max).y} className="qm-sched-chart-total" />
      {curve.band ? (
        <rect
          x={at(curve.band.from, 0).x}
          y={BOX.top}
          width={Math.max(2, at(curve.band.to, 0).x - at(curve.band.from, 0).x)}
          height={base - BOX.top}
          className="qm-sched-chart-band"
        />
      ) : null}
      <path d={path(curve.written)} className="qm-sched-line-written" />
      {curve.planned.length > 1 ? <path d={path(curve.planned)} className="qm-sched-line-planned" /> : null}
      <line x1={todayX} x2={todayX} y1={BOX.top} y2={base} className="qm-sched-chart-today" />
      <text x={todayX + 4} y={BOX.top + 10} className="qm-sched-chart-label">
        Today
      </text>
      {curve.deadline ? (
        <g>
          <line x1={at(curve.deadline, 0).x} x2={at(curve.deadline, 0).x} y1={BOX.top} y2={base} className="qm-sched-chart-deadline" />
          <text x={at(curve.deadline, 0).x - 4} y={BOX.top + 22} textAnchor="end" className="qm-sched-chart-label">
            {`Deadline ${shortDate(curve.deadline)}`}
          </text>
        </g>
      ) : null}
      <text x={2} y={BOX.height - 4} className="qm-sched-chart-label">
        {shortDate(curve.first)}
      </text>
      <text x={BOX.width - 2} y={BOX.height - 4} textAnchor="end" className="qm-sched-chart-label">
        {shortDate(curve.last)}
      </text>
    </svg>
  );
}
