// Load: how many threads are alive in each scene with a card, where the
// pay-offs land, and the notes a writer should read about it.

import { useMemo } from "react";
import {
  ARC_LOAD_WORDS,
  arcActs,
  chartValueHeight,
  loadHoverText,
  loadReading,
  type LoadReading,
  type LoadWords,
  type StoryColumn,
} from "../model";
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

const HEIGHT = 210;

/** Props of Load: the reading props, the columns it passes over (by default those of empty slots) and its words (the arcs' by default). */
export interface ArcLoadViewProps extends ArcReadingProps {
  skip?: ReadonlySet<number>;
  words?: LoadWords;
}

/** The Load view of the listed rows. */
export function ArcLoadView({
  rows,
  columns,
  actMarkers,
  actLabels,
  openBeat,
  skip,
  notePlaces,
  words = ARC_LOAD_WORDS,
}: ArcLoadViewProps) {
  const { ref, width } = useMeasuredWidth<HTMLDivElement>();
  const hover = useHoverCard();
  const list = columns.list;
  const reading = useMemo(
    () => loadReading(readingRowsOf(rows, columns, notePlaces), list, actMarkers, skip, words),
    [rows, columns, list, actMarkers, skip, notePlaces, words],
  );
  const shown = reading.shown;
  const pitch = chartPitch(width, shown.length);
  // The acts are cut where their first shown column now stands.
  const acts = useMemo(() => {
    const all = arcActs(actMarkers, actLabels, list.length);
    const at = (col: number) => shown.filter((c) => c < col).length;
    return all.map((a) => ({ ...a, from: at(a.from), to: at(a.to) })).filter((a) => a.to > a.from);
  }, [actMarkers, actLabels, list.length, shown]);
  const labels = useMemo(() => shown.map((c) => list[c].tag), [shown, list]);
  const col = (i: number): StoryColumn => list[shown[i]];
  return (
    <div className="qm-arcr-view qm-arcr-load" ref={ref}>
      <ArcMetricTiles metrics={reading.tiles} />
      <ArcPanel title={words.chartTitle} note={`click a ${words.place} to open it`}>
        {shown.length === 0 ? (
          <p className="qm-arcr-quiet">No scene on this board holds a card yet.</p>
        ) : (
          <div className="qm-arcr-scroll">
            <ArcActBand acts={acts} pitch={pitch} columns={shown.length} />
            <ArcSceneStrip labels={labels} pitch={pitch} />
            <svg className="qm-arcr-chart" width={shown.length * pitch} height={HEIGHT}>
              <ChartGrid width={shown.length * pitch} height={HEIGHT} />
              <LoadBars reading={reading} pitch={pitch} />
              <ChartColumns
                count={shown.length}
                pitch={pitch}
                height={HEIGHT}
                labelOf={(i) => `${col(i).tag}: ${loadHoverText(reading.live[shown[i]], reading.payoffs[shown[i]], words)}`}
                onHover={(i, e) =>
                  hover.show(
                    {
                      kind: "chart",
                      heading: col(i).tag,
                      title: columnTitle(col(i)),
                      figure: loadHoverText(reading.live[shown[i]], reading.payoffs[shown[i]], words),
                    },
                    e,
                  )
                }
                onLeave={hover.hide}
                onOpen={(i) => openBeat(col(i).slot, null)}
              />
            </svg>
          </div>
        )}
        <div className="qm-arcr-legend">
          <span>
            <span className="qm-arcr-swatch qm-arcr-live-swatch" />
            {words.liveLegend}
          </span>
          <span>
            <span className="qm-arcr-swatch qm-arcr-payoff-swatch" />
            {words.landingLegend}
          </span>
        </div>
      </ArcPanel>
      {reading.notes.length > 0 && (
        <ul className="qm-arcr-notes">
          {reading.notes.map((note) => (
            <li key={note.lead}>
              <strong>{note.lead}</strong> {note.text}
            </li>
          ))}
        </ul>
      )}
      <ArcHoverCard state={hover.state} />
    </div>
  );
}

function LoadBars({ reading, pitch }: { reading: LoadReading; pitch: number }) {
  const bar = Math.max(4, Math.min(40, pitch * 0.64));
  const inner = Math.max(2, bar * 0.5);
  return (
    <g>
      {reading.shown.map((c, i) => {
        const live = chartValueHeight(reading.live[c], reading.peak, HEIGHT);
        const paid = chartValueHeight(Math.min(reading.payoffs[c], reading.peak), reading.peak, HEIGHT);
        const x = i * pitch + (pitch - bar) / 2;
        return (
          <g key={c}>
            {live > 0 && <rect className="qm-arcr-live-bar" x={x} y={HEIGHT - live} width={bar} height={live} rx={2} />}
            {paid > 0 && (
              <rect
                className="qm-arcr-payoff-bar"
                x={i * pitch + (pitch - inner) / 2}
                y={HEIGHT - paid}
                width={inner}
                height={paid}
                rx={1.5}
              />
            )}
          </g>
        );
      })}
    </g>
  );
}
