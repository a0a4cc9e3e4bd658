// The groups as dashed zones with their names (a ring sector on the onion, a
// box elsewhere), and the onion's rings behind them.

import { memo } from "react";
import { defaultClusterBox, type CharacterCluster, type MapSphere, type Point } from "../../mapmodel";
import { sectorPath } from "../model";

export interface MapGroupsProps {
  clusters: readonly CharacterCluster[];
  positions: Readonly<Record<string, Point>>;
  sphere: MapSphere | null;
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

export const MapGroups = memo(function MapGroups({ clusters, positions }: MapGroupsProps) {
  return (
    <g className="qm-charmap-groups">
      {clusters.map((c) => {
        if (c.sector) {
          const s = c.sector;
          const mid = (s.a0 + s.a1) / 2;
          const r = s.r1 - 12;
          return (
            <g key={c.id} data-group={c.id}>
              <path d={sectorPath(s)} fill={c.color} fillOpacity={0.07} stroke={c.color} strokeDasharray="6 5" />
              <text x={s.cx + r * Math.cos(mid)} y={s.cy + r * Math.sin(mid)} fill={c.color} className="qm-charmap-group-name">
                {c.name}
              </text>
            </g>
          );
        }
        const pts = c.chars.map((n) => positions[n]).filter((p): p is Point => p !== undefined);
        const box = c.manualRect ?? defaultClusterBox(pts);
        if (!box) return null;
        return (
          <g key={c.id} data-group={c.id}>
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
          </g>
        );
      })}
    </g>
  );
});
