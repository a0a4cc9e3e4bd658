// One character on the map: a rounded square with the main photo (or the
// colour and two letters), the name, the title and a scene badge.

import { memo } from "react";
import { MAP_TIER_COLOURS } from "../../mapmodel";
import type { Footprint, Point } from "../../maplayout";
import type { MapTier } from "../model";

export interface MapNodeProps {
  name: string;
  at: Point;
  footprint: Footprint;
  tier: MapTier;
  colour: string;
  photo: string | null;
  title: string;
  scenes: number;
  selected: boolean;
  opacity: number;
  onPointerDown(name: string, e: React.PointerEvent): void;
  onContextMenu(name: string, e: React.MouseEvent): void;
}

const initials = (name: string) => [...name.trim()].slice(0, 2).join("").toUpperCase();

export const MapNode = memo(function MapNode(p: MapNodeProps) {
  const { r } = p.footprint;
  const ring = p.tier === "protagonist" || p.tier === "main" ? MAP_TIER_COLOURS.main : MAP_TIER_COLOURS[p.tier];
  const clip = `qm-charmap-clip-${encodeURIComponent(p.name).replace(/[^A-Za-z0-9_-]/g, "_")}`;
  return (
    <g
      className={`qm-charmap-node${p.selected ? " is-selected" : ""}`}
      transform={`translate(${p.at.x} ${p.at.y})`}
      opacity={p.opacity}
      data-name={p.name}
      role="button"
      aria-label={p.name}
      onPointerDown={(e) => p.onPointerDown(p.name, e)}
      onContextMenu={(e) => p.onContextMenu(p.name, e)}
    >
      {p.selected && <rect x={-r - 5} y={-r - 5} width={2 * r + 10} height={2 * r + 10} rx={r * 0.45 + 4} className="qm-charmap-halo" />}
      {p.photo ? (
        <>
          <clipPath id={clip}>
            <rect x={-r} y={-r} width={2 * r} height={2 * r} rx={r * 0.4} />
          </clipPath>
          <image
            href={p.photo}
            x={-r}
            y={-r}
            width={2 * r}
            height={2 * r}
            preserveAspectRatio="xMidYMid slice"
            clipPath={`url(#${clip})`}
          />
        </>
      ) : (
        <>
          <rect x={-r} y={-r} width={2 * r} height={2 * r} rx={r * 0.4} fill={p.colour} />
          <text className="qm-charmap-initials" y={r * 0.18} fontSize={Math.max(11, r * 0.62)}>
            {initials(p.name)}
          </text>
        </>
      )}
      <rect x={-r} y={-r} width={2 * r} height={2 * r} rx={r * 0.4} fill="none" stroke={ring} strokeWidth={2.5} />
      <text className="qm-charmap-name" y={r + 15}>
        {p.name}
      </text>
      {p.title !== "" && (
        <text className="qm-charmap-title" y={r + 29}>
          {p.title}
        </text>
      )}
      {p.scenes > 0 && (
        <g transform={`translate(${r - 2} ${-r + 2})`} className="qm-charmap-badge">
          <circle r={9} />
          <text y={3.5}>{p.scenes > 99 ? "99+" : String(p.scenes)}</text>
        </g>
      )}
    </g>
  );
});
