import { useLayoutEffect, useRef, useState, type ReactNode } from "react";
import {
  COMPACT_ALWAYS,
  FULL_ORDER,
  PANEL_LABELS,
  arcOrderWarning,
  buttonState,
  compactButtons,
  fittedCount,
  moreBadge,
  nextLayout,
  type LayoutState,
  type PanelId,
  type ToolbarFacts,
} from "../model/toolbarLayout";
import { HoverHelp, laidOutElement } from "../../../kit/HoverHelp";
import type { PanelHostState } from "./usePanelHost";
import { MoreDrawer } from "./MoreDrawer";
import { PanelIcon } from "./PanelIcon";
import { panelHelpKey } from "./panelHelpKey";
import "./toolbar.css";

/** The width of what a row holds: its items side by side with the row's gap between them. */
function contentWidth(row: HTMLElement): number {
  const items = [...row.children].map((c) => laidOutElement(c).getBoundingClientRect().width);
  const gap = parseFloat(getComputedStyle(row).columnGap) || 0;
  return items.reduce((a, b) => a + b, 0) + gap * Math.max(0, items.length - 1);
}

// The guided tour's names for the panel buttons it lights.
const TOUR_BUTTONS: Partial<Record<PanelId, string>> = {
  characters: "btn-char-engine",
  notes: "btn-notes",
  wordCount: "btn-wordcount",
  probe: "btn-probe",
  dashboard: "btn-dash",
};

/** The three working views. */
export type PlannerViewMode = "develop" | "group" | "manuscript";

/** The board as the board button shows it. */
export interface ToolbarBoard {
  /** 1-based position among the project's boards. */
  position: number;
  boardsCount: number;
  name: string;
  backstage: boolean;
}

/** What the toolbar is given. */
export interface PlannerToolbarProps {
  hasProject: boolean;
  viewMode: PlannerViewMode;
  /** Chosen view; for Manuscript the page first hands pending Beat Writer text back and remembers where it came from. */
  onViewMode(mode: PlannerViewMode): void;
  /** The board's plural group word ("Chapters", or "Scenes" for scripts and plays). */
  groupLabel: string;
  chapterCount: number;
  arcsOutOfOrder: number;
  onOpenReporting(): void;
  board: ToolbarBoard;
  onBoardButton(): void;
  onNewBlankBoard(): void;
  /** "Tracks" or "Track". */
  tracksLabel: string;
  hasTracks: boolean;
  onTracksPopover(): void;
  onAddTrack(): void;
  starterOpen: boolean;
  onToggleStarter(): void;
  /** The picture on the card-view button. */
  cardView: { height: "short" | "medium" | "tall"; stacked: boolean };
  onCardView(): void;
  glance: boolean;
  onToggleGlance(): void;
  waveform: boolean;
  onToggleWaveform(): void;
  host: PanelHostState;
  facts: ToolbarFacts;
  /** Takes a tool the page handles itself (Dashboard, Filter, Probe, Stem Studio, Schedule, Tasks, the two library pages); true when handled. */
  onTool?(id: PanelId): boolean;
  /** Closes the examples list when the template picker opens. */
  onCloseExamples?(): void;
  /** Elements of other owners put at the end (the Live Reporting button). */
  trailing?: ReactNode;
}

const NO_PROJECT = "Open a project first";

/** The sticky toolbar above the board. */
export function PlannerToolbar(props: PlannerToolbarProps) {
  const { hasProject, host, facts } = props;
  const barRef = useRef<HTMLDivElement>(null);
  const panelsRef = useRef<HTMLDivElement>(null);
  const [layout, setLayout] = useState<LayoutState>({ layout: "full", compactAt: null });
  const [fitted, setFitted] = useState(16);
  const [moreOpen, setMoreOpen] = useState(false);

  const shown = layout.layout === "compact" ? compactButtons(fitted) : [];
  const shownRef = useRef(0);
  shownRef.current = shown.length;

  // The engine can leave an empty slot in the panel row where a button wrapped for its hover card was taken
  // out, until the next pointer press; laying the row out afresh whenever its buttons change closes it up.
  const shownKey = shown.join(" ");
  useLayoutEffect(() => {
    const row = panelsRef.current;
    if (!row) return;
    row.style.display = "none";
    void row.offsetWidth;
    row.style.display = "";
  }, [shownKey, layout.layout]);

  // Measures after every layout change: whether the full row wraps, and how many buttons the compact row holds.
  useLayoutEffect(() => {
    const bar = barRef.current;
    if (!bar) return;
    const measure = () => {
      const width = bar.clientWidth;
      const row = panelsRef.current;
      // A control wrapped for its hover card lays out no box of its own: measure the control.
      const first = bar.firstElementChild ? laidOutElement(bar.firstElementChild) : null;
      const offset = row && first ? row.getBoundingClientRect().top - first.getBoundingClientRect().top : 0;
      setLayout((s) => {
        const next = nextLayout(s, width, offset);
        return next.layout === s.layout && next.compactAt === s.compactAt ? s : next;
      });
      if (layout.layout === "compact") {
        // The panel row counts by what it holds: while it has wrapped to a line of its own it stretches to the line.
        const widths = [...bar.children].map((c) => (c === row ? contentWidth(row) : laidOutElement(c).getBoundingClientRect().width));
        // The buttons the row holds as drawn now, so the widths and the count always describe the same row.
        const drawn = row ? Math.max(0, row.querySelectorAll("[data-panel-button]").length - COMPACT_ALWAYS.length) : shownRef.current;
        const n = fittedCount(width, widths, drawn);
        setFitted((f) => (f === n ? f : n));
      }
    };
    measure();
    if (typeof ResizeObserver === "undefined") return;
    const ro = new ResizeObserver(measure);
    ro.observe(bar);
    return () => ro.disconnect();
  }, [layout.layout, fitted]);

  const act = (id: PanelId) => {
    if (!hasProject) return;
    if (id === "templates") {
      host.setTemplatePicker(!host.open.templatePicker);
      if (!host.open.templatePicker) props.onCloseExamples?.();
      return;
    }
    if (props.onTool?.(id)) return;
    host.toggle(id);
  };

  const panelButton = (id: PanelId) => {
    const state = buttonState(id, host.open, facts);
    const label = PANEL_LABELS[id].button;
    // Without a project the plain tooltip says why the button does nothing; with one, only the hover help speaks.
    return (
      <HoverHelp key={id} help={hasProject ? panelHelpKey(id) : undefined}>
        <button
          type="button"
          data-panel-button={id}
          data-tour={TOUR_BUTTONS[id]}
          className={`qm-tb-panel${state.lit ? " is-lit" : ""}${hasProject ? "" : " is-dim"}`}
          aria-label={label}
          aria-pressed={state.lit}
          aria-disabled={!hasProject || undefined}
          title={hasProject ? undefined : NO_PROJECT}
          data-help-key={panelHelpKey(id)}
          onClick={() => act(id)}
        >
          <PanelIcon id={id} />
          {state.badge !== null && <span className="qm-tb-badge">{state.badge}</span>}
          {state.dot && <span className="qm-tb-dot" aria-hidden="true" />}
        </button>
      </HoverHelp>
    );
  };

  const need = hasProject ? "" : " qm-no-project";
  const groupDisabled = !hasProject || props.board.backstage;
  const stackedBoards = Math.min(2, Math.max(0, props.board.boardsCount - 1));
  const badge = moreBadge(shown, host.open);

  return (
    <div className={`qm-toolbar is-${layout.layout}`} ref={barRef} role="toolbar" aria-label="Planner">
      <div className="qm-tb-views" role="group" aria-label="View" data-tour="view-controls">
        <HoverHelp help="develop">
          <button
            type="button"
            className={`qm-tb-view is-develop${need}`}
            aria-pressed={props.viewMode === "develop"}
            disabled={!hasProject}
            onClick={() => props.onViewMode("develop")}
          >
            Develop
          </button>
        </HoverHelp>
        <span className="qm-tb-view-wrap">
          <HoverHelp help={props.groupLabel === "Scenes" ? "scenes" : "chapters"}>
            <button
              type="button"
              className={`qm-tb-view is-group${need}`}
              aria-pressed={props.viewMode === "group"}
              disabled={groupDisabled}
              onClick={() => props.onViewMode("group")}
            >
              {props.groupLabel}
              {props.chapterCount > 0 && <span className="qm-tb-badge">{props.chapterCount}</span>}
            </button>
          </HoverHelp>
          {props.arcsOutOfOrder > 0 && (
            <button
              type="button"
              className="qm-tb-warn"
              aria-label={arcOrderWarning(props.arcsOutOfOrder)}
              title={arcOrderWarning(props.arcsOutOfOrder)}
              onClick={props.onOpenReporting}
            >
              !
            </button>
          )}
        </span>
        <HoverHelp help="manuscript">
          <button
            type="button"
            className={`qm-tb-view is-manuscript${need}`}
            aria-pressed={props.viewMode === "manuscript"}
            disabled={!hasProject}
            onClick={() => props.onViewMode("manuscript")}
          >
            Manuscript
          </button>
        </HoverHelp>
      </div>

      <HoverHelp help={props.board.backstage ? "backstage" : "board"}>
        <button
          type="button"
          data-tour="board-btn"
          className={`qm-tb-board${stackedBoards > 0 ? ` is-stacked-${stackedBoards}` : ""}${props.board.backstage ? " is-backstage" : ""}`}
          onClick={() => (hasProject ? props.onBoardButton() : props.onNewBlankBoard())}
        >
          {props.board.boardsCount > 1 && <span className="qm-tb-board-no">{props.board.position}</span>}
          <span className="qm-tb-board-name">{props.board.name.trim() || "Board"}</span>
        </button>
      </HoverHelp>

      <HoverHelp help={props.hasTracks ? "tracks" : "track"}>
        <button
          type="button"
          data-tour="btn-add-track"
          className={`qm-tb-tracks${need}`}
          disabled={hasProject && props.viewMode === "group"}
          onClick={() => (!hasProject ? props.onNewBlankBoard() : props.hasTracks ? props.onTracksPopover() : props.onAddTrack())}
        >
          <span aria-hidden="true">+</span> {props.tracksLabel}
        </button>
      </HoverHelp>

      <HoverHelp help="starter">
        <button
          type="button"
          className={`qm-tb-starter${need}`}
          aria-pressed={props.starterOpen}
          disabled={!hasProject}
          onClick={props.onToggleStarter}
        >
          Starter Beat Cards
        </button>
      </HoverHelp>

      <HoverHelp help="view">
        <button
          type="button"
          className={`qm-tb-cardview${need}`}
          data-tour="btn-compact"
          aria-label="Card view"
          disabled={!hasProject}
          onClick={props.onCardView}
        >
          <span className={`qm-tb-card is-${props.cardView.height}${props.cardView.stacked ? " is-stacked" : ""}`} aria-hidden="true" />
        </button>
      </HoverHelp>

      <HoverHelp help="glance">
        <button
          type="button"
          data-tour="btn-glance"
          className={`qm-tb-glance${need}`}
          aria-pressed={props.glance}
          disabled={!hasProject}
          onClick={props.onToggleGlance}
        >
          Glance
        </button>
      </HoverHelp>

      <HoverHelp help="waveform">
        <button
          type="button"
          data-tour="waveform-toggle"
          className={`qm-tb-wave${need}`}
          aria-label="Waveform"
          aria-pressed={props.waveform}
          disabled={!hasProject}
          style={{ opacity: props.waveform ? 1 : 0.35 }}
          onClick={props.onToggleWaveform}
        >
          <svg width="22" height="14" viewBox="0 0 22 14" aria-hidden="true">
            <path d="M1 7 Q4 1 7 7 T13 7" stroke="#f97316" strokeWidth="2" fill="none" />
            <path d="M9 7 Q12 13 15 7 T21 7" stroke="#0ea5e9" strokeWidth="2" fill="none" />
          </svg>
        </button>
      </HoverHelp>

      <div className="qm-tb-panels" ref={panelsRef} data-tour="panel-icons">
        {layout.layout === "full"
          ? FULL_ORDER.map((id) =>
              id === "divider" ? <span key="divider" className="qm-tb-divider" aria-hidden="true" /> : panelButton(id),
            )
          : [
              ...shown.map(panelButton),
              ...COMPACT_ALWAYS.map(panelButton),
              <span key="more" className="qm-tb-more-host">
                <HoverHelp help={hasProject ? "more" : undefined} quiet={moreOpen}>
                  <button
                    type="button"
                    className={`qm-tb-more${hasProject ? "" : " is-dim"}`}
                    aria-label="More"
                    aria-expanded={moreOpen}
                    title={hasProject ? undefined : NO_PROJECT}
                    onClick={() => hasProject && setMoreOpen(!moreOpen)}
                  >
                    <span className="qm-tb-grid" aria-hidden="true" />
                    {badge > 0 && <span className="qm-tb-badge">{badge}</span>}
                  </button>
                </HoverHelp>
                {moreOpen && (
                  <MoreDrawer
                    open={host.open}
                    facts={facts}
                    onTile={(id) => {
                      setMoreOpen(false);
                      act(id);
                    }}
                    onClose={() => setMoreOpen(false)}
                  />
                )}
              </span>,
            ]}
      </div>
      {props.trailing}
    </div>
  );
}
