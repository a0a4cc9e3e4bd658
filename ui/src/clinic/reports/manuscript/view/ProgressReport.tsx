// Draft Progress: the burn-up of words against the target, the deadline,
// today, the required pace and the projected finish.

import { useMemo } from "react";
import { EmptyState, Section, Tile, Tiles, grouped, percent } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { draftProgress, progressMessage } from "../model";

const W = 900;
const H = 220;

/** The Draft Progress report. */
export function ProgressReport({ data }: ReportProps) {
  const p = useMemo(() => draftProgress(data.board), [data]);
  if (!p) return <EmptyState>{progressMessage(data.board)}</EmptyState>;
  const start = p.points[0].n;
  const today = p.points[p.points.length - 1];
  const top = Math.max(p.target, p.current) * 1.05;
  const x = (n: number) => 40 + ((W - 60) * (n - start)) / Math.max(1, p.axisDays);
  const y = (w: number) => H - 20 - ((H - 40) * w) / top;
  return (
    <div className="qm-rp-report">
      <Tiles>
        <Tile
          label="Words written"
          value={`${grouped(p.current)}/${Math.round(p.target / 1000)}k`}
          note={`${percent(p.current, p.target)}% of target`}
        />
        <Tile label="7-day pace" value={`${grouped(p.pace)}/day`} note="words per day" />
        <Tile
          label="Projected finish"
          value={p.margin === null ? "–" : p.margin >= 0 ? `${p.margin} days early` : `${-p.margin} days late`}
          note="at current pace"
          tone={p.margin !== null && p.margin < 0 ? "warning" : undefined}
        />
        <Tile label="Pace floor" value={p.paceFloor === null ? "–" : `${grouped(p.paceFloor)}/day`} note="to hit the deadline" />
      </Tiles>
      <Section title="Burn-up to target" note={`cumulative words · target ${grouped(p.target)}`}>
        <svg className="qm-rp-chart is-clipped" viewBox={`0 0 ${W} ${H}`} role="img" aria-label="Words written over time">
          <line className="qm-rp-target" x1={40} x2={W - 20} y1={y(p.target)} y2={y(p.target)} />
          <polyline className="qm-rp-line" points={p.points.map((q) => `${x(q.n)},${y(q.words)}`).join(" ")} />
          {p.deadline !== null ? (
            <>
              <line className="qm-rp-marker" x1={x(p.deadline)} x2={x(p.deadline)} y1={10} y2={H - 20} />
              <text className="qm-rp-axis-label" x={x(p.deadline)} y={H - 4} textAnchor="middle">
                Deadline
              </text>
              <line className="qm-rp-required" x1={x(today.n)} y1={y(today.words)} x2={x(p.deadline)} y2={y(p.target)} />
            </>
          ) : null}
          {p.projected !== null ? (
            <line className="qm-rp-projected" x1={x(today.n)} y1={y(today.words)} x2={x(p.projected)} y2={y(p.target)} />
          ) : null}
          <line className="qm-rp-marker is-today" x1={x(today.n)} x2={x(today.n)} y1={10} y2={H - 20} />
          <text className="qm-rp-axis-label" x={x(today.n)} y={H - 4} textAnchor="middle">
            Today
          </text>
        </svg>
        <div className="qm-rp-legend">
          <span className="is-written">Written</span>
          <span className="is-projected">Projected</span>
          <span className="is-required">Required pace</span>
        </div>
      </Section>
    </div>
  );
}
