// One kind in the picker: its tile over its name, scrolled into view when it
// becomes the chosen one. Kinds without a shipped tile are drawn live.

import { useEffect, useRef, useState } from "react";
import { rasterThumbnail, rasteredThumbnail, svgDataUrl, thumbnailSvg, tileSrc } from "../../pictures/cache";

export interface FeatureTileProps {
  id: string;
  name: string;
  chosen: boolean;
  wide?: boolean;
  onPick(id: string): void;
}

function firstSrc(id: string): string | null {
  const tile = tileSrc(id);
  if (tile) return tile;
  const kept = rasteredThumbnail(id);
  if (kept) return kept;
  const svg = thumbnailSvg(id);
  return svg ? svgDataUrl(svg) : null;
}

export function FeatureTile({ id, name, chosen, wide = false, onPick }: FeatureTileProps) {
  const ref = useRef<HTMLButtonElement>(null);
  const [src, setSrc] = useState(() => firstSrc(id));
  useEffect(() => {
    if (chosen) ref.current?.scrollIntoView?.({ block: "nearest" });
  }, [chosen]);
  useEffect(() => {
    if (tileSrc(id) || rasteredThumbnail(id)) return;
    let live = true;
    void rasterThumbnail(id, wide).then((url) => live && url && setSrc(url));
    return () => {
      live = false;
    };
  }, [id, wide]);
  return (
    <button
      ref={ref}
      type="button"
      className={`wf-tile${chosen ? " is-chosen" : ""}${wide ? " is-wide" : ""}`}
      aria-pressed={chosen}
      data-kind={id}
      onClick={() => onPick(id)}
    >
      {src && <img src={src} alt="" draggable={false} />}
      <span>{name}</span>
    </button>
  );
}
