// Debt: how many promises stand open at each scene, the three figures that
// sum it up, and the threads still owed to the reader at the end.

import { useMemo } from "react";
import { arcActs, chartValueHeight, debtReading, openLoopsText, type DebtReading, type StoryColumn } from "../model";
import { ArcActBand } from "./ArcActBand";
import { ArcHoverCard, useHoverCard } from "./ArcHoverCard";
import { ArcMetricTiles } from "./ArcMetricTile";
import { ArcPanel } from "./ArcPanel";
import { ArcSceneStrip } from "./ArcSceneStrip";
import { ChartColumns, ChartGrid } from "./ChartColumns";
import { chartPitch } from "./chartLayout";
import { columnTitle, readingRowsOf } from "./readingRows";
import type { ArcReadingProps } from "./readingViews";
import { useMeasuredWidth } from "./useMeasuredWidth";
import "./readingViews.css";

const HEIGHT = 190;

/** The Debt view of the listed rows. */
export function ArcDebtView({ rows, columns, actMarkers, actLabels, openBeat, notePlaces }: ArcReadingProps) {
  const { ref, width } = useMeasuredWidth<HTMLDivElement>();
  const hover = useHoverCard();
  const list = columns.list;
  const n = list.length;
  const pitch = chartPitch(width, n);
  const reading = useMemo(() => debtReading(readingRowsOf(rows, columns, notePlaces), list), [rows, columns, list, notePlaces]);
  const acts = useMemo(() => arcActs(actMarkers, actLabels, n), [actMarkers, actLabels, n]);
  const labels = useMemo(() => list.map((c) => c.tag), [list]);
  return (
    <div className="qm-arcr-view qm-arcr-debt" ref={ref}>
      <ArcMetricTiles metrics={reading.tiles} />
      <ArcPanel title="Open promises across the book" note="taller = more unresolved">
        {n === 0 ? (
          <p className="qm-arcr-quiet">This board has no scenes outside Orphan Scenes yet.</p>
        ) : (
          <div className="qm-arcr-scroll">
            <ArcActBand acts={acts} pitch={pitch} columns={n} />
            <ArcSceneStrip labels={labels} pitch={pitch} />
            <svg className="qm-arcr-chart" width={n * pitch} height={HEIGHT}>
              <ChartGrid width={n * pitch} height={HEIGHT} />
              <DebtArea reading={reading} pitch={pitch} />
              <ChartColumns
                count={n}
                pitch={pitch}
                height={HEIGHT}
                labelOf={(i) => `${list[i].tag}: ${openLoopsText(reading.open[i])}`}
                onHover={(i, e) =>
                  hover.show(
                    { kind: "chart", heading: list[i].tag, title: columnTitle(list[i]), figure: openLoopsText(reading.open[i]) },
                    e,
                  )
                }
                onLeave={hover.hide}
                onOpen={(i) => openBeat(list[i].slot, null)}
              />
            </svg>
          </div>
        )}
        <p className="qm-arcr-caption">
          The line falls each time a thread pays off. A high tail means promises left unresolved at the end.
        </p>
      </ArcPanel>
      <ArcPanel title="Owed to the reader" note={reading.owedHeading}>
        <OwedList reading={reading} columns={list} openBeat={openBeat} />
      </ArcPanel>
      <ArcHoverCard state={hover.state} />
    </div>
  );
}

function DebtArea({ reading, pitch }: { reading: DebtReading; pitch: number }) {
  const ys = reading.open.map((v) => HEIGHT - chartValueHeight(v, reading.peak, HEIGHT));
  const xs = reading.open.map((_, i) => (i + 0.5) * pitch);
  const line = xs.map((x, i) => `${i === 0 ? "M" : "L"} ${x} ${ys[i]}`).join(" ");
  const area = `M ${xs[0]} ${HEIGHT} ${xs.map((x, i) => `L ${x} ${ys[i]}`).join(" ")} L ${xs[xs.length - 1]} ${HEIGHT} Z`;
  return (
    <g>
      <path className="qm-arcr-debt-area" d={area} />
      <path className="qm-arcr-debt-line" d={line} fill="none" />
    </g>
  );
}

interface OwedListProps {
  reading: DebtReading;
  columns: readonly StoryColumn[];
  openBeat: ArcReadingProps["openBeat"];
}

function OwedList({ reading, columns, openBeat }: OwedListProps) {
  if (reading.owed.length === 0) return <p className="qm-arcr-quiet">Every thread pays off. No dangling promises.</p>;
  return (
    <ul className="qm-arcr-owed">
      {reading.owed.map((o) => (
        <li key={`${o.row.row.kind}:${o.row.row.id}`}>
          <button type="button" onClick={() => openBeat(columns[o.startCol].slot, null)}>
            <span className="qm-arcr-swatch" style={{ background: o.row.row.typeColor }} />
            <span className="qm-arcr-owed-name">{o.row.row.name}</span>
            <span className="qm-arcr-owed-line">{o.line}</span>
            <span className={`qm-arcr-owed-state qm-arcr-owed-${o.state}`}>{o.state}</span>
          </button>
        </li>
      ))}
    </ul>
  );
}
