// The planner page's toolbar: the view switch, the board and track buttons,
// the card view, Glance and the panel buttons, fed from the active board.

import { useMemo, useState, type ReactNode } from "react";
import { invoke, IS_DESKTOP } from "../../bridge";
import type { Board } from "../model/board";
import { chapterNames } from "../model/chapterIndex";
import { effectiveBoardStyle } from "../model/effectiveBoardStyle";
import { PlannerToolbar, type PlannerViewMode } from "../toolbar/view/PlannerToolbar";
import { tracksLabel, type PanelId, type ToolbarFacts } from "../toolbar/model/toolbarLayout";
import type { PanelHostState } from "../toolbar/usePanelHost";
import type { CardHeight } from "./cards/cardData";
import { boardLanes } from "./lanes/laneModel";

/** Props of `PlannerBar`. */
export interface PlannerBarProps {
  board: Board;
  boards: readonly Board[];
  viewMode: PlannerViewMode;
  onViewMode(mode: PlannerViewMode): void;
  master: CardHeight;
  onCardView(): void;
  glance: boolean;
  onToggleGlance(): void;
  onAddTrack(): void;
  host: PanelHostState;
  /** Whether the open project has changes not yet saved. */
  unsaved: boolean;
  trailing?: ReactNode;
}

const NO_FACTS: ToolbarFacts = {
  characterFilters: 0,
  cmmLinks: 0,
  locationFilter: false,
  openQuestions: 0,
  openPlants: 0,
  openKnowledge: 0,
  continuityWarnings: 0,
  activeFilters: 0,
  notes: 0,
  sprintRunning: false,
};

const CARD_PICTURE: Readonly<Record<CardHeight, "short" | "medium" | "tall">> = { full: "tall", mini: "medium", compact: "short" };

/** How many quick notes the board carries, for the Notes badge. */
function noteCount(board: Board): number {
  return Array.isArray(board.stickyNotes) ? board.stickyNotes.length : 0;
}

/** The Dashboard is a window of its own; the other tools are the page's. */
function openTool(id: PanelId): boolean {
  if (id !== "dashboard") return false;
  if (IS_DESKTOP)
    invoke("plugin:window|open_dashboard", {}).catch(() => {
      // The button stays as it was; the menu offers the same window.
    });
  return true;
}

/** The toolbar over the board, with the facts its buttons show taken from the active board. */
export function PlannerBar(props: PlannerBarProps) {
  const { board, boards } = props;
  const [starterOpen, setStarterOpen] = useState(false);
  const [waveform, setWaveform] = useState(true);
  const titles = useMemo(() => boardLanes(board, [], "full").tracks.map((t) => t.title), [board]);
  const style = effectiveBoardStyle(board);
  const position = Math.max(1, boards.findIndex((b) => b.id === board.id) + 1);
  const facts = useMemo(() => ({ ...NO_FACTS, notes: noteCount(board) }), [board]);

  return (
    <PlannerToolbar
      hasProject
      viewMode={props.viewMode}
      onViewMode={props.onViewMode}
      groupLabel={style === "script" || style === "play" ? "Scenes" : "Chapters"}
      chapterCount={chapterNames(board).length}
      arcsOutOfOrder={0}
      onOpenReporting={() => {}}
      board={{ position, boardsCount: Math.max(1, boards.length), name: board.name, backstage: board.backstage === true }}
      onBoardButton={() => {}}
      onNewBlankBoard={() => {}}
      tracksLabel={tracksLabel(titles)}
      hasTracks={false}
      onTracksPopover={() => {}}
      onAddTrack={props.onAddTrack}
      starterOpen={starterOpen}
      onToggleStarter={() => setStarterOpen((o) => !o)}
      cardView={{ height: CARD_PICTURE[props.master], stacked: false }}
      onCardView={props.onCardView}
      glance={props.glance}
      onToggleGlance={props.onToggleGlance}
      waveform={waveform}
      onToggleWaveform={() => setWaveform((w) => !w)}
      host={props.host}
      facts={facts}
      onTool={openTool}
      trailing={
        <>
          {props.trailing}
          {props.unsaved ? <span className="qm-unsaved" title="Unsaved changes" /> : null}
        </>
      }
    />
  );
}
