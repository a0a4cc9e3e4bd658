// The arc's curve beside its name: its steps spread over the strip, a smooth
// line through the ones that have a level, each stretch shading from one
// step's colour to the next. The steps whose cards are in view get larger
// dots, and a band marks that stretch when part of the row is scrolled away.

import { useEffect, useId, useState, type RefObject } from "react";
import { CURVE_STRIP_HEIGHT, curveStripPoints, curveStripX, monotoneCurvePath, type CurveStripStep } from "../../reading/model";
import { visibleSteps, type RowView } from "../model";
import "./beatkeys.css";

/** Props of `ArcCurveStrip`. */
export interface ArcCurveStripProps {
  steps: readonly CurveStripStep[];
  width: number;
  height?: number;
  /** The scrolling row of the arc's cards. */
  scroller?: RefObject<HTMLElement | null>;
  /** The x of the first cell within the scrolling row. */
  firstCellX?: number;
  /** From one cell to the next, in pixels. */
  pitch?: number;
  /** The width of the fixed column over the row's left edge. */
  fixedW?: number;
}

const DOT_IN_VIEW = 3.4;
const DOT_AWAY = 2.6;

function useRowView(scroller: RefObject<HTMLElement | null> | undefined): RowView | null {
  const [view, setView] = useState<RowView | null>(null);
  useEffect(() => {
    const el = scroller?.current;
    if (!el) return;
    const read = () => setView({ scrollLeft: el.scrollLeft, clientWidth: el.clientWidth });
    read();
    el.addEventListener("scroll", read, { passive: true });
    window.addEventListener("resize", read);
    return () => {
      el.removeEventListener("scroll", read);
      window.removeEventListener("resize", read);
    };
  }, [scroller]);
  return view;
}

/** The curve of an arc's steps. */
export function ArcCurveStrip({
  steps,
  width,
  height = CURVE_STRIP_HEIGHT,
  scroller,
  firstCellX = 0,
  pitch = 0,
  fixedW = 0,
}: ArcCurveStripProps) {
  const gradientId = useId();
  const view = useRowView(scroller);
  const points = curveStripPoints(steps, width, height);
  const paths = monotoneCurvePath(points);
  const seen = view && pitch > 0 ? visibleSteps(steps.length, view, { firstCellX, pitch, fixedW }) : null;
  const everyStep = !view || pitch <= 0 || (seen !== null && seen.first === 0 && seen.last === steps.length - 1);
  const inView = (k: number) => everyStep || (seen !== null && k >= seen.first && k <= seen.last);

  return (
    <svg className="qm-arc-curve" width={width} height={height} viewBox={`0 0 ${width} ${height}`} role="img" aria-label="The arc's curve">
      {points.length > 0 && !everyStep && seen ? (
        <rect
          className="qm-arc-curve-seen"
          x={curveStripX(seen.first, steps.length, width) - 5}
          y={1}
          width={curveStripX(seen.last, steps.length, width) - curveStripX(seen.first, steps.length, width) + 10}
          height={height - 2}
          rx={4}
        />
      ) : null}
      <defs>
        {paths.map((_, i) => (
          <linearGradient
            key={i}
            id={`${gradientId}-${i}`}
            gradientUnits="userSpaceOnUse"
            x1={points[i].x}
            y1={points[i].y}
            x2={points[i + 1].x}
            y2={points[i + 1].y}
          >
            <stop offset="0" stopColor={points[i].color} />
            <stop offset="1" stopColor={points[i + 1].color} />
          </linearGradient>
        ))}
      </defs>
      {paths.map((d, i) => (
        <path key={i} d={d} fill="none" stroke={`url(#${gradientId}-${i})`} strokeWidth={2.2} strokeLinecap="round" />
      ))}
      {points.map((p) => (
        <circle key={p.step} cx={p.x} cy={p.y} r={inView(p.step) ? DOT_IN_VIEW : DOT_AWAY} fill={p.color} />
      ))}
    </svg>
  );
}
