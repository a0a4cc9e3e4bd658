// The small tiles of Glance mode: one per filled slot, grouped by track, each
// opening its card in the Beat Writer.

import { memo } from "react";
import { isLightColor } from "../../../kit/palettes";
import { ColorButton, StageControl, TILE_COLOR_ROWS } from "../cards/CardPopups";
import type { CardData } from "../../model/cardData";
import { useCardHost } from "../cards/cardHost";
import "../cards/cardParts.css";
import "./IndexTile.css";

/** Props of `IndexTile`. */
export interface IndexTileProps {
  data: CardData;
  label: string;
  subLabel: string | null;
}

/** The title a tile shows: the title, else the card's name, else "Untitled". */
export function tileTitle(data: Pick<CardData, "title" | "kindName" | "library">): string {
  if (data.title.trim() !== "") return data.title;
  if (data.library && data.kindName) return data.kindName;
  return "Untitled";
}

function IndexTileView({ data, label, subLabel }: IndexTileProps) {
  const { ops } = useCardHost();
  const fill = data.color?.mode === "fill" ? data.color.hex : null;
  const accent = data.color?.mode === "accent" ? data.color.hex : null;
  const title = tileTitle(data);
  return (
    <div
      className={`qm-tile ${fill ? (isLightColor(fill) ? "qm-ink-dark" : "qm-ink-light") : ""}`}
      style={fill ? { background: fill } : undefined}
      title={title}
      onClick={() => ops.openBeatWriter(data.slot)}
    >
      {accent ? <div className="qm-accent" style={{ background: accent }} /> : null}
      <div className="qm-tile-head" onClick={(e) => e.stopPropagation()}>
        <span className="qm-card-label">{label}</span>
        {subLabel ? <span className="qm-tile-sub">{subLabel}</span> : null}
        <StageControl status={data.status} onChange={(s) => ops.setStatus(data.slot, s)} />
        <span className="qm-grow" />
        <ColorButton color={data.color} rows={TILE_COLOR_ROWS} title="Card colour" onChange={(c) => ops.setColor(data.slot, c)} />
      </div>
      {data.orphanScene && !data.chapter ? <div className="qm-tile-orphan">Orphan Scene</div> : null}
      <div className="qm-tile-title">{title}</div>
      <button
        type="button"
        className="qm-text-button qm-tile-open"
        onClick={(e) => {
          e.stopPropagation();
          ops.openBeatWriter(data.slot);
        }}
      >
        Open beat writer
      </button>
    </div>
  );
}

/** A Glance tile. */
export const IndexTile = memo(IndexTileView);
