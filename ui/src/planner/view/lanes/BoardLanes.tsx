// The Develop view: the Orphan Scenes lane above, then one lane per track,
// each a header row over a scrolling row of its slots.

import { memo, useCallback, useEffect, useMemo, useState, type ReactNode } from "react";
import type { Board, WritingStyle } from "../../model/board";
import { normalizeWritingStyle } from "../../../writer/model";
import { SceneCard } from "../cards/SceneCard";
import { EmptySlot } from "../cards/EmptySlot";
import { cardViewOf, slotLabel, type CardData, type CardHeight } from "../../model/cardData";
import { TrackHeader } from "./TrackHeader";
import { CELL_PX, boardLanes, laneCardCount, passesOrphanSearch, type Lane } from "../../model/laneModel";
import { VirtualRow, type RowItem } from "./VirtualRow";
import type { PlannerController, PlannerUi } from "../../controller/PlannerController";
import { CardHostContext, useCardHost, type CardHost } from "../cards/cardHost";
import { gapOffered } from "../../dnd";
import { SHOW_IN_TRACK_HIGHLIGHT_MS } from "../../stacks";
import { useLaneDnd, type LaneDnd } from "./useLaneDnd";
import { StackedCell } from "./StackedCell";
import { BoardStackViewer } from "./BoardStackViewer";
import { ChapterChangeDialog } from "./ChapterChangeDialog";
import { keepFieldsSelectable } from "./keepFieldsSelectable";
import { MarkerRun, useEditingMarker, type LaneMarkers } from "./StoryMarkerChip";
import { MARKER_PX, MARKER_STRIP_PX, markersBySlot, type MarkerRef } from "../../model/storyMarkerLanes";
import { MarkerStylePopover } from "../../toolbar/view/MarkerStylePopover";
import { CHAPTER_PALETTE } from "../../model/chapterIndex";
import { LAST_MARKER_COLOR_KEY, LAST_MARKER_STYLE_KEY } from "../../dnd";
import { useTheme } from "../../../settings/hooks";
import { writePageItem } from "../../../kit/storage";
import { isDimmed, type BoardFilterView } from "../../model/filterView";
import { placeKey } from "../../model/chapterIndex";
import "./BoardLanes.css";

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
  /** The page's controller: with it every card drags and every slot, stack position and gap takes drops, and stacks open in the stack viewer. */
  controller?: PlannerController;
  /** The board under the filters or the spotlight: slots left out, slot cards hidden, stacks laid out, beats dimmed. */
  filterView?: BoardFilterView | null;
}

/** What the lanes draw of the board's drag and drop, or null when the board takes none. */
interface LaneExtras {
  lane: LaneDnd | null;
  /** The slot shown in its track after the stack viewer closed on it, highlighted for a moment. */
  highlight: number | null;
  chapterNames: readonly string[];
  colorOf: (chapter: string) => string;
  controller?: PlannerController;
  /** The board's story markers as the lanes draw them (with the controller only). */
  markers?: LaneMarkers;
  filter?: BoardFilterView | null;
}

/** Whether a slot's stack is laid out: by its own toggle, or because the filters or the spotlight lay it out. */
function stackLaidOut(ui: PlannerUi, extras: LaneExtras, slot: number): boolean {
  return ui.expandedSlots.includes(slot) || extras.filter?.expandedSlots.has(slot) === true;
}

/** The stack positions of a slot that show under the filters. */
function shownStack(extras: LaneExtras, slot: number, length: number): number[] {
  const hidden = extras.filter?.hiddenStacked;
  const out: number[] = [];
  for (let j = 0; j < length; j++) if (!hidden || !hidden.has(placeKey(slot, j))) out.push(j);
  return out;
}

/** The slots of a lane that show under the filters. */
function shownSlots(extras: LaneExtras, slots: readonly number[]): readonly number[] {
  const hidden = extras.filter?.hiddenSlots;
  return hidden && hidden.size > 0 ? slots.filter((s) => !hidden.has(s)) : slots;
}

function Dimmed({ on, children }: { on: boolean; children: ReactNode }) {
  return on ? <div className="qm-filter-dimmed">{children}</div> : <>{children}</>;
}

const NO_MARKERS: readonly never[] = [];

const NO_EXTRAS: LaneExtras = { lane: null, highlight: null, chapterNames: [], colorOf: () => "#1e293b" };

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
      <button
        type="button"
        className="qm-add-card qm-add-quiet"
        title="Add an empty cell, then drag any card type into it"
        onClick={() => onAdd("empty")}
      >
        <span className="qm-add-plus">□</span>
        <span className="qm-add-text">
          <span className="qm-add-title">Add Empty Cell</span>
          <span className="qm-add-hint">Drag any card type in</span>
        </span>
      </button>
    </div>
  );
}

function GapTarget({ lane, gap, className = "qm-gap" }: { lane: LaneDnd; gap: number; className?: string }) {
  const over = lane.dnd.state.overGap === gap;
  return (
    <div className={`${className}${over ? " is-over" : ""}`} data-gap={gap} {...lane.dnd.gapTargetProps(gap)}>
      {over ? <span className="qm-gap-label">Drop here</span> : null}
    </div>
  );
}

// A stacked card keeps its component (and what is being typed in it) when the stack is reordered.
function stackKey(board: Board, slot: number, j: number): string {
  const uids = (board.stackUids?.[slot] as unknown[] | null | undefined) ?? [];
  const uid = uids[j];
  return typeof uid === "string" && uid !== "" && uids.indexOf(uid) === j ? uid : `s${j}`;
}

function SlotCell({
  board,
  slot,
  card,
  lane,
  ui,
  actions,
  first,
  extras,
}: {
  board: Board;
  slot: number;
  card: CardData;
  lane: Lane;
  ui: PlannerUi;
  actions: LaneActions;
  first: boolean;
  extras: LaneExtras;
}) {
  const view = cardViewOf(lane.height, lane.isOrphan);
  const label = slotLabel(slot);
  const selected = ui.currentSlot === slot;
  const expanded = stackLaidOut(ui, extras, slot);
  const ownHidden = extras.filter?.hiddenPrimaries.has(slot) === true;
  const ownDimmed = extras.filter ? isDimmed(extras.filter, slot, null) : false;
  const dnd = extras.lane;
  const source = dnd?.dnd.state.source ?? null;
  const over = dnd !== null && dnd.dnd.dragging && dnd.dnd.state.overSlot === slot;
  const own =
    card.kind === null ? (
      <EmptySlot
        slot={slot}
        label={label}
        title={card.title}
        status={card.status}
        beatDesc={card.beatDesc}
        selected={selected}
        onFill={actions.fillSlot}
      />
    ) : (
      <SceneCard data={card} view={view} label={label} selected={selected} expanded={expanded} tour={first} />
    );
  const stack = card.kind !== null ? board.slotStacks?.[slot] : null;
  const stacked =
    expanded && Array.isArray(stack)
      ? shownStack(extras, slot, stack.length).map((j) => (
          <Dimmed key={stackKey(board, slot, j)} on={extras.filter ? isDimmed(extras.filter, slot, j) : false}>
            <StackedCell
              board={board}
              slot={slot}
              pos={j}
              actions={actions}
              controller={extras.controller}
              lane={dnd ?? undefined}
              chapterNames={extras.chapterNames}
              colorOf={extras.colorOf}
            />
          </Dimmed>
        ))
      : null;
  if (!dnd) {
    return (
      <>
        {ownHidden ? null : <Dimmed on={ownDimmed}>{own}</Dimmed>}
        {stacked}
      </>
    );
  }
  const classes = [
    "qm-slot-target",
    over ? "is-drop-over" : "",
    extras.highlight === slot ? "is-shown" : "",
    source && "slotIndex" in source && source.slotIndex === slot && source.source !== "stack" ? "is-drag-source" : "",
    ownDimmed ? "qm-filter-dimmed" : "",
  ];
  return (
    <div className="qm-slot-dnd">
      {gapOffered(source, slot) ? <GapTarget lane={dnd} gap={slot} /> : null}
      {ownHidden ? null : (
        <div
          className={classes.filter(Boolean).join(" ")}
          data-drop-slot={slot}
          onMouseDownCapture={keepFieldsSelectable}
          {...dnd.dnd.slotTargetProps(slot)}
          {...dnd.dnd.sourceProps(dnd.slotSource(slot))}
        >
          {own}
        </div>
      )}
      {stacked}
    </div>
  );
}

function LaneRow({ children, empty }: { children: ReactNode; empty?: boolean }) {
  return <div className={`qm-lane-row ${empty ? "qm-lane-row-empty" : ""}`}>{children}</div>;
}

const ESTIMATE: Record<CardHeight, number> = { full: 440, mini: 320, compact: 190 };

function slotItems(
  board: Board,
  slots: readonly number[],
  cards: readonly CardData[],
  lane: Lane,
  ui: PlannerUi,
  actions: LaneActions,
  extras: LaneExtras,
): RowItem[] {
  return slots.map((slot) => {
    const stack = board.slotStacks?.[slot];
    const laidOut =
      stackLaidOut(ui, extras, slot) && cards[slot]?.kind !== null && Array.isArray(stack)
        ? shownStack(extras, slot, stack.length).length
        : 0;
    const own = extras.filter?.hiddenPrimaries.has(slot) ? 0 : 1;
    const markers = extras.markers;
    const here = markers?.bySlot.get(slot) ?? NO_MARKERS;
    const run = markers ? here.length * MARKER_PX + (markers.placing ? MARKER_STRIP_PX : 0) : 0;
    return {
      key: slot,
      width: CELL_PX * (own + laidOut) + (run > 0 ? run + 12 : 0),
      render: () => (
        <>
          {markers && extras.lane && extras.controller ? (
            <MarkerRun items={here} position={slot} lane={extras.lane} controller={extras.controller} markers={markers} />
          ) : null}
          <SlotCell board={board} slot={slot} card={cards[slot]} lane={lane} ui={ui} actions={actions} first={slot === 0} extras={extras} />
        </>
      ),
    };
  });
}

// After a lane's last card: the markers past the board's last slot (last lane only) and the strip for the place after the lane.
function LaneEnd({ lane, lastLane, extras }: { lane: Lane; lastLane: boolean; extras: LaneExtras }) {
  const { markers, controller } = extras;
  if (!markers || !extras.lane || !controller || lane.slots.length === 0) return null;
  const after = lane.slots[lane.slots.length - 1] + 1;
  const items = lastLane ? (markers.bySlot.get(-1) ?? NO_MARKERS) : NO_MARKERS;
  return <MarkerRun items={items} position={after} lane={extras.lane} controller={controller} markers={markers} />;
}

function TrackLane({
  board,
  lane,
  cards,
  ui,
  actions,
  firstLane,
  lastLane,
  initiallyNear,
  extras,
}: {
  board: Board;
  lane: Lane;
  cards: readonly CardData[];
  ui: PlannerUi;
  actions: LaneActions;
  firstLane: boolean;
  lastLane: boolean;
  initiallyNear: boolean;
  extras: LaneExtras;
}) {
  const { style, inherited } = trackStyleOf(board, lane.title);
  const titled = lane.title !== null;
  const slots = shownSlots(extras, lane.slots);
  // While filtering, a track with nothing that passes shows its header alone.
  const empty = extras.filter?.mode === "filter" && slots.length === 0;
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
      {lane.collapsed || empty ? null : (
        // A row starts afresh when the filters change: only the lanes near the top draw at once, as when the board opened.
        <VirtualRow
          key={extras.filter?.key ?? "off"}
          items={slotItems(board, slots, cards, lane, ui, actions, extras)}
          tail={
            <>
              <LaneEnd lane={lane} lastLane={lastLane} extras={extras} />
              <LaneAdders onAdd={(fill) => actions.addSlot(lane.key < 0 ? null : lane.key, fill)} />
            </>
          }
          estimateHeight={ESTIMATE[lane.height]}
          look={lane.height}
          revealIndex={ui.currentSlot !== null && lane.slots.includes(ui.currentSlot) ? lane.slots.indexOf(ui.currentSlot) : null}
          initiallyNear={initiallyNear}
        />
      )}
    </section>
  );
}

function OrphanLane({
  board,
  lane,
  cards,
  ui,
  actions,
  extras,
}: {
  board: Board;
  lane: Lane;
  cards: readonly CardData[];
  ui: PlannerUi;
  actions: LaneActions;
  extras: LaneExtras;
}) {
  const [text, setText] = useState("");
  const slots = shownSlots(extras, lane.slots).filter((s) => passesOrphanSearch(board, s, { text }));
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
            items={slotItems(board, slots, cards, lane, ui, actions, extras)}
            tail={!hasCards ? <LaneAdders onAdd={actions.addOrphanSlot} /> : null}
            estimateHeight={ESTIMATE.compact}
            look={lane.height}
            initiallyNear
          />
        </>
      )}
    </section>
  );
}

function BoardLanesView({ board, cards, ui, master, actions, extras: given, filterView }: BoardLanesProps & { extras: LaneExtras }) {
  const { orphan, tracks } = boardLanes(board, ui.collapsedTracks, master);
  const extras = filterView && filterView.mode !== "off" ? { ...given, filter: filterView } : given;
  const dnd = extras.lane;
  const n = board.slotIds.length;
  return (
    <div className="qm-lanes">
      {orphan ? <OrphanLane board={board} lane={orphan} cards={cards} ui={ui} actions={actions} extras={extras} /> : null}
      {tracks.map((lane, i) => (
        <TrackLane
          key={`${lane.key}-${lane.title ?? ""}`}
          board={board}
          lane={lane}
          cards={cards}
          ui={ui}
          actions={actions}
          firstLane={i === 0}
          lastLane={i === tracks.length - 1}
          initiallyNear={i < 3}
          extras={extras}
        />
      ))}
      {tracks.length === 0 && !orphan ? (
        <LaneRow empty>
          <LaneAdders onAdd={(fill) => actions.addSlot(null, fill)} />
        </LaneRow>
      ) : null}
      {dnd && gapOffered(dnd.dnd.state.source, n) ? <GapTarget lane={dnd} gap={n} className="qm-gap-end" /> : null}
    </div>
  );
}

// The look chosen in the marker popover becomes that of new markers; a storage that refuses it only loses that.
function remember(key: string, value: string): void {
  writePageItem(key, value);
}

// The drop strips open a moment after a marker drag starts: they push the cards (and the marker itself) aside,
// and the engine cancels a drag whose source moves from under the pointer before the drag has begun.
const STRIP_OPEN_DELAY_MS = 80;

function useStripsOpen(on: boolean): boolean {
  const [open, setOpen] = useState(false);
  useEffect(() => {
    if (!on) {
      setOpen(false);
      return;
    }
    const t = setTimeout(() => setOpen(true), STRIP_OPEN_DELAY_MS);
    return () => clearTimeout(t);
  }, [on]);
  return on && open;
}

// The lanes of the page: drag and drop over the controller, the stack viewer and the stacking question.
function ConnectedLanes(props: BoardLanesProps & { controller: PlannerController }) {
  const { board, controller, actions, ui } = props;
  const lane = useLaneDnd(controller);
  const host = useCardHost();
  const [viewer, setViewer] = useState<number | null>(null);
  const highlight = ui.shownSlot ?? null;
  useEffect(() => {
    if (highlight === null) return;
    const t = setTimeout(() => controller.showInTrack(null), SHOW_IN_TRACK_HIGHLIGHT_MS);
    return () => clearTimeout(t);
  }, [highlight, controller]);
  // A viewer whose slot lost its card (undone, or cleared elsewhere) has nothing to show.
  const viewerSlot =
    viewer !== null && viewer < board.slotIds.length && board.slotIds[viewer] !== null && board.slotIds[viewer] !== undefined
      ? viewer
      : null;
  const openStack = useCallback((slot: number) => setViewer(slot), []);
  const withStacks: CardHost = useMemo(() => ({ ...host, ops: { ...host.ops, openStack } }), [host, openStack]);
  const closeViewer = useCallback(() => setViewer(null), []);
  const showInTrack = useCallback(
    (slot: number) => {
      setViewer(null);
      controller.showInTrack(slot);
    },
    [controller],
  );
  // Drags that start outside the lanes (the starter bar) run through the lanes' own drag and drop.
  const drag = lane.dnd.controller;
  useEffect(
    () =>
      controller.attachLaneDrag({
        beginMarker: () => drag.beginMarker({ kind: "new" }),
        beginSource: (source) => drag.begin(source),
        end: () => drag.end(),
        source: () => drag.state.source,
      }),
    [controller, drag],
  );
  const editing = useEditingMarker(controller);
  const dark = useTheme().theme === "obsidian";
  const [menu, setMenu] = useState<{ ref: MarkerRef; x: number; y: number } | null>(null);
  const onMenu = useCallback((ref: MarkerRef, x: number, y: number) => setMenu({ ref, x, y }), []);
  const closeMenu = useCallback(() => setMenu(null), []);
  const bySlot = useMemo(() => markersBySlot(board), [board]);
  const placing = useStripsOpen(lane.dnd.state.marker !== null);
  const markers: LaneMarkers = { bySlot, editing, dark, placing, onMenu };
  // A popover whose marker went away (removed or undone) closes rather than restyle another.
  const atMenu = menu ? board.storyMarkers?.[menu.ref.index] : undefined;
  const menuMarker = atMenu && (typeof atMenu.id === "string" && atMenu.id !== "" ? atMenu.id : null) === menu?.ref.id ? atMenu : undefined;
  const extras: LaneExtras = {
    lane,
    highlight,
    chapterNames: host.lists.chapterNames,
    colorOf: host.lists.chapterColor,
    controller,
    markers,
  };
  return (
    <CardHostContext.Provider value={withStacks}>
      <BoardLanesView {...props} extras={extras} />
      {viewerSlot !== null ? (
        <BoardStackViewer
          board={board}
          slot={viewerSlot}
          controller={controller}
          ops={host.ops}
          actions={actions}
          lane={lane}
          chapterNames={host.lists.chapterNames}
          allChars={host.lists.allChars}
          colorOf={host.lists.chapterColor}
          suppressEscape={ui.beatWriter !== null || ui.question !== null}
          onShowInTrack={showInTrack}
          onClose={closeViewer}
        />
      ) : null}
      {menu && menuMarker ? (
        <MarkerStylePopover
          x={menu.x}
          y={menu.y}
          style={menuMarker.style === "faint" ? "faint" : "solid"}
          palette={CHAPTER_PALETTE}
          onStyle={(style) => {
            controller.restyleMarker(menu.ref, { style });
            remember(LAST_MARKER_STYLE_KEY, style);
          }}
          onColor={(color) => {
            controller.restyleMarker(menu.ref, { color });
            remember(LAST_MARKER_COLOR_KEY, color);
          }}
          onClose={closeMenu}
        />
      ) : null}
      {lane.pending ? <ChapterChangeDialog question={lane.pending.question} onAnswer={lane.pending.answer} /> : null}
    </CardHostContext.Provider>
  );
}

function BoardLanesRoot(props: BoardLanesProps) {
  return props.controller ? <ConnectedLanes {...props} controller={props.controller} /> : <BoardLanesView {...props} extras={NO_EXTRAS} />;
}

/** The track lanes of the board. */
export const BoardLanes = memo(BoardLanesRoot);
