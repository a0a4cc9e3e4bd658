// A feature on a route's line, on either kind of map: its picture, or the
// "Drawing…" placeholder until there is one, and a dot on the line while it
// is selected or dragged.

import type { PointerEvent as ReactPointerEvent } from "react";
import { shownBitmap, type DrawnFeature, type DrawnPicture } from "../../model";

export interface RouteFeatureMarkProps {
  drawn: DrawnFeature;
  selected: boolean;
  dragged: boolean;
  onPointerDown(e: ReactPointerEvent): void;
}

export function RouteFeatureMark({ drawn: f, selected, dragged, onPointerDown }: RouteFeatureMarkProps) {
  return (
    <g className={`qm-locmap-feature${selected ? " is-selected" : ""}`} data-feature={f.feature.id} onPointerDown={onPointerDown}>
      {f.picture ? (
        <FeatureImage picture={f.picture} />
      ) : (
        <g className="qm-locmap-drawing" transform={`translate(${f.at.x} ${f.at.y})`}>
          <ellipse rx={f.placeholder} ry={f.placeholder * 0.42} />
          <text textAnchor="middle" dominantBaseline="central">
            Drawing…
          </text>
        </g>
      )}
      {(selected || dragged) && (
        <circle cx={f.at.x} cy={f.at.y} r={selected ? 6.5 : 4.5} className={`qm-locmap-featuredot${selected ? " is-selected" : ""}`} />
      )}
    </g>
  );
}

function FeatureImage({ picture }: { picture: DrawnPicture }) {
  const { href, x, y, width, height } = shownBitmap(picture, typeof window === "undefined" ? 1 : window.devicePixelRatio || 1);
  return <image href={href} x={x} y={y} width={width} height={height} />;
}
