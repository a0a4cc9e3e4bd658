// Reader Debt: the promises the reader carries at each scene as bars, the
// peak and the quiet run marked, with the tiles and readings.

import { useMemo } from "react";
import { EmptyState, InsightList, SceneAxis, Section, Tile, Tiles } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { NOTHING_RAISED, readerDebt } from "../model";

/** The Reader Debt report. */
export function ReaderDebtReport({ data, onScene }: ReportProps) {
  const d = useMemo(() => readerDebt(data.rows, data.arcs), [data]);
  if (!d) return <EmptyState>{NOTHING_RAISED}</EmptyState>;
  const { rows, acts } = data;
  const top = Math.max(1, d.peak.debt);
  const H = 120;
  return (
    <div className="qm-rp-report">
      <Tiles>
        <Tile label="Peak debt" value={d.peak.debt} note={`at ${rows[d.peak.at].label}`} />
        <Tile
          label="Unresolved at the end"
          value={d.endDebt}
          note={d.endDebt === 0 ? "everything resolves" : "loops still open"}
          tone={d.endDebt > 0 ? "critical" : "good"}
        />
        <Tile label="Promises tracked" value={d.promises} note="plants + questions" />
        <Tile
          label="Longest quiet run"
          value={`${d.quiet.length} scene${d.quiet.length === 1 ? "" : "s"}`}
          note={d.quiet.length >= 4 ? "no new promise raised" : "healthy cadence"}
          tone={d.quiet.length >= 4 ? "warning" : undefined}
        />
      </Tiles>
      <Section title="Open promises by scene">
        <SceneAxis rows={rows} acts={acts} height={H} label="Open promises by scene">
          {(x, column) => (
            <>
              {d.quiet.length >= 4 ? (
                <rect className="qm-rp-quiet" x={d.quiet.from * column} width={d.quiet.length * column} y={0} height={H} />
              ) : null}
              {d.debt.map((v, k) => (
                <g key={k} onClick={() => onScene(rows[k].i)}>
                  <rect
                    className={v === d.peak.debt && v > 0 ? "qm-rp-col is-peak" : "qm-rp-col"}
                    x={x(k) - column * 0.35}
                    width={column * 0.7}
                    y={H - (v / top) * (H - 10)}
                    height={(v / top) * (H - 10)}
                  >
                    <title>{`${rows[k].label}: ${v} open`}</title>
                  </rect>
                  {d.opened[k] > 0 ? <circle className="qm-rp-raised" cx={x(k)} cy={4} r={3} /> : null}
                </g>
              ))}
            </>
          )}
        </SceneAxis>
      </Section>
      <InsightList insights={d.insights} onScene={onScene} />
    </div>
  );
}
