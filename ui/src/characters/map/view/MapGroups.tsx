// The groups as dashed zones with their names (a ring sector on the onion,
// its name on the outermost arc no line crosses; a box elsewhere), and the
// onion's rings behind them.

import { memo, useMemo } from "react";
import { defaultClusterBox, type CharacterCluster, type ClusterRect, type MapSphere, type Point } from "../../mapmodel";
import { ZONE_HANDLES, handlePoint, sectorNameRadius, sectorPath, type ZoneHandle } from "../model";
import { mapPoint } from "./svgPoint";

export interface MapGroupsProps {
  clusters: readonly CharacterCluster[];
  positions: Readonly<Record<string, Point>>;
  /** The lines as drawn, by relationship id: a sector's name keeps off the arcs they cross. */
  routes: Readonly<Record<string, readonly Point[]>>;
  /** The group a double-click made movable, if any. */
  movable: string | null;
  onMakeMovable(id: string): void;
  onGroupDown(id: string, at: Point): void;
  /** A handle of a movable box pressed: the box as drawn, and where. */
  onHandleDown(id: string, handle: ZoneHandle, rect: ClusterRect, at: Point): void;
}

const TIER_NAMES: Record<string, string> = { main: "Main", secondary: "Secondary", extras: "Extras" };

export const MapRings = memo(function MapRings({ sphere }: { sphere: MapSphere | null }) {
  if (!sphere) return null;
  return (
    <g className="qm-charmap-rings">
      <circle cx={sphere.cx} cy={sphere.cy} r={sphere.core} className="qm-charmap-core" />
      {sphere.bands.map((b) => (
        <g key={b.tier}>
          <circle cx={sphere.cx} cy={sphere.cy} r={b.r1} className="qm-charmap-ring" />
          <text x={sphere.cx} y={sphere.cy - b.r1 + 14} className="qm-charmap-ring-name">
            {TIER_NAMES[b.tier] ?? b.tier}
          </text>
        </g>
      ))}
    </g>
  );
});

export const MapGroups = memo(function MapGroups({
  clusters,
  positions,
  routes,
  movable,
  onMakeMovable,
  onGroupDown,
  onHandleDown,
}: MapGroupsProps) {
  const nameRadius = useMemo(() => {
    const lines = Object.values(routes);
    return new Map(clusters.filter((c) => c.sector).map((c) => [c.id, sectorNameRadius(c.sector!, lines)]));
  }, [clusters, routes]);
  const zone = (c: CharacterCluster) => ({
    "data-group": c.id,
    className: movable === c.id ? "qm-charmap-zone is-movable" : "qm-charmap-zone",
    onDoubleClick: (e: React.MouseEvent) => {
      e.stopPropagation();
      onMakeMovable(c.id);
    },
    onPointerDown: (e: React.PointerEvent<SVGGElement>) => {
      if (movable !== c.id || e.button !== 0) return;
      const at = mapPoint(e);
      if (!at) return;
      e.stopPropagation();
      onGroupDown(c.id, at);
    },
  });
  return (
    <g className="qm-charmap-groups">
      {clusters.map((c) => {
        const title = (
          <title>{movable === c.id ? "Drag to move this group. Click to put it down." : "Double-click to move this group"}</title>
        );
        if (c.sector) {
          const s = c.sector;
          const r = nameRadius.get(c.id) ?? s.r1 - 12;
          const arcId = `qm-charmap-arc-${c.id.replace(/[^A-Za-z0-9_-]/g, "_")}`;
          const at = (a: number) => `${s.cx + r * Math.cos(a)} ${s.cy + r * Math.sin(a)}`;
          // The name follows the outer arc, read left to right whichever side of the onion it is on.
          const lower = Math.sin((s.a0 + s.a1) / 2) > 0;
          const arc = lower
            ? `M${at(s.a1)} A${r} ${r} 0 ${s.a1 - s.a0 > Math.PI ? 1 : 0} 0 ${at(s.a0)}`
            : `M${at(s.a0)} A${r} ${r} 0 ${s.a1 - s.a0 > Math.PI ? 1 : 0} 1 ${at(s.a1)}`;
          return (
            <g key={c.id} {...zone(c)}>
              {title}
              <path d={sectorPath(s)} fill={c.color} fillOpacity={0.07} stroke={c.color} strokeDasharray="6 5" />
              <path id={arcId} d={arc} fill="none" stroke="none" />
              <text fill={c.color} className="qm-charmap-group-name" dy={lower ? -4 : 12}>
                <textPath href={`#${arcId}`} startOffset="50%">
                  {c.name}
                </textPath>
              </text>
            </g>
          );
        }
        const pts = c.chars.map((n) => positions[n]).filter((p): p is Point => p !== undefined);
        const box = c.manualRect ?? defaultClusterBox(pts);
        if (!box) return null;
        return (
          <g key={c.id} {...zone(c)}>
            {title}
            <rect
              x={box.x}
              y={box.y}
              width={box.w}
              height={box.h}
              rx={14}
              fill={c.color}
              fillOpacity={0.07}
              stroke={c.color}
              strokeDasharray="6 5"
            />
            <text x={box.x + 12} y={box.y + 18} fill={c.color} className="qm-charmap-group-name is-box">
              {c.name}
            </text>
            {movable === c.id &&
              ZONE_HANDLES.map((h) => {
                const p = handlePoint(box, h);
                return (
                  <rect
                    key={h}
                    x={p.x - 5}
                    y={p.y - 5}
                    width={10}
                    height={10}
                    className={`qm-charmap-handle is-${h}`}
                    fill={c.color}
                    onPointerDown={(e) => {
                      const at = mapPoint(e);
                      if (!at || e.button !== 0) return;
                      e.stopPropagation();
                      onHandleDown(c.id, h, box, at);
                    }}
                  />
                );
              })}
          </g>
        );
      })}
    </g>
  );
});
