// The Develop view: the Orphan Scenes lane above, then one lane per track,
// each a header row over a scrolling row of its slots.

import { memo, useState, type ReactNode } from "react";
import type { Board, WritingStyle } from "../../model/board";
import { normalizeWritingStyle } from "../../../writer";
import { SceneCard } from "../cards/SceneCard";
import { EmptySlot } from "../cards/EmptySlot";
import { cardViewOf, slotLabel, type CardData, type CardHeight } from "../cards/cardData";
import { TrackHeader } from "./TrackHeader";
import { CELL_PX, boardLanes, laneCardCount, passesOrphanSearch, type Lane } from "./laneModel";
import { VirtualRow, type RowItem } from "./VirtualRow";
import type { PlannerUi } from "../PlannerController";

/** What the lanes do besides the card operations. */
export interface LaneActions {
  toggleTrack(key: number): void;
  selectTrack(key: number): void;
  toggleOrphans(): void;
  renameTrack(position: number, name: string): void;
  removeTrack(key: number): void;
  setTrackStyle(key: number, style: WritingStyle | null): void;
  addSlot(key: number | null, fill: "blank" | "empty"): void;
  addOrphanSlot(fill: "blank" | "empty"): void;
  fillSlot(slot: number): void;
  openStacked(slot: number, pos: number): void;
  insertInStack(slot: number, pos: number): void;
  setStackExclude(slot: number, pos: number, excluded: boolean): void;
}

/** Props of `BoardLanes`. */
export interface BoardLanesProps {
  board: Board;
  cards: readonly CardData[];
  ui: PlannerUi;
  master: CardHeight;
  actions: LaneActions;
}

function trackStyleOf(board: Board, title: string | null): { style: WritingStyle; inherited: boolean } {
  const own = title !== null ? normalizeWritingStyle(board.trackStyles?.[title]) : null;
  return { style: own ?? normalizeWritingStyle(board.writingStyle) ?? "book", inherited: own === null };
}

function LaneAdders({ onAdd }: { onAdd: (fill: "blank" | "empty") => void }) {
  return (
    <div className="qm-lane-add">
      <button type="button" className="qm-add-card" title="Add a blank scene card, ready to fill in" onClick={() => onAdd("blank")}>
        <span className="qm-add-plus">+</span>
        <span className="qm-add-text">
          <span className="qm-add-title">Add Blank Scene Card</span>
          <span className="qm-add-hint">Ready to fill in</span>
        </span>
      </button>
      <button type="button" className="qm-add-card qm-add-quiet" title="Add an empty cell, then drag any card type into it" onClick={() => onAdd("empty")}>
        <span className="qm-add-plus">□</span>
        <span className="qm-add-text">
          <span className="qm-add-title">Add Empty Cell</span>
          <span className="qm-add-hint">Drag any card type in</span>
        </span>
      </button>
    </div>
  );
}

function StackedInline({ board, slot, pos, actions }: { board: Board; slot: number; pos: number; actions: LaneActions }) {
  const title = (board.stackTitles as (string | null)[][] | undefined)?.[slot]?.[pos] ?? "";
  const excluded = (board.stackChapterExclude as (boolean | null)[][] | undefined)?.[slot]?.[pos] === true;
  return (
    <div className="qm-card-wrap qm-stacked-wrap">
      <div className="qm-stacked qm-card-cv">
        <div className="qm-stacked-head">
          <span className="qm-card-label">
            {slotLabel(slot)}.{pos + 1}
          </span>
          <span className="qm-grow" />
          <button type="button" className="qm-text-button" title="Open in the Beat Writer" onClick={() => actions.openStacked(slot, pos)}>
            View
          </button>
        </div>
        <div className="qm-stacked-title">{title || <span className="qm-muted">Untitled beat</span>}</div>
        <div className="qm-stacked-controls">
          {excluded ? (
            <span className="qm-excluded">
              Not in Manuscript
              <button type="button" className="qm-text-button" onClick={() => actions.setStackExclude(slot, pos, false)}>
                + Add back
              </button>
            </span>
          ) : (
            <button type="button" className="qm-text-button" onClick={() => actions.setStackExclude(slot, pos, true)}>
              − Exclude from Chapters
            </button>
          )}
        </div>
        <div className="qm-stacked-insert">
          <button type="button" className="qm-text-button" title="Insert beat before" aria-label="Add new beat" onClick={() => actions.insertInStack(slot, pos)}>
            ↖ Add new beat
          </button>
          <button type="button" className="qm-text-button" title="Insert beat after" aria-label="Add new beat" onClick={() => actions.insertInStack(slot, pos + 1)}>
            ↗ Add new beat
          </button>
        </div>
      </div>
    </div>
  );
}

function SlotCell({ board, slot, card, lane, ui, actions, first }: { board: Board; slot: number; card: CardData; lane: Lane; ui: PlannerUi; actions: LaneActions; first: boolean }) {
  const view = cardViewOf(lane.height, lane.isOrphan);
  const label = slotLabel(slot);
  const selected = ui.currentSlot === slot;
  const expanded = ui.expandedSlots.includes(slot);
  if (card.kind === null) {
    return (
      <EmptySlot
        slot={slot}
        label={label}
        title={card.title}
        status={card.status}
        beatDesc={card.beatDesc}
        selected={selected}
        onFill={actions.fillSlot}
      />
    );
  }
  const stack = board.slotStacks?.[slot];
  return (
    <>
      <SceneCard data={card} view={view} label={label} selected={selected} expanded={expanded} tour={first} />
      {expanded && Array.isArray(stack)
        ? stack.map((_, j) => <StackedInline key={`s${j}`} board={board} slot={slot} pos={j} actions={actions} />)
        : null}
    </>
  );
}

function LaneRow({ children, empty }: { children: ReactNode; empty?: boolean }) {
  return <div className={`qm-lane-row ${empty ? "qm-lane-row-empty" : ""}`}>{children}</div>;
}

const ESTIMATE: Record<CardHeight, number> = { full: 440, mini: 320, compact: 190 };

function slotItems(board: Board, slots: readonly number[], cards: readonly CardData[], lane: Lane, ui: PlannerUi, actions: LaneActions): RowItem[] {
  return slots.map((slot) => {
    const stack = board.slotStacks?.[slot];
    const laidOut = ui.expandedSlots.includes(slot) && cards[slot]?.kind !== null && Array.isArray(stack) ? stack.length : 0;
    return {
      key: slot,
      width: CELL_PX * (1 + laidOut),
      render: () => <SlotCell board={board} slot={slot} card={cards[slot]} lane={lane} ui={ui} actions={actions} first={slot === 0} />,
    };
  });
}

function TrackLane({ board, lane, cards, ui, actions, firstLane, initiallyNear }: { board: Board; lane: Lane; cards: readonly CardData[]; ui: PlannerUi; actions: LaneActions; firstLane: boolean; initiallyNear: boolean }) {
  const { style, inherited } = trackStyleOf(board, lane.title);
  const titled = lane.title !== null;
  return (
    <section className="qm-lane" data-track={lane.key}>
      <TrackHeader
        title={lane.title}
        isCollapsed={lane.collapsed}
        isActive={ui.activeTrack === lane.key}
        isOrphan={false}
        style={style}
        styleInherited={inherited || !titled}
        cards={laneCardCount(board, lane.slots)}
        onActivate={() => actions.selectTrack(lane.key)}
        onToggle={() => actions.toggleTrack(lane.key)}
        onTitleChange={(t) => actions.renameTrack(lane.key < 0 ? 0 : lane.key, t)}
        onRemove={titled ? () => actions.removeTrack(lane.key) : undefined}
        onStyleChange={titled ? (s) => actions.setTrackStyle(lane.key, s) : undefined}
        tour={firstLane}
      />
      {lane.collapsed ? null : (
        <VirtualRow
          items={slotItems(board, lane.slots, cards, lane, ui, actions)}
          tail={<LaneAdders onAdd={(fill) => actions.addSlot(lane.key < 0 ? null : lane.key, fill)} />}
          estimateHeight={ESTIMATE[lane.height]}
          revealIndex={ui.currentSlot !== null && lane.slots.includes(ui.currentSlot) ? lane.slots.indexOf(ui.currentSlot) : null}
          initiallyNear={initiallyNear}
        />
      )}
    </section>
  );
}

function OrphanLane({ board, lane, cards, ui, actions }: { board: Board; lane: Lane; cards: readonly CardData[]; ui: PlannerUi; actions: LaneActions }) {
  const [text, setText] = useState("");
  const slots = lane.slots.filter((s) => passesOrphanSearch(board, s, { text }));
  const hasCards = lane.slots.some((s) => board.slotIds[s] !== null && board.slotIds[s] !== undefined);
  return (
    <section className="qm-lane qm-lane-orphan">
      <TrackHeader
        title={lane.title}
        isCollapsed={lane.collapsed}
        isActive={false}
        isOrphan
        style="book"
        styleInherited
        cards={laneCardCount(board, lane.slots)}
        onActivate={actions.toggleOrphans}
        onToggle={actions.toggleOrphans}
      />
      {lane.collapsed ? null : (
        <>
          {hasCards ? (
            <div className="qm-orphan-search">
              <input className="qm-search" placeholder="Search orphan scenes…" value={text} onChange={(e) => setText(e.target.value)} />
            </div>
          ) : null}
          <VirtualRow
            items={slotItems(board, slots, cards, lane, ui, actions)}
            tail={!hasCards ? <LaneAdders onAdd={actions.addOrphanSlot} /> : null}
            estimateHeight={ESTIMATE.compact}
            initiallyNear
          />
        </>
      )}
    </section>
  );
}

function BoardLanesView({ board, cards, ui, master, actions }: BoardLanesProps) {
  const { orphan, tracks } = boardLanes(board, ui.collapsedTracks, master);
  return (
    <div className="qm-lanes">
      {orphan ? <OrphanLane board={board} lane={orphan} cards={cards} ui={ui} actions={actions} /> : null}
      {tracks.map((lane, i) => (
        <TrackLane key={`${lane.key}-${lane.title ?? ""}`} board={board} lane={lane} cards={cards} ui={ui} actions={actions} firstLane={i === 0} initiallyNear={i < 3} />
      ))}
      {tracks.length === 0 && !orphan ? (
        <LaneRow empty>
          <LaneAdders onAdd={(fill) => actions.addSlot(null, fill)} />
        </LaneRow>
      ) : null}
    </div>
  );
}

/** The track lanes of the board. */
export const BoardLanes = memo(BoardLanesView);
