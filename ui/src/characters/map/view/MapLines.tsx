// The relationships as drawn: routed lines (dashed when told, never shown),
// polygons for three or more, moving arrows one way, labels and moments;
// and the suggested pairs as dotted routes.

import { memo, useMemo } from "react";
import { pairKey } from "../../model";
import {
  LINE_DASH,
  lineColourAt,
  lineDashed,
  lineWidth,
  relationshipLabel,
  relationshipType,
  type Relationship,
  type Suggestion,
} from "../../mapmodel";
import { labelLines, labelSize, type Point } from "../../maplayout";
import { mapPoint } from "./svgPoint";
import { insertIndexAt, midpointOf, momentStops, polygonAround, roundedPath, type DrawnLines, type MapInputs } from "../model";

export interface MapLinesProps {
  relationships: readonly Relationship[];
  positions: Readonly<Record<string, Point>>;
  lines: DrawnLines;
  inputs: MapInputs;
  suggestions: readonly Suggestion[];
  selectedRel: string | null;
  hoverRel: string | null;
  /** Lines drawn faded, by relationship id (dimmed by the selection or the timeline). */
  lineOpacity: ReadonlyMap<string, number>;
  /** Relationships whose pair is apart at the timeline's step. */
  apart: ReadonlySet<string>;
  showLabels: boolean;
  showMoments: boolean;
  onLineClick(id: string): void;
  onLineHover(id: string | null): void;
  onMomentHover(hover: MomentHover | null): void;
  /** A click on the selected line: a new moment offered at that point, at that place among the others. */
  onOfferMoment(relId: string, at: Point, index: number): void;
}

export interface MomentHover {
  relId: string;
  index: number;
  at: Point;
}

const GRADIENT_SAMPLES = 24;

/** How many of the active board's scenes each pair shares, by `pairKey`: worked out once, not per line. */
function boardPairCounts(slotCasts: readonly (readonly string[])[]): Map<string, number> {
  const out = new Map<string, number>();
  for (const cast of slotCasts) {
    const names = [...new Set(cast)];
    for (let i = 0; i < names.length; i++)
      for (let j = i + 1; j < names.length; j++) out.set(pairKey(names[i], names[j]), (out.get(pairKey(names[i], names[j])) ?? 0) + 1);
  }
  return out;
}

const dash = LINE_DASH.join(" ");

function label(rel: Relationship, at: { x: number; y: number; w: number; h: number }) {
  const lines = labelLines(relationshipLabel(rel));
  return (
    <g className="qm-charmap-label" transform={`translate(${at.x} ${at.y})`}>
      <rect x={-at.w / 2} y={-at.h / 2} width={at.w} height={at.h} rx={6} />
      <text y={4 - ((lines.length - 1) * 15) / 2}>
        {lines.map((line, i) => (
          <tspan key={i} x={0} dy={i === 0 ? 0 : 15}>
            {line}
          </tspan>
        ))}
      </text>
    </g>
  );
}

export const MapLines = memo(function MapLines(p: MapLinesProps) {
  const { positions, lines, inputs } = p;
  const boardPairs = useMemo(() => boardPairCounts(inputs.slotCasts), [inputs.slotCasts]);
  return (
    <g className="qm-charmap-lines">
      {p.selectedRel === null &&
        p.suggestions.map((s) => {
          const route = lines.routes[pairKey(s.a, s.b)] ?? [positions[s.a], positions[s.b]].filter(Boolean);
          return route.length >= 2 ? <path key={pairKey(s.a, s.b)} d={roundedPath(route)} className="qm-charmap-suggestion" /> : null;
        })}
      {p.relationships.map((rel) => {
        const pts = rel.chars.map((n) => positions[n]).filter((x): x is Point => x !== undefined);
        if (pts.length < 2) return null;
        const type = relationshipType(rel.type);
        const selected = rel.id === p.selectedRel;
        const opacity = p.lineOpacity.get(rel.id) ?? 1;
        const events = {
          onClick: (e: React.MouseEvent<SVGElement>) => {
            e.stopPropagation();
            const route = lines.routes[rel.id];
            const at = selected && rel.chars.length === 2 && route ? mapPoint(e) : null;
            if (at && route) p.onOfferMoment(rel.id, at, insertIndexAt(route, lines.moments[rel.id] ?? [], at));
            else p.onLineClick(rel.id);
          },
          onPointerEnter: () => p.onLineHover(rel.id),
          onPointerLeave: () => p.onLineHover(null),
        };
        if (rel.chars.length > 2) {
          const poly = polygonAround(pts);
          const d = `${roundedPath([...poly, poly[0]])} Z`;
          return (
            <g key={rel.id} opacity={opacity} data-rel={rel.id} {...events}>
              <path d={d} className="qm-charmap-hit" />
              <path d={d} fill="none" stroke={type.color} strokeWidth={selected ? 3 : 2} strokeDasharray={dash} />
            </g>
          );
        }
        const [a, b] = rel.chars;
        const route = lines.routes[rel.id] ?? pts;
        const d = roundedPath(route);
        const shared = inputs.pairCounts.get(pairKey(a, b)) ?? 0;
        const onBoard = a === b ? inputs.slotCasts.filter((c) => c.includes(a)).length : (boardPairs.get(pairKey(a, b)) ?? 0);
        const dashed = lineDashed({
          apart: p.apart.has(rel.id),
          bothHaveScenes: (inputs.sceneCounts.get(a) ?? 0) > 0 && (inputs.sceneCounts.get(b) ?? 0) > 0,
          sharedInProject: shared,
        });
        const box = lines.labels[rel.id];
        const mid = box ? { x: (box.x0 + box.x1) / 2, y: (box.y0 + box.y1) / 2, w: box.x1 - box.x0, h: box.y1 - box.y0 } : null;
        const showLabel = p.showLabels || selected || p.hoverRel === rel.id;
        const fallback = midpointOf(route);
        const moments = selected || p.showMoments ? (lines.moments[rel.id] ?? []) : [];
        // A selected or pointed-at line fades from cold to hot through its coloured moments.
        const stops =
          (selected || p.hoverRel === rel.id) && rel.moments ? momentStops(route, lines.moments[rel.id] ?? [], rel.moments) : [];
        const gradient = stops.length > 0 ? `qm-charmap-warm-${rel.id.replace(/[^A-Za-z0-9_-]/g, "_")}` : null;
        const [first, last] = [route[0], route[route.length - 1]];
        return (
          <g key={rel.id} opacity={opacity} data-rel={rel.id} className={selected ? "is-selected" : undefined} {...events}>
            {gradient && (
              <linearGradient id={gradient} gradientUnits="userSpaceOnUse" x1={first.x} y1={first.y} x2={last.x} y2={last.y}>
                {Array.from({ length: GRADIENT_SAMPLES + 1 }, (_, k) => (
                  <stop key={k} offset={k / GRADIENT_SAMPLES} stopColor={lineColourAt(stops, k / GRADIENT_SAMPLES)} />
                ))}
              </linearGradient>
            )}
            <path d={d} className="qm-charmap-hit" />
            <path
              d={d}
              fill="none"
              stroke={gradient ? `url(#${gradient})` : type.color}
              strokeWidth={lineWidth(onBoard, selected)}
              strokeDasharray={dashed ? dash : undefined}
              strokeLinecap="round"
            />
            {rel.directed &&
              [0, 1, 2].map((k) => (
                <path key={k} d="M-6 -5 L4 0 L-6 5 Z" fill={type.color} className="qm-charmap-arrow">
                  <animateMotion dur="2.2s" repeatCount="indefinite" rotate="auto" begin={`${(-2.2 * k) / 3}s`} path={d} />
                </path>
              ))}
            {moments.map((m, i) => {
              const colour = rel.moments?.[i]?.color ?? null;
              return (
                <circle key={i} cx={m.x} cy={m.y} r={5} className="qm-charmap-moment" fill={colour ?? "#ffffff"} stroke={type.color} />
              );
            })}
            {showLabel && label(rel, mid ?? { x: fallback.x, y: fallback.y, ...labelSize(relationshipLabel(rel)) })}
          </g>
        );
      })}
    </g>
  );
});
