// The Tracks popover under the toolbar's Tracks button: one row per titled
// track to select, rename, drag to another place or delete it, and New Track.

import { useEffect, useRef, useState } from "react";
import { InlineNameField } from "../../../kit/InlineNameField";
import { useRowReorder, type RowDrag } from "../../../kit/useRowReorder";
import type { Board, TrackKey } from "../../model";
import { sceneCountText, trackRows, type TrackRow } from "../model/trackRows";
import "./tracksPopover.css";

export interface TracksPopoverProps {
  board: Board;
  /** Where the popover hangs: under this box (the Tracks button), in window pixels. */
  anchor: { left: number; bottom: number } | null;
  onClose(): void;
  onSelect(key: TrackKey): void;
  /** Renames the track whose title stands at `position`. */
  onRename(position: number, name: string): void;
  onMove(from: TrackKey, to: TrackKey): void;
  /** Asks the Remove track question. */
  onDelete(key: TrackKey): void;
  onNewTrack(): void;
}

// The toolbar button that opens the popover.
const TRACKS_BUTTON = ".qm-tb-tracks";

// A single click waits this long for a second one, which renames instead of selecting.
const DOUBLE_CLICK_MS = 250;

interface RowProps {
  row: TrackRow;
  props: TracksPopoverProps;
  drag: RowDrag<TrackKey>;
}

function Row({ row, props, drag }: RowProps) {
  const [editing, setEditing] = useState(false);
  const reorder = useRowReorder(row.key, drag, !editing);
  const clickTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (clickTimer.current) clearTimeout(clickTimer.current);
    },
    [],
  );
  const startRename = () => {
    if (clickTimer.current) clearTimeout(clickTimer.current);
    clickTimer.current = null;
    setEditing(true);
  };
  return (
    <li
      className={`qm-tp-row${reorder.dragged ? " is-dragging" : ""}${reorder.over ? " is-over" : ""}`}
      data-track-row={row.key}
      {...reorder.rowProps}
    >
      <span className="qm-tp-grip" aria-hidden="true">
        ⠿
      </span>
      <span className="qm-tp-number">{row.number}</span>
      {editing ? (
        <InlineNameField
          className="qm-tp-field"
          ariaLabel="Track name"
          initial={row.title}
          onCommit={(text) => {
            setEditing(false);
            if (text.trim() !== row.title) props.onRename(row.key, text);
          }}
          onCancel={() => setEditing(false)}
        />
      ) : (
        <button
          type="button"
          className="qm-tp-title"
          title="Click to select · Double-click to rename"
          onClick={(e) => {
            if (e.detail > 1) return;
            clickTimer.current = setTimeout(() => {
              clickTimer.current = null;
              props.onSelect(row.key);
              props.onClose();
            }, DOUBLE_CLICK_MS);
          }}
          onDoubleClick={startRename}
        >
          {row.title}
        </button>
      )}
      <span className="qm-tp-count">{sceneCountText(row.scenes)}</span>
      <button type="button" className="qm-tp-icon qm-tp-rename" title="Rename track" aria-label="Rename track" onClick={startRename}>
        ✎
      </button>
      <button
        type="button"
        className="qm-tp-icon qm-tp-delete"
        title="Delete track"
        aria-label="Delete track"
        onClick={() => {
          props.onDelete(row.key);
          props.onClose();
        }}
      >
        <svg viewBox="0 0 16 16" width="14" height="14" aria-hidden="true">
          <path
            d="M3 4h10M6.5 4V2.5h3V4M4.5 4l.7 9.5h5.6l.7-9.5"
            fill="none"
            stroke="currentColor"
            strokeWidth="1.3"
            strokeLinejoin="round"
          />
        </svg>
      </button>
    </li>
  );
}

/** The Tracks popover; a press outside closes it. */
export function TracksPopover(props: TracksPopoverProps) {
  const ref = useRef<HTMLDivElement>(null);
  const [dragging, setDragging] = useState<TrackKey | null>(null);
  const { onClose } = props;
  // A press outside closes it; a press on the Tracks button is left to the button, which toggles it.
  useEffect(() => {
    const onPress = (e: MouseEvent) => {
      const target = e.target instanceof Element ? e.target : null;
      if (target && (ref.current?.contains(target) || target.closest(TRACKS_BUTTON))) return;
      onClose();
    };
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape" && !(e.target instanceof HTMLInputElement)) onClose();
    };
    document.addEventListener("mousedown", onPress, true);
    window.addEventListener("keydown", onKey);
    return () => {
      document.removeEventListener("mousedown", onPress, true);
      window.removeEventListener("keydown", onKey);
    };
  }, [onClose]);
  const rows = trackRows(props.board);
  const place = props.anchor ? { left: Math.max(12, props.anchor.left), top: props.anchor.bottom + 6 } : undefined;
  return (
    <div ref={ref} className="qm-tp" role="dialog" aria-label="Tracks" style={place}>
      <div className="qm-tp-head">
        <span className="qm-tp-heading">TRACKS</span>
        <button
          type="button"
          className="qm-tp-new"
          onClick={() => {
            props.onNewTrack();
            props.onClose();
          }}
        >
          + New Track
        </button>
      </div>
      <p className="qm-tp-hint">Drag tracks up and down to reorder</p>
      <ul className="qm-tp-list">
        {rows.map((r) => (
          <Row key={`${r.key}:${r.title}`} row={r} props={props} drag={{ dragging, setDragging, onMove: props.onMove }} />
        ))}
      </ul>
    </div>
  );
}
