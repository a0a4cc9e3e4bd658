// One row of the cast list: filter box, photo, name, scene count, tier badge
// and colour; draggable in Hierarchy mode.

import { useState, type DragEvent } from "react";
import { dropIntoZone } from "../..";
import { dropSide, sceneCountTitle, type Tier } from "../model";
import { ColourMenu } from "./ColourMenu";
import { PhotoButton } from "./PhotoButton";
import { TierMenu } from "./TierMenu";
import type { EngineData } from "./useEngineData";

/** What the rows of the list share while one is dragged. */
export interface CastDrag {
  dragging: string | null;
  setDragging(name: string | null): void;
}

export interface CastRowProps {
  data: EngineData;
  name: string;
  tier: Tier | null;
  drag: CastDrag;
  onSelect(name: string): void;
  onAlert(text: string): void;
}

export function CastRow({ data, name, tier, drag, onSelect, onAlert }: CastRowProps) {
  const [over, setOver] = useState<"before" | "after" | null>(null);
  const filter = data.filter;
  const filtered = filter?.names.includes(name) ?? false;
  const count = data.countOf(name);
  const countTitle = sceneCountTitle(count);
  const draggable = tier !== null;
  const sideOf = (e: DragEvent<HTMLElement>) => {
    const box = e.currentTarget.getBoundingClientRect();
    return dropSide(e.clientY, box.top, box.height);
  };
  return (
    <li
      className={`qm-engine-row${over ? ` is-drop-${over}` : ""}${drag.dragging === name ? " is-dragged" : ""}`}
      data-character={name}
      draggable={draggable}
      tabIndex={0}
      onClick={() => onSelect(name)}
      onKeyDown={(e) => {
        if (e.target === e.currentTarget && (e.key === "Enter" || e.key === " ")) {
          e.preventDefault();
          onSelect(name);
        }
      }}
      onDragStart={(e) => {
        if (!draggable) return;
        drag.setDragging(name);
        e.dataTransfer.setData("text/plain", name);
        e.dataTransfer.effectAllowed = "move";
      }}
      onDragEnd={() => drag.setDragging(null)}
      onDragOver={(e) => {
        if (!draggable || drag.dragging === null || drag.dragging === name) return;
        e.preventDefault();
        setOver(sideOf(e));
      }}
      onDragLeave={() => setOver(null)}
      onDrop={(e) => {
        e.preventDefault();
        setOver(null);
        const dragged = drag.dragging;
        drag.setDragging(null);
        if (!draggable || dragged === null || dragged === name) return;
        data.edits.setOrder(dropIntoZone(data.records.charOrder, dragged, name, sideOf(e), data.allChars, data.countOf));
      }}
    >
      {filter ? (
        <input
          type="checkbox"
          className="qm-engine-filterbox"
          checked={filtered}
          title={filtered ? "Remove from filter" : "Add to filter"}
          aria-label={filtered ? "Remove from filter" : "Add to filter"}
          onClick={(e) => e.stopPropagation()}
          onChange={() => filter.toggle(name)}
        />
      ) : null}
      <PhotoButton data={data} name={name} title="Upload character photo" onAlert={onAlert} />
      <span className="qm-engine-rowname">{name}</span>
      {countTitle ? (
        <span className="qm-engine-count" title={countTitle}>
          {count}
        </span>
      ) : null}
      {tier ? <TierMenu data={data} name={name} tier={tier} /> : null}
      <ColourMenu data={data} name={name} />
    </li>
  );
}
