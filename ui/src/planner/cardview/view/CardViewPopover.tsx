// The card-view popover under the toolbar's card-view button: the master
// view for the whole board, the project's custom views (drawn by their
// owner), and each track's own height or hidden state.

import { useEffect, useLayoutEffect, useRef, useState, type DragEvent, type ReactNode } from "react";
import type { CardHeight } from "../../model";
import type { CardSpread } from "../../controller";
import { CARD_HEIGHTS, CARD_SPREADS, HEIGHT_NAME, HEIGHT_SHORT, SPREAD_NAME, cardCountText, cardLookTitle } from "../model/cardLooks";
import {
  hideEvery,
  hideTrack,
  isSoloed,
  RESET_LAYOUT,
  rowMark,
  setEveryHeight,
  setTrackHeight,
  showEvery,
  soloTrack,
  type TrackLayout,
  type TrackLayoutRow,
} from "../model/trackLayout";
import { CardLookPicture } from "./CardLookPicture";
import "./cardViewPopover.css";

/** The popover's widths: room for the Per Track table, or the grid alone. */
export const WIDE_PX = 960;
export const NARROW_PX = 384;
const MARGIN_PX = 12;

/** Props of `CardViewPopover`. */
export interface CardViewPopoverProps {
  /** The board's tracks in board order. */
  rows: readonly TrackLayoutRow[];
  layout: TrackLayout;
  master: CardHeight;
  /** Whether any stack is fanned now. */
  fanned: boolean;
  /** The button it opened from: centred under it, and a press on it is left to the button. */
  anchor: HTMLElement | null;
  /** A cell of All Tracks; the popover closes after it. */
  onChooseLook(height: CardHeight, spread: CardSpread): void;
  onLayout(next: TrackLayout): void;
  /** Moves a track to the place of another; without it the rows cannot be dragged. */
  onMoveTrack?(from: number, to: number): void;
  /** The "Custom Views" section, drawn whole by its owner under All Tracks; without it there is none. */
  customViews?: ReactNode;
  onClose(): void;
}

function placeUnder(anchor: HTMLElement | null, width: number): { left: number; top: number } {
  const r = anchor?.getBoundingClientRect();
  const centre = r ? r.left + r.width / 2 : window.innerWidth / 2;
  const left = Math.max(MARGIN_PX, Math.min(centre - width / 2, window.innerWidth - width - MARGIN_PX));
  return { left, top: r ? r.bottom + 6 : 64 };
}

function Section({ title, hint, children }: { title: string; hint?: string; children: ReactNode }) {
  return (
    <section className="qm-cvp-section">
      <h3 className="qm-cvp-title">{title}</h3>
      {hint ? <p className="qm-cvp-hint">{hint}</p> : null}
      {children}
    </section>
  );
}

function AllTracks({ master, fanned, onChoose }: { master: CardHeight; fanned: boolean; onChoose(h: CardHeight, s: CardSpread): void }) {
  const now: CardSpread = fanned ? "fanned" : "stacked";
  return (
    <div className="qm-cvp-grid" role="grid">
      <span />
      {CARD_HEIGHTS.map((h) => (
        <span key={h} className="qm-cvp-colhead">
          {HEIGHT_NAME[h]}
        </span>
      ))}
      {CARD_SPREADS.map((s) => [
        <span key={s} className="qm-cvp-rowhead">
          {SPREAD_NAME[s]}
        </span>,
        ...CARD_HEIGHTS.map((h) => (
          <button
            key={`${h}-${s}`}
            type="button"
            className="qm-cvp-cell"
            title={cardLookTitle(h, s)}
            aria-label={cardLookTitle(h, s)}
            aria-pressed={h === master && s === now}
            onClick={() => onChoose(h, s)}
          >
            <CardLookPicture height={h} spread={s} />
          </button>
        )),
      ])}
    </div>
  );
}

interface PerTrackProps {
  rows: readonly TrackLayoutRow[];
  layout: TrackLayout;
  master: CardHeight;
  onLayout(next: TrackLayout): void;
  onMoveTrack?(from: number, to: number): void;
}

function PerTrack({ rows, layout, master, onLayout, onMoveTrack }: PerTrackProps) {
  const keys = rows.map((r) => r.key);
  const [dragging, setDragging] = useState<number | null>(null);
  const [over, setOver] = useState<number | null>(null);
  const canDrag = (row: TrackLayoutRow) => onMoveTrack !== undefined && row.movable;
  const dropOn = (row: TrackLayoutRow) => (e: DragEvent) => {
    e.preventDefault();
    if (dragging !== null && dragging !== row.key && row.movable) onMoveTrack?.(dragging, row.key);
    setDragging(null);
    setOver(null);
  };
  return (
    <>
      <div className="qm-cvp-links">
        <button type="button" className="qm-text-button" title="Show all tracks" onClick={() => onLayout(showEvery(layout))}>
          Show all
        </button>
        <button type="button" className="qm-text-button" title="Hide all tracks" onClick={() => onLayout(hideEvery(layout, keys))}>
          Hide all
        </button>
        <button
          type="button"
          className="qm-text-button"
          title="Clear each track's own settings and follow the master card view"
          onClick={() => onLayout(RESET_LAYOUT)}
        >
          Reset
        </button>
      </div>
      <p className="qm-cvp-hint">Set each track’s height or hide it · drag to reorder · click a column heading to set all.</p>
      <div className="qm-cvp-table" role="table">
        <div className="qm-cvp-trow qm-cvp-thead" role="row">
          <span />
          <span />
          <span />
          <span />
          {CARD_HEIGHTS.map((h) => (
            <button
              key={h}
              type="button"
              className="qm-cvp-heading"
              title={`Set all tracks to ${HEIGHT_NAME[h]}`}
              onClick={() => onLayout(setEveryHeight(keys, h))}
            >
              {HEIGHT_NAME[h]}
            </button>
          ))}
          <button type="button" className="qm-cvp-heading" title="Set all tracks to Hide" onClick={() => onLayout(hideEvery(layout, keys))}>
            Hide
          </button>
        </div>
        {rows.map((row) => {
          const mark = rowMark(row, master);
          const soloed = isSoloed(layout, keys, row.key);
          return (
            <div
              key={row.key}
              role="row"
              data-track-row={row.key}
              className={`qm-cvp-trow${row.hidden ? " is-hidden" : ""}${dragging === row.key ? " is-dragging" : ""}${over === row.key ? " is-over" : ""}`}
              draggable={canDrag(row)}
              onDragStart={(e) => {
                if (!canDrag(row)) return;
                setDragging(row.key);
                e.dataTransfer.effectAllowed = "move";
                e.dataTransfer.setData("text/plain", "track");
              }}
              onDragOver={(e) => {
                if (dragging === null || !row.movable) return;
                e.preventDefault();
                setOver(row.key);
              }}
              onDragLeave={() => setOver((o) => (o === row.key ? null : o))}
              onDrop={dropOn(row)}
              onDragEnd={() => {
                setDragging(null);
                setOver(null);
              }}
            >
              <span className="qm-cvp-grip" aria-hidden="true">
                {canDrag(row) ? "⠿" : ""}
              </span>
              <span className="qm-cvp-name">{row.title}</span>
              <span className="qm-cvp-count" title={cardCountText(row.cards)}>
                {row.cards}
              </span>
              <button
                type="button"
                className="qm-cvp-solo"
                aria-pressed={soloed}
                title={soloed ? "Soloed. Click to show all tracks." : "Solo: show only this track"}
                onClick={() => onLayout(soloTrack(layout, keys, row.key))}
              >
                S
              </button>
              {CARD_HEIGHTS.map((h) => (
                <button
                  key={h}
                  type="button"
                  className="qm-cvp-height"
                  aria-pressed={mark === h}
                  title={`${row.title}: ${HEIGHT_SHORT[h]}`}
                  aria-label={`${row.title}: ${HEIGHT_SHORT[h]}`}
                  onClick={() => onLayout(setTrackHeight(layout, row.key, h))}
                >
                  <span className={`qm-cvp-bar is-${h}`} aria-hidden="true" />
                </button>
              ))}
              <button
                type="button"
                className="qm-cvp-hide"
                aria-pressed={mark === "hide"}
                title={`Hide ${row.title}`}
                aria-label={`Hide ${row.title}`}
                onClick={() => onLayout(hideTrack(layout, row.key))}
              >
                ✕
              </button>
            </div>
          );
        })}
      </div>
    </>
  );
}

/** The card-view popover; it closes on a press outside it, on Escape, and after a master view is chosen. */
export function CardViewPopover(props: CardViewPopoverProps) {
  const { anchor, onClose } = props;
  const ref = useRef<HTMLDivElement>(null);
  const wide = props.rows.length >= 2;
  const width = wide ? WIDE_PX : NARROW_PX;
  const [pos, setPos] = useState(() => placeUnder(anchor, width));

  useLayoutEffect(() => {
    const place = () => setPos(placeUnder(anchor, width));
    place();
    window.addEventListener("resize", place);
    return () => window.removeEventListener("resize", place);
  }, [anchor, width]);

  useEffect(() => {
    const onPress = (e: MouseEvent) => {
      const target = e.target instanceof Node ? e.target : null;
      // A press on the button is the button's: it closes the popover itself.
      if (target && (ref.current?.contains(target) || anchor?.contains(target))) return;
      onClose();
    };
    const onKey = (e: KeyboardEvent) => {
      // A field inside that takes Escape for itself keeps the popover open.
      if (e.key === "Escape" && !e.defaultPrevented) onClose();
    };
    document.addEventListener("mousedown", onPress, true);
    document.addEventListener("keydown", onKey);
    return () => {
      document.removeEventListener("mousedown", onPress, true);
      document.removeEventListener("keydown", onKey);
    };
  }, [anchor, onClose]);

  return (
    <div
      ref={ref}
      className={`qm-cvp${wide ? " is-wide" : ""}`}
      style={{ left: pos.left, top: pos.top, width }}
      role="dialog"
      aria-label="Card view"
    >
      <div className="qm-cvp-side">
        <Section title="All Tracks" hint="Set the global appearance of your tracks.">
          <AllTracks
            master={props.master}
            fanned={props.fanned}
            onChoose={(h, s) => {
              props.onChooseLook(h, s);
              onClose();
            }}
          />
        </Section>
        {props.customViews}
      </div>
      {wide ? (
        <div className="qm-cvp-main">
          <Section title="Per Track">
            <PerTrack
              rows={props.rows}
              layout={props.layout}
              master={props.master}
              onLayout={props.onLayout}
              onMoveTrack={props.onMoveTrack}
            />
          </Section>
        </div>
      ) : null}
    </div>
  );
}
