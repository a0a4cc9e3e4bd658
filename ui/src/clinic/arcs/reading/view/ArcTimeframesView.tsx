// Timeframes: every listed arc as a curve over the scenes, its steps at the
// height of their Beat Keys, steps still waiting in Orphan Scenes spread
// between the placed ones (or after the story), and an arc with no end
// trailing a red line to the end of the story.

import { useId, useMemo, type ReactNode } from "react";
import {
  MARKER_RADIUS,
  TIMEFRAME_ROW_HEIGHT,
  UNRESOLVED_RED,
  CURVE_GREY,
  arcActs,
  arcColumnWidth,
  timeframesReading,
  type ArcRow,
  type TimeframePoint,
  type TimeframeRow,
} from "../model";
import { actBoundaries } from "./ArcActBand";
import { ArcGridHead } from "./ArcGridHead";
import { ArcHoverCard, useHoverCard, type HoverContent } from "./ArcHoverCard";
import { ArcRowName } from "./ArcRowName";
import { STRIP_OVERHANG } from "./ArcSceneStrip";
import { noteLevel } from "./readingKeys";
import { cellHover, type DescribePlace } from "./readingRows";
import type { ArcReadingProps } from "./readingViews";
import { targetProps } from "./targetProps";
import { useMeasuredWidth } from "./useMeasuredWidth";
import "./readingViews.css";

/** The legend's words for a row's first step, its middle steps, its end, and a row left open. */
export interface TimeframesWords {
  setup: string;
  appearance: string;
  payoff: string;
  unresolved: string;
}

export const ARC_TIMEFRAMES_WORDS: TimeframesWords = {
  setup: "setup",
  appearance: "appearance",
  payoff: "pay-off",
  unresolved: "unresolved",
};

/** Props of Timeframes: the reading props, and what the panel may add. */
export interface ArcTimeframesViewProps extends ArcReadingProps {
  onEditArc?(row: ArcRow): void;
  describePlace?: DescribePlace;
  words?: TimeframesWords;
}

/** The Timeframes view of the listed rows. */
export function ArcTimeframesView(props: ArcTimeframesViewProps) {
  const { rows, columns, actMarkers, actLabels, openBeat, onEditArc, describePlace, words = ARC_TIMEFRAMES_WORDS } = props;
  const { ref, width } = useMeasuredWidth<HTMLDivElement>();
  const hover = useHoverCard();
  const n = columns.list.length;
  const { reading, pitch } = useMemo(() => {
    // The extra "Not placed yet" columns do not depend on the pitch, so a first pass finds them.
    const extra = timeframesReading(rows, n, noteLevel, 1).unplacedCols;
    const p = arcColumnWidth(width, n + extra);
    return { reading: timeframesReading(rows, n, noteLevel, p), pitch: p };
  }, [rows, n, width]);
  const total = n + reading.unplacedCols;
  const acts = useMemo(() => arcActs(actMarkers, actLabels, n), [actMarkers, actLabels, n]);
  const labels = useMemo(
    () => [...columns.list.map((c) => c.tag), ...new Array<string>(reading.unplacedCols).fill("")],
    [columns, reading.unplacedCols],
  );
  const cuts = actBoundaries(acts, pitch);
  const onPoint = (row: ArcRow, p: TimeframePoint): HoverContent => ({
    kind: "cell",
    text: cellHover(row, p.cell, columns, describePlace),
  });
  return (
    <div className="qm-arcr-view qm-arcr-timeframes" ref={ref}>
      {rows.length === 0 && <p className="qm-arcr-quiet">No arcs to show in this view.</p>}
      <div className="qm-arcr-scroll">
        <div className="qm-arcr-grid" style={{ width: 300 + total * pitch + STRIP_OVERHANG }}>
          <ArcGridHead acts={acts} pitch={pitch} story={n} labels={labels} unplaced={reading.unplacedCols} />
          {reading.rows.map((tr) => (
            <div className="qm-arcr-row" key={`${tr.row.kind}:${tr.row.id}`} data-arc={tr.row.id}>
              <ArcRowName row={tr.row} onEditArc={onEditArc} />
              <TimeframeCurve
                tr={tr}
                pitch={pitch}
                story={n}
                total={total}
                cuts={cuts}
                onHover={(p, e) => hover.show(onPoint(tr.row, p), e)}
                onLeave={hover.hide}
                onOpen={(p) => openBeat(p.cell.slot, p.cell.stack)}
              />
            </div>
          ))}
        </div>
      </div>
      <TimeframesLegend waiting={reading.anyWaiting} words={words} />
      <ArcHoverCard state={hover.state} />
    </div>
  );
}

interface CurveProps {
  tr: TimeframeRow;
  pitch: number;
  story: number;
  total: number;
  cuts: number[];
  onHover(p: TimeframePoint, e: React.MouseEvent<Element> | React.FocusEvent<Element>): void;
  onLeave(): void;
  onOpen(p: TimeframePoint): void;
}

function TimeframeCurve({ tr, pitch, story, total, cuts, onHover, onLeave, onOpen }: CurveProps) {
  const uid = useId();
  const cx = (x: number) => (x + 0.5) * pitch;
  const last = tr.points[tr.points.length - 1];
  return (
    <svg className="qm-arcr-curve" width={total * pitch} height={TIMEFRAME_ROW_HEIGHT}>
      {total > story && (
        <rect className="qm-arcr-unplaced" x={story * pitch} y={0} width={(total - story) * pitch} height={TIMEFRAME_ROW_HEIGHT} />
      )}
      {cuts.map((x) => (
        <line key={x} className="qm-arcr-cut" x1={x} x2={x} y1={0} y2={TIMEFRAME_ROW_HEIGHT} />
      ))}
      <defs>
        {tr.segments.map((s, k) =>
          s.dotted ? null : (
            <linearGradient
              key={k}
              id={`${uid}-${k}`}
              gradientUnits="userSpaceOnUse"
              x1={cx(tr.points[k].x)}
              x2={cx(tr.points[k + 1].x)}
              y1={0}
              y2={0}
            >
              <stop offset="0" stopColor={s.from} />
              <stop offset="1" stopColor={s.to} />
            </linearGradient>
          ),
        )}
      </defs>
      {tr.segments.map((s, k) => (
        <path
          key={k}
          d={s.path}
          fill="none"
          strokeWidth={s.dotted ? 1.6 : 2.2}
          strokeLinecap="round"
          stroke={s.dotted ? CURVE_GREY : `url(#${uid}-${k})`}
          strokeDasharray={s.dotted ? "2 4" : undefined}
        />
      ))}
      {tr.openEnd && last && (
        <g className="qm-arcr-open-end">
          <line
            x1={cx(tr.openEnd.from)}
            x2={cx(tr.openEnd.to)}
            y1={last.y}
            y2={last.y}
            stroke={UNRESOLVED_RED}
            strokeWidth={1.6}
            strokeDasharray="2 4"
          />
          <circle cx={cx(tr.openEnd.to)} cy={last.y} r={2.6} fill={UNRESOLVED_RED} />
        </g>
      )}
      {tr.points.map((p, k) => (
        <g
          key={k}
          className="qm-arcr-point"
          data-slot={p.cell.slot}
          {...targetProps(
            `${p.cell.label}: ${tr.row.name}`,
            (e) => onHover(p, e),
            onLeave,
            () => onOpen(p),
          )}
        >
          <circle cx={cx(p.x)} cy={p.y} r={10} fill="transparent" />
          <Marker p={p} x={cx(p.x)} />
        </g>
      ))}
    </svg>
  );
}

function Marker({ p, x }: { p: TimeframePoint; x: number }) {
  const color = p.cell.waiting ? CURVE_GREY : (p.cell.note?.color ?? p.cell.color);
  const r = MARKER_RADIUS[p.marker];
  if (p.marker === "ring") return <circle cx={x} cy={p.y} r={r} fill="var(--qm-raised)" stroke={color} strokeWidth={2} />;
  return <circle cx={x} cy={p.y} r={r} fill={color} stroke={p.marker === "end" ? "var(--qm-raised)" : "none"} strokeWidth={1.2} />;
}

// The legend's marks, drawn as the curves draw them.
const LEGEND: readonly { word: keyof TimeframesWords | null; label: string; width: number; mark: ReactNode }[] = [
  {
    word: "setup",
    label: "setup",
    width: 14,
    mark: <circle cx={7} cy={7} r={MARKER_RADIUS.ring} fill="none" stroke={CURVE_GREY} strokeWidth={2} />,
  },
  { word: "appearance", label: "appearance", width: 14, mark: <circle cx={7} cy={7} r={MARKER_RADIUS.dot} fill={CURVE_GREY} /> },
  { word: "payoff", label: "pay-off", width: 14, mark: <circle cx={7} cy={7} r={MARKER_RADIUS.end} fill={CURVE_GREY} /> },
  {
    word: "unresolved",
    label: "unresolved",
    width: 22,
    mark: <line x1={1} x2={21} y1={7} y2={7} stroke={UNRESOLVED_RED} strokeWidth={1.6} strokeDasharray="2 4" />,
  },
  {
    word: null,
    label: "not placed yet",
    width: 22,
    mark: <line x1={1} x2={21} y1={7} y2={7} stroke={CURVE_GREY} strokeWidth={1.6} strokeDasharray="2 4" />,
  },
];

function TimeframesLegend({ waiting, words }: { waiting: boolean; words: TimeframesWords }) {
  return (
    <div className="qm-arcr-legend">
      {LEGEND.filter((l) => waiting || l.label !== "not placed yet").map((l) => (
        <span key={l.label}>
          <svg width={l.width} height={14} aria-hidden="true">
            {l.mark}
          </svg>
          {l.word ? words[l.word] : l.label}
        </span>
      ))}
    </div>
  );
}
