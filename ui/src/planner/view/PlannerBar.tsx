// The planner page's toolbar: the view switch, the board and track buttons,
// the card view, Glance and the panel buttons, fed from the active board.

import { useEffect, useMemo, useState, type ReactNode } from "react";
import { hostOpenDashboard, IS_DESKTOP } from "../../bridge";
import type { Board } from "../model/board";
import { chapterNames } from "../model/chapterIndex";
import { effectiveBoardStyle } from "../model/effectiveBoardStyle";
import { PlannerToolbar, type PlannerViewMode } from "../toolbar/view/PlannerToolbar";
import { EMPTY_TOOLBAR_FACTS, tracksLabel, type PanelId, type ToolbarFacts } from "../toolbar/model/toolbarLayout";
import type { PanelHostState } from "../toolbar/view/usePanelHost";
import type { CardHeight } from "../model/cardData";
import { boardLanes } from "../model/laneModel";
import { StarterBar, type DragHandlers, type StarterCard } from "../toolbar/view/StarterBar";
import { BLANK_SCENE_CARD, NOTE_LIST, PHOTO_CARD, TIME_CRAFT } from "../model/cardKinds";
import { SPECIAL_SUMMARIES } from "../model/readBoardIntoPage";
import { KindGlyph } from "../specialcards/view/KindGlyph";
import { lastMarkerLook } from "../dnd";
import type { PlannerController } from "../controller/PlannerController";
import { readPageItem } from "../../kit/storage";
import "./PlannerBar.css";

/** Props of `PlannerBar`. */
export interface PlannerBarProps {
  board: Board;
  /** Changing it to a new number opens the starter bar (the guided tour asks so). */
  showStarter?: number;
  boards: readonly Board[];
  viewMode: PlannerViewMode;
  onViewMode(mode: PlannerViewMode): void;
  master: CardHeight;
  /** Whether any stack is fanned, for the card-view button's picture. */
  fanned?: boolean;
  onCardView(): void;
  glance: boolean;
  onToggleGlance(): void;
  onAddTrack(): void;
  host: PanelHostState;
  /** Whether the open project has changes not yet saved. */
  unsaved: boolean;
  trailing?: ReactNode;
  /** The page's controller: with it the starter bar opens under the toolbar while toggled on. */
  controller?: PlannerController;
  /** Opens a library page from the starter bar and the More drawer. */
  onOpenLibrary?(page: LibraryPage): void;
  /** The library pages this version has. */
  libraryPages?: readonly LibraryPage[];
  /** Opens the favourites of the Card Dock from the starter bar. */
  onFavourites?(): void;
  /** Whether the waveform strip shows, and its toggle. */
  waveform: boolean;
  onToggleWaveform(): void;
  /** Opens the Tracks popover (the button adds a track on a board without titled tracks). */
  onTracksPopover?(): void;
  /** Opens the filter matrix from the Filter button. */
  onFilter?(): void;
  /** The filters the buttons count: all of them on Filter, the chosen characters on Characters, the location focus as a dot on Locations. */
  filterFacts?: Pick<ToolbarFacts, "activeFilters" | "characterFilters" | "locationFilter">;
  /** The open arcs of each kind on their tools' badges, and the arcs out of order behind the Chapters warning. */
  arcFacts?: Pick<ToolbarFacts, "openQuestions" | "openPlants" | "openKnowledge"> & { outOfOrder: number };
  /** The number of the Motivation Matrix's links, on its tool's badge. */
  cmmLinks?: number;
  /** The number of continuity warnings, on the Continuity tool's badge. */
  continuityWarnings?: number;
  /** A sprint is under way, for the Sprint Timer tool's pulse. */
  sprintRunning?: boolean;
  /** The board name's button: the Boards popover. */
  onBoardButton?(): void;
  /** The Chapters view's arc-warning mark: the Live Reporting list. */
  onOpenReporting?(): void;
}

type LibraryPage = "techniques" | "psychology";

// The hand-made cards in the Card Dock's order, then the Time Craft card.
const STARTER_CARDS: readonly StarterCard[] = [BLANK_SCENE_CARD, PHOTO_CARD, NOTE_LIST, TIME_CRAFT].map((kind) => ({
  kind,
  label: SPECIAL_SUMMARIES.get(kind)!.name,
  icon:
    kind === BLANK_SCENE_CARD ? (
      <span className="qm-starter-blank" aria-hidden="true" />
    ) : (
      <KindGlyph kind={kind} size={14} className="qm-starter-glyph" />
    ),
}));

/** The starter bar over the page's controller: clicks add to the board, drags land through the lanes' drag and drop. */
function PageStarterBar({
  controller,
  onOpenLibrary,
  libraryPages,
  onFavourites,
}: {
  controller: PlannerController;
  onOpenLibrary?(page: LibraryPage): void;
  libraryPages?: readonly LibraryPage[];
  onFavourites?(): void;
}) {
  const cardDrag = (card: StarterCard): DragHandlers => {
    const tech = SPECIAL_SUMMARIES.get(card.kind);
    return {
      draggable: tech !== undefined,
      onDragStart(e) {
        if (!tech || !controller.beginLaneDrag({ kind: "card", source: { source: "fav", tech } })) {
          e.preventDefault();
          return;
        }
        e.dataTransfer?.setData("text/plain", "fav");
        if (e.dataTransfer) e.dataTransfer.effectAllowed = "move";
      },
      onDragEnd: () => controller.endLaneDrag(),
    };
  };
  const markerDrag: DragHandlers = {
    draggable: true,
    onDragStart(e) {
      if (!controller.beginLaneDrag({ kind: "new-marker" })) {
        e.preventDefault();
        return;
      }
      e.dataTransfer?.setData("text/plain", "marker");
      if (e.dataTransfer) e.dataTransfer.effectAllowed = "move";
    },
    onDragEnd: () => controller.endLaneDrag(),
  };
  return (
    <StarterBar
      hasProject
      cards={STARTER_CARDS}
      onAddCard={(kind) => controller.addCardToTrack(controller.getUi().activeTrack, kind)}
      cardDrag={cardDrag}
      onAddMarker={() => controller.addMarkerAtEnd(lastMarkerLook(readPageItem))}
      markerDrag={markerDrag}
      onOpenLibrary={onOpenLibrary}
      libraryPages={libraryPages}
      onFavourites={onFavourites}
    />
  );
}

const CARD_PICTURE: Readonly<Record<CardHeight, "short" | "medium" | "tall">> = { full: "tall", mini: "medium", compact: "short" };

/** How many quick notes the board carries, for the Notes badge. */
function noteCount(board: Board): number {
  return Array.isArray(board.stickyNotes) ? board.stickyNotes.length : 0;
}

/** The Dashboard is a window of its own and the library's built pages are pages of their own; the other tools are the page's. */
function toolOpener(props: Pick<PlannerBarProps, "onOpenLibrary" | "libraryPages" | "onFilter">) {
  return (id: PanelId): boolean => {
    if (id === "filter" && props.onFilter) {
      props.onFilter();
      return true;
    }
    if ((id === "techniques" || id === "psychology") && props.onOpenLibrary && props.libraryPages?.includes(id)) {
      props.onOpenLibrary(id);
      return true;
    }
    if (id !== "dashboard") return false;
    if (IS_DESKTOP) void hostOpenDashboard();
    return true;
  };
}

/** The toolbar over the board, with the facts its buttons show taken from the active board. */
export function PlannerBar(props: PlannerBarProps) {
  const { board, boards } = props;
  const [starterOpen, setStarterOpen] = useState(false);
  useEffect(() => {
    if (props.showStarter) setStarterOpen(true);
  }, [props.showStarter]);
  const titles = useMemo(() => boardLanes(board, [], "full").tracks.map((t) => t.title), [board]);
  const style = effectiveBoardStyle(board);
  const position = Math.max(1, boards.findIndex((b) => b.id === board.id) + 1);
  const { activeFilters = 0, characterFilters = 0, locationFilter = false } = props.filterFacts ?? {};
  const { openQuestions = 0, openPlants = 0, openKnowledge = 0, outOfOrder = 0 } = props.arcFacts ?? {};
  const cmmLinks = props.cmmLinks ?? 0;
  const continuityWarnings = props.continuityWarnings ?? 0;
  const facts = useMemo(
    () => ({
      ...EMPTY_TOOLBAR_FACTS,
      notes: noteCount(board),
      cmmLinks,
      activeFilters,
      characterFilters,
      locationFilter,
      openQuestions,
      openPlants,
      openKnowledge,
      continuityWarnings,
    }),
    [board, cmmLinks, activeFilters, characterFilters, locationFilter, openQuestions, openPlants, openKnowledge, continuityWarnings],
  );

  return (
    <>
      <PlannerToolbar
        hasProject
        viewMode={props.viewMode}
        onViewMode={props.onViewMode}
        groupLabel={style === "script" || style === "play" ? "Scenes" : "Chapters"}
        chapterCount={chapterNames(board).length}
        arcsOutOfOrder={outOfOrder}
        onOpenReporting={() => props.onOpenReporting?.()}
        board={{ position, boardsCount: Math.max(1, boards.length), name: board.name, backstage: board.backstage === true }}
        onBoardButton={props.onBoardButton ?? (() => {})}
        onNewBlankBoard={() => {}}
        tracksLabel={tracksLabel(titles)}
        hasTracks={props.onTracksPopover !== undefined && titles.some((t) => t !== null && t !== "Orphan Scenes")}
        onTracksPopover={() => props.onTracksPopover?.()}
        onAddTrack={props.onAddTrack}
        starterOpen={starterOpen}
        onToggleStarter={() => setStarterOpen((o) => !o)}
        cardView={{ height: CARD_PICTURE[props.master], stacked: props.fanned === false }}
        onCardView={props.onCardView}
        glance={props.glance}
        onToggleGlance={props.onToggleGlance}
        waveform={props.waveform}
        onToggleWaveform={props.onToggleWaveform}
        host={props.host}
        facts={props.sprintRunning ? { ...facts, sprintRunning: true } : facts}
        onTool={toolOpener(props)}
        trailing={
          <>
            {props.trailing}
            {props.unsaved ? <span className="qm-unsaved" title="Unsaved changes" /> : null}
          </>
        }
      />
      {starterOpen && props.controller ? (
        <PageStarterBar
          controller={props.controller}
          onOpenLibrary={props.onOpenLibrary}
          libraryPages={props.libraryPages}
          onFavourites={props.onFavourites}
        />
      ) : null}
    </>
  );
}
