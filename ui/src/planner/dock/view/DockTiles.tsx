// The Card Dock's tiles: a library card (technique or psychology card), a
// hand-made tool card, each draggable onto the board.

import { useEffect, useState, type DragEvent, type ReactNode } from "react";
import { isPsychKind, type TechniqueSummary } from "../../model";
import { sdtStepsOf } from "../../../library/sdt";
import { cardLensColor } from "../../../library/model";

/** What a tile's drag spreads onto it. */
export interface TileDrag {
  draggable: boolean;
  onDragStart(e: DragEvent<HTMLElement>): void;
  onDragEnd(): void;
  onDragOver?(e: DragEvent<HTMLElement>): void;
}

const ADDED_MS = 900;

function Bars({ card }: { card: TechniqueSummary }) {
  const steps = sdtStepsOf(card);
  const bars: [string, number | null][] = [
    ["Speed", steps.speed],
    ["Demand", steps.demand],
    ["Tension", steps.tension],
  ];
  const shown = bars.filter(([, v]) => typeof v === "number" && v > 0) as [string, number][];
  if (shown.length === 0) return null;
  return (
    <div className="qm-dock-bars">
      {shown.map(([label, v]) => (
        <span key={label} className="qm-dock-bar" title={`${label} ${v} of 3`}>
          <span className="qm-dock-bar-label">{label[0]}</span>
          <span className="qm-dock-bar-track">
            <span className="qm-dock-bar-fill" style={{ width: `${(v / 3) * 100}%` }} />
          </span>
        </span>
      ))}
    </div>
  );
}

/** Props of `LibraryTile`. */
export interface LibraryTileProps {
  card: TechniqueSummary;
  drag: TileDrag;
  onOpen(): void;
  onAdd(): void;
  /** Present on a favourite: "✕" takes it off the saved cards. */
  onRemove?(): void;
  /** A line under the tile ("↳ <scene>"). */
  footnote?: ReactNode;
}

/** A library card: name, definition, category or lens, the non-zero measures; a click opens the card. */
export function LibraryTile({ card, drag, onOpen, onAdd, onRemove, footnote }: LibraryTileProps) {
  const [added, setAdded] = useState(false);
  useEffect(() => {
    if (!added) return;
    const t = setTimeout(() => setAdded(false), ADDED_MS);
    return () => clearTimeout(t);
  }, [added]);
  const psych = isPsychKind(card.id);
  const long = card.name.length > 40;
  return (
    <div
      className="qm-dock-tile"
      role="button"
      tabIndex={0}
      style={{ borderTopColor: cardLensColor(card) }}
      data-dock-kind={card.id}
      onClick={onOpen}
      onKeyDown={(e) => (e.key === "Enter" ? onOpen() : undefined)}
      {...drag}
    >
      <div className={`qm-dock-tile-name ${long ? "qm-dock-tile-name-long" : ""}`}>{card.name}</div>
      <div className="qm-dock-tile-def">
        <span>{card.definition}</span>
      </div>
      <div className="qm-dock-tile-cat">{psych ? card.categoryName || "Psychology" : card.categoryName}</div>
      <Bars card={card} />
      <div className="qm-dock-tile-actions" onClick={(e) => e.stopPropagation()}>
        <button type="button" className="qm-dock-mini" onClick={onOpen}>
          Preview
        </button>
        <button
          type="button"
          className="qm-dock-mini"
          onClick={() => {
            onAdd();
            setAdded(true);
          }}
        >
          {added ? "✓ Added" : "Add to track"}
        </button>
        {onRemove ? (
          <button type="button" className="qm-dock-mini qm-dock-remove" title="Remove from saved" onClick={onRemove}>
            ✕
          </button>
        ) : null}
      </div>
      {footnote ? <div className="qm-dock-tile-foot">{footnote}</div> : null}
    </div>
  );
}

/** A hand-made card: its glyph and name; drag to place, click to add. */
export function ToolTile({ glyph, name, drag, onAdd }: { glyph: string; name: string; drag: TileDrag; onAdd(): void }) {
  return (
    <div className="qm-dock-tile qm-dock-tool" role="button" tabIndex={0} onClick={onAdd} {...drag}>
      <div className="qm-dock-tool-glyph">{glyph}</div>
      <div className="qm-dock-tile-name">{name}</div>
      <div className="qm-dock-tile-cat">drag · click</div>
    </div>
  );
}
