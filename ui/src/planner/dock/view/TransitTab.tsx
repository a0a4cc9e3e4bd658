// The Transit tab: the parked cards, each with where it lives, its stack and
// its copies; dragging one onto the board opens the placement question.

import { useState } from "react";
import type { Board } from "../../model";
import type { TransitRow } from "../model/transitRows";
import type { TileDrag } from "./DockTiles";

/** Props of `TransitTab`. */
export interface TransitTabProps {
  rows: readonly TransitRow[];
  /** Every row, before the search; empty means nothing is parked. */
  total: number;
  query: string;
  active: Board;
  boards: readonly Board[];
  /** True in the Chapters view: tiles cannot be dragged there. */
  locked: boolean;
  dragOf(row: TransitRow, stack: number | null): TileDrag;
  onRelease(entryId: string): void;
}

function badgeOf(boards: readonly Board[], id: string): string {
  const i = boards.findIndex((b) => b.id === id);
  const b = boards[i];
  if (b?.backstage === true) return "BS";
  return String(i + 1);
}

function TransitTile({ row, props }: { row: TransitRow; props: TransitTabProps }) {
  const [open, setOpen] = useState(false);
  const here = row.boardId === props.active.id;
  const where = here ? "This board" : `From ${row.boardName}`;
  const track = row.track ?? "Track 1";
  const whereTip = here ? `On this board, track “${track}”` : `From the board “${row.boardName}”, track “${track}”`;
  const echoes = Math.min(2, Math.max(0, props.boards.length - 1));
  const drag = props.locked ? { draggable: false as const } : props.dragOf(row, null);
  return (
    <div
      className="qm-dock-tile qm-transit-tile"
      title={props.locked ? "Switch to Develop to place this card" : "Drag onto the board to place it"}
      data-transit-uid={row.uid}
      {...drag}
    >
      <div className="qm-transit-band" style={{ background: row.bandColor ?? "var(--qm-rule-strong)" }}>
        {row.chapter ?? "No chapter"}
      </div>
      <div className="qm-dock-tile-name">{row.title}</div>
      <div className="qm-dock-tile-cat">
        <span className={`qm-transit-badge qm-transit-echo-${echoes}`}>{badgeOf(props.boards, row.boardId)}</span>
        <span title={whereTip}>
          {where} · {track}
        </span>
      </div>
      {row.stacked.length === 0 ? (
        <div className="qm-transit-note">Single card</div>
      ) : (
        <button
          type="button"
          className="qm-dock-mini"
          title={open ? "Hide its stacked cards" : "Show its stacked cards, to drag one out on its own"}
          onClick={() => setOpen((o) => !o)}
        >
          {open ? "Hide stack" : `×${row.stacked.length + 1} in stack`}
        </button>
      )}
      {open ? (
        <ul className="qm-transit-stack">
          {row.stacked.map((s) => (
            <li key={s.position} title="Drag this card out on its own" {...(props.locked ? {} : props.dragOf(row, s.position))}>
              {s.title}
            </li>
          ))}
        </ul>
      ) : null}
      {row.copiesOn.length > 0 ? <div className="qm-transit-note">Copies on {row.copiesOn.join(", ")}</div> : null}
      <button
        type="button"
        className="qm-dock-mini qm-transit-release"
        title="Take this card off the Card Dock. It stays on its board."
        onClick={() => props.onRelease(row.entryId)}
      >
        Release from dock
      </button>
    </div>
  );
}

/** The parked cards, or what to do when there are none. */
export function TransitTab(props: TransitTabProps) {
  if (props.total === 0) {
    return (
      <div className="qm-dock-empty">
        Drag a card into the Card Dock, or use its Card Dock button <span className="qm-dock-icon">▭</span> then drag it onto another board.
      </div>
    );
  }
  if (props.rows.length === 0) return <div className="qm-dock-empty">No parked card matches “{props.query.trim()}”.</div>;
  return (
    <>
      {props.locked ? <div className="qm-dock-label">Switch to Develop to place these cards.</div> : null}
      {props.rows.map((row) => (
        <TransitTile key={row.entryId} row={row} props={props} />
      ))}
    </>
  );
}
