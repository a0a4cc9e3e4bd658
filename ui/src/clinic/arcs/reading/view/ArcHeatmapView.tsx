// Heatmap: one row of squares per listed arc, a square lit wherever the arc
// steps on a scene or keeps a note there, in the note's colour.

import { useId, useMemo } from "react";
import { arcActs, arcColumnWidth, heatmapSquares, type ArcRow, type ArcViewRow, type HeatSquare } from "../model";
import { actBoundaries } from "./ArcActBand";
import { ArcGridHead } from "./ArcGridHead";
import { ArcHoverCard, useHoverCard, type HoverContent } from "./ArcHoverCard";
import { ArcRowName } from "./ArcRowName";
import { STRIP_OVERHANG } from "./ArcSceneStrip";
import { BEAT_KEY_LEGEND, TEMPERATURE_LEGEND } from "./readingKeys";
import { cellHover, noteHover, readingRowsOf, type DescribePlace } from "./readingRows";
import type { ArcReadingProps } from "./readingViews";
import { targetProps } from "./targetProps";
import { useMeasuredWidth } from "./useMeasuredWidth";
import "./readingViews.css";

/** Props of the Heatmap: the reading props, and what the panel may add. */
export interface ArcHeatmapViewProps extends ArcReadingProps {
  /** Which colours the legend reads: the Beat Keys' (the panel's) or the temperatures'. */
  legend?: "beat" | "temperature";
  /** Switches the panel to the Matrix; without it "Matrix" is plain text. */
  onGoMatrix?(): void;
  onEditArc?(row: ArcRow): void;
  describePlace?: DescribePlace;
}

const ROW_HEIGHT = 30;

/** The Heatmap view of the listed rows. */
export function ArcHeatmapView(props: ArcHeatmapViewProps) {
  const { rows, columns, actMarkers, actLabels, openBeat, onEditArc, describePlace, onGoMatrix, notePlaces, legend = "beat" } = props;
  const { ref, width } = useMeasuredWidth<HTMLDivElement>();
  const hover = useHoverCard();
  const n = columns.list.length;
  const pitch = arcColumnWidth(width, n);
  const viewRows = useMemo(() => readingRowsOf(rows, columns, notePlaces), [rows, columns, notePlaces]);
  const squares = useMemo(() => heatmapSquares(viewRows, n), [viewRows, n]);
  const acts = useMemo(() => arcActs(actMarkers, actLabels, n), [actMarkers, actLabels, n]);
  const labels = useMemo(() => columns.list.map((c) => c.tag), [columns]);
  const cuts = actBoundaries(acts, pitch);
  const side = Math.max(8, Math.min(pitch - 4, ROW_HEIGHT - 8));
  // The unlit squares are one patterned rect per row, so a long board does not cost a node per scene.
  const offId = `${useId()}-off`;
  const hoverOf = (r: ArcViewRow, col: number): HoverContent | null => {
    const cell = r.cells.find((c) => c.col === col);
    if (cell) return { kind: "cell", text: cellHover(r.row, cell, columns, describePlace) };
    const note = r.notesByCol.get(col);
    return note ? { kind: "cell", text: noteHover(r.row, note, columns.list[col], describePlace) } : null;
  };
  const open = (r: ArcViewRow, col: number) => {
    const cell = r.cells.find((c) => c.col === col);
    openBeat(columns.list[col].slot, cell ? cell.stack : null);
  };
  return (
    <div className="qm-arcr-view qm-arcr-heatmap" ref={ref}>
      {rows.length === 0 && <p className="qm-arcr-quiet">No arcs to show in this view.</p>}
      <div className="qm-arcr-scroll">
        <div className="qm-arcr-grid" style={{ width: 300 + n * pitch + STRIP_OVERHANG }}>
          <ArcGridHead acts={acts} pitch={pitch} story={n} labels={labels} />
          <svg className="qm-arcr-defs" width={0} height={0} aria-hidden="true">
            <defs>
              <pattern id={offId} patternUnits="userSpaceOnUse" width={pitch} height={ROW_HEIGHT}>
                <rect className="qm-arcr-heat-off" x={(pitch - side) / 2} y={(ROW_HEIGHT - side) / 2} width={side} height={side} rx={3} />
              </pattern>
            </defs>
          </svg>
          {viewRows.map((r, i) => (
            <div className="qm-arcr-row qm-arcr-heat-row" key={`${r.row.kind}:${r.row.id}`} data-arc={r.row.id}>
              <ArcRowName row={r.row} onEditArc={onEditArc} inline />
              <svg width={n * pitch} height={ROW_HEIGHT}>
                <rect className="qm-arcr-heat-unlit" x={0} y={0} width={n * pitch} height={ROW_HEIGHT} fill={`url(#${offId})`} />
                {cuts.map((x) => (
                  <line key={x} className="qm-arcr-cut" x1={x} x2={x} y1={0} y2={ROW_HEIGHT} />
                ))}
                {squares[i].map((sq, col) => {
                  const x = col * pitch + (pitch - side) / 2;
                  const y = (ROW_HEIGHT - side) / 2;
                  if (sq === null) return null;
                  const content = hoverOf(r, col);
                  return (
                    <rect
                      key={col}
                      className={squareClass(sq)}
                      data-col={col}
                      x={x}
                      y={y}
                      width={side}
                      height={side}
                      rx={3}
                      fill={typeof sq === "object" ? sq.color : undefined}
                      {...targetProps(
                        `${columns.list[col].tag}: ${r.row.name}`,
                        (e) => content && hover.show(content, e),
                        hover.hide,
                        () => open(r, col),
                      )}
                    />
                  );
                })}
              </svg>
            </div>
          ))}
        </div>
      </div>
      {legend === "beat" ? <BeatLegend /> : <TemperatureLegend />}
      <p className="qm-arcr-hint">
        Choose a beat's Beat Key on its note card in the{" "}
        {onGoMatrix ? (
          <button type="button" className="qm-arcr-link" onClick={onGoMatrix}>
            Matrix
          </button>
        ) : (
          <strong>Matrix</strong>
        )}{" "}
        view.
      </p>
      <ArcHoverCard state={hover.state} />
    </div>
  );
}

function squareClass(sq: HeatSquare): string {
  return sq === "active" ? "qm-arcr-heat-on qm-arcr-heat-active" : "qm-arcr-heat-on";
}

function Swatch({ color }: { color?: string }) {
  return (
    <span className={color ? "qm-arcr-swatch" : "qm-arcr-swatch qm-arcr-swatch-active"} style={color ? { background: color } : undefined} />
  );
}

function BeatLegend() {
  return (
    <div className="qm-arcr-legend">
      {BEAT_KEY_LEGEND.map((k) => (
        <span key={k.color}>
          <Swatch color={k.color} />
          {k.word}
        </span>
      ))}
      <span>
        <Swatch /> active, no colour set
      </span>
    </div>
  );
}

function TemperatureLegend() {
  return (
    <div className="qm-arcr-legend">
      <span>cold</span>
      {TEMPERATURE_LEGEND.map((c) => (
        <Swatch key={c} color={c} />
      ))}
      <span>hot</span>
      <span>
        <Swatch /> active, no temperature set
      </span>
    </div>
  );
}
