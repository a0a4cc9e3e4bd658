// The frame of a slot without a card: its label, stage, title and the beat's
// guidance, with a way to put a Blank Scene Card into it.

import { memo } from "react";
import { StageControl } from "./CardPopups";
import { useCardHost } from "./cardHost";
import "./cardParts.css";
import "./EmptySlot.css";

/** Props of `EmptySlot`. */
export interface EmptySlotProps {
  slot: number;
  label: string;
  title: string;
  status: string | null;
  beatDesc: string;
  selected: boolean;
  /** The first slot of a structure template's run. */
  templateStart?: boolean;
  /** Puts a Blank Scene Card into the slot. */
  onFill?: (slot: number) => void;
}

function EmptySlotView({ slot, label, title, status, beatDesc, selected, templateStart, onFill }: EmptySlotProps) {
  const { ops } = useCardHost();
  return (
    <div className="qm-card-wrap" data-slot={slot}>
      <div className={`qm-empty-slot qm-card-cv ${selected ? "qm-card-selected" : ""}`} onMouseDown={() => ops.select(slot)}>
        <div className="qm-empty-head">
          <span className="qm-card-label">{label}</span>
          <span className="qm-muted">·</span>
          <StageControl status={status} onChange={(s) => ops.setStatus(slot, s)} hideWhenEmpty />
          {templateStart ? <span className="qm-template-start">▸ start</span> : null}
          <span className="qm-grow" />
          {ops.deleteShell ? (
            <button
              type="button"
              className="qm-icon-button qm-hover-only"
              title="Remove this beat"
              aria-label="Remove this beat"
              onClick={() => ops.deleteShell!(slot)}
            >
              ✕
            </button>
          ) : null}
        </div>
        <input
          className="qm-empty-title"
          value={title}
          placeholder="beat title…"
          onChange={(e) => ops.setTitle(slot, e.target.value.replace(/[\r\n]+/g, " "))}
        />
        {beatDesc ? <p className="qm-beat-desc">{beatDesc}</p> : null}
        {onFill ? (
          <button type="button" className="qm-fill" title="Add a blank scene card, ready to fill in" onClick={() => onFill(slot)}>
            + Blank Scene Card
          </button>
        ) : null}
      </div>
    </div>
  );
}

/** An empty slot's frame, drawn again only when its texts change. */
export const EmptySlot = memo(EmptySlotView);
