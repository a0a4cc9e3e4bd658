// The planner page: the active board drawn as track lanes (or as Glance
// tiles), its questions, and the Beat Writer over it. The page holds no
// board of its own: it draws the session's active board and sends every
// edit through the controller, which sends it to the session.

import { memo, useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore } from "react";
import { hostGetShortcuts, hostRevealProjectFile, hostRotateQlmrBackup, IS_DESKTOP, openGuideWindow } from "../../bridge";
import type { ReactNode } from "react";
import type { Board, ScenePurpose, WritingStyle } from "../../planner/model";
import { chapterColor, chapterNames } from "../../planner/model";
import { BLANK_SCENE_CARD } from "../../planner/model";
import { BeatWriter, ScheduleTodayContext } from "../../writer/view";
import { pageBeatWriterVersions } from "../../writer/versions";
import { BeatVersionsSupport } from "../../writer/versions/view";
import type { BwShortcutConfig } from "../../writer/view";
import {
  boardCommandActions,
  PlannerController,
  runBoardCommand,
  type BoardCommandActions,
  type PlannerSession,
} from "../../planner/controller";
import { BoardLanes, type LaneActions } from "../../planner/view";
import { CardHostContext, type CardHost, type CardOps } from "../../planner/view";
import { cardDataList, type CardData, type CardHeight } from "../../planner/model";
import { pageCardCache, boardKinds } from "../../planner/view";
import { QuestionDialog } from "../../planner/view";
import { beatNeighbours, beatRequestFor, splitViewInputs } from "../../planner/controller";
import { sceneContextFields } from "./sceneContextFields";
import { arcRequestFields, arcTagParts } from "./arcWiring";
import { storyDayRequestFields } from "./storyDayWiring";
import { arcsOf } from "../../clinic/arcs/view";
import { cardArcParts } from "../../clinic/arcs/oncard/view";
import { withCardAt } from "../../planner/model";
import { setSlotField } from "../../planner/model";
import { PlannerBar } from "../../planner/view";
import { WelcomeBar } from "../../planner/view";
import { ManuscriptPane } from "./ManuscriptPane";
import { ChapterPrompts, ChaptersPane } from "../../planner/view";
import { PanelHost } from "../../planner/toolbar/view";
import { usePanelHost } from "../../planner/toolbar/view";
import type { PlannerViewMode } from "../../planner/toolbar/view";
import { useAppSettings } from "../../settings/hooks";
import type { PanelContext } from "../../planner/toolbar";
import { characterAliases, charactersOf, type CharacterSession } from "../../characters";
import { boardTagHost } from "../../writer/tagging";
import { pageSpelling } from "../../writer/spelling";
import { CharacterMotivationsDialog } from "../../characters/view";
import { fieldOf } from "../../planner/model";
import { FEATURES } from "../features";
import { LibraryCardView } from "../../library/view";
import { openLibraryPage } from "../../planner/toolbar";
import { pushRoute, type TitleCleanUp } from "../../menu";
import { toolbarControlsOf } from "../installFeatures";
import { NewBoardChooser, WritingStylePicker, useStarterDialogs } from "../../clinic/starters/view";
import { TEMPLATE_CATALOGUE, templatesRequests } from "../../clinic/templates";
import { openCardDock, transitOf } from "../../planner/dock";
import { CardDock } from "../../planner/dock/view";
import { onProbeRequest } from "../../planner/probe";
import { addCharacterNote, NoteEditor, onNotesRequest, requestNotesView } from "../../planner/notes";
import { onStemStudioRequest } from "../../planner/stemstudio";
import { focusCharacter, onEngineRequest } from "../../characters/engine";
import { focusLocation, onLocationEngineRequest } from "../../locations/engine";
import { matrixToolOf, onMatrixRequest } from "../../characters/matrix";
import { onStoryTimelineRequest } from "../../schedule/storytimeline";
import { useSettingsDialog } from "../../settings/dialog/view";
import { openRestoreEarlierVersion } from "../../backups";
import { useWelcome, WelcomeScreen } from "../../welcome/view";
import { WaveformStrip, type StripWants } from "../../planner/waveform/view";
import { useWaveExtras } from "./useWaveExtras";
import { WaveReportingButton } from "../../clinic/arcs/live/view";
import { requestLiveReporting } from "../../clinic/arcs/live";
import { PageQuickAdd } from "../../planner/quickadd/view";
import { pageUndoLink } from "../../planner/history/view";
import { nameList } from "../../planner/chapters";
import { onWordCountRequest } from "../../planner/wordcount";
import { onLocationMapRequest } from "../../locations/map";
import { useWordHistorySampler } from "../../planner/wordcount/view";
import {
  cardPlanParts,
  noteScheduleParts,
  scheduleTodayParts,
  onScheduleSettingsRequest,
  onScheduleWindowRequest,
  provideBoardArcs,
  provideNoteDone,
  recordSceneTime,
  requestScheduleSettings,
} from "../../schedule";
import { usePlannerSchedule } from "../../schedule/hooks";
import { planLineFlags } from "./planLineFlags";
import { usePlannerDashboard } from "./usePlannerDashboard";
import { WipShelf } from "../../schedule/shelf/view";
import { ScheduleTaskHost } from "../../schedule/task/view";
import { SprintBar, usePageSprint, WaveClock } from "../../schedule/sprint/view";
import { useLineEditMenu } from "../../writer/lineedit/view";
import { useArcBandMenu } from "../../planner/arcband/view";
import { lineSheetPort, setPageLineSheet } from "../../writer/lineedit";
import { setPageProjectFonts, type ProjectFontsPort } from "../../writer/writingsettings";
import { ProjectFontsChoice } from "../../writer/writingsettings/view";
import type { ProjectSessionApi } from "../../project/session";
import { TracksPopover } from "../../planner/trackspopover/view";
import { moveTrack } from "../../planner/trackspopover";
import { openFilterMatrix, pageFilters } from "../../planner/filters";
import { FilterBanner, PageFilterMatrix, useBoardFilterView, usePageFilters } from "../../planner/filters/view";
import { activeFilterCount, isDimmed } from "../../planner/model";
import { CustomViewsSection, usePageSavedViews } from "../../planner/savedviews/view";
import { Glance, PageCardViewPopover } from "../../planner/cardview/view";
import { requestBoards, requestTrackStyle } from "../../planner/boards";
import { PageBoards } from "../../planner/boards/view";
import { PageProjectInfo } from "../../planner/projectinfo/view";
import { ProjectLastWorked, ProjectLikelyDone, ProjectWip } from "./ProjectWip";
import { ReportsHost } from "../../clinic/reports/window/view";
import { CompileHost } from "../../compiling/view";
import { CompilePrintPreview } from "./CompilePrintPreview";
import { focusArc, onArcPanelRequest } from "../../clinic/arcs/side";
import { objectsOf, onObjectsRequest, proseObjectsOf } from "../../planner/objects";
import { ProseObjectsContext } from "../../writer/objects/view";
import { cardObjectParts } from "../../planner/objects/view";
import { useArcBadges } from "../../clinic/arcs/side/view";
import { writingRecordOf } from "../../clinic/reports/record";
import { RecordTrackingSwitch } from "../../clinic/reports/record/view";
import { continuityOf, onContinuityRequest } from "../../clinic/arcs/continuity";
import { cardContinuityParts, useContinuityWarnings } from "../../clinic/arcs/continuity/view";
import { useDayLabelOf } from "../../clinic/arcs/storydays/view";
import { exampleProject, findStoryExample, onStoryExampleRequest, requestStoryExample } from "../../examples";
import { ExampleCatalogue } from "../../examples/view";
import { onTourRequest, runTourAction, tourMemory, type TourStage } from "../../tour";
import { TourOverlay } from "../../tour/view";
import { getSettings, updateSettings } from "../../settings";
import { openArcTool } from "../../clinic/arcs/side";
import { requestArcView } from "../../clinic/arcs";
import { closeExportDialog, toggleExportDialog } from "../../planner/exports";
import { closeReports, requestReports } from "../../clinic/reports";
import { Modal } from "../../kit/Modal";
import { OverlayScrollbar } from "../../kit/OverlayScrollbar";
import "./PlannerPage.css";

/** The page's answers to the board commands of the menu, and the card view the menu's checks show. */
export interface PlannerMenuHooks {
  actions: BoardCommandActions;
  cardHeight: CardHeight | null;
  anyFanned: boolean;
  welcomeShown: boolean;
}

/** How long after a project shows its dictionary starts to load: after the board's first drawing. */
const DICTIONARY_AFTER_MS = 1500;

/** Props of `PlannerPage`. */
export interface PlannerPageProps {
  session: PlannerSession;
  /** Draws the menu's answers with the page's own (the menu's handler table lives with the page). */
  renderMenu?: (hooks: PlannerMenuHooks) => ReactNode;
  /** Takes an undo snapshot before a structural edit (the history plugs in here). */
  pushUndo?: () => void;
  clearUndo?: () => void;
}

const TOOLBAR_CONTROLS = toolbarControlsOf(FEATURES);

const NO_NAMES: string[] = [];
/** The strip shows none of the extras read from the prose. */
const NO_WAVE_EXTRAS: StripWants = { measured: false, dialogue: false };

// The Boards popover embeds the starters' New Board chooser and style picker.
const BOARD_VIEWS = { chooserView: NewBoardChooser, stylePicker: WritingStylePicker };

// The waveform reads a stacked card's measures from the library's record of its kind.
const stackedMeasures = (kind: number) => pageCardCache.get(kind);

// The library pages the starter bar and the More drawer open.
const LIBRARY_PAGES = ["techniques", "psychology"] as const;

// The structure and stack templates the Card Dock's search offers; choosing one opens the Templates panel on its tab.
const DOCK_TEMPLATES = {
  list: TEMPLATE_CATALOGUE.flatMap((t) =>
    t.category === "structure" || t.category === "scene"
      ? [{ category: t.category, name: t.name, beats: t.beats.length, genres: t.genres }]
      : [],
  ),
  open: (t: { category: "structure" | "scene" }) => templatesRequests.open(t.category),
};

// The library pages an open Starter Pack links to: the psychology sea, and the Index of every technique.
const DOCK_EXPLORE = { psych: () => openLibraryPage("psychology", pushRoute), techniques: () => pushRoute("/archive") };

// The page's windows and dialogs that follow the session themselves: a change of the board (a hand-back from
// the Beat Writer, say) does not draw them again while their props stay the same.
const QuickAddWindow = memo(PageQuickAdd);
const BoardsWindow = memo(PageBoards);
const ProjectInfoWindow = memo(PageProjectInfo);
const INFO_STANDING = { likelyDone: <ProjectLikelyDone />, lastWorked: <ProjectLastWorked /> };
const PROJECT_FONTS = <ProjectFontsChoice />;
const CATALOGUE = <ExampleCatalogue onOpen={requestStoryExample} />;

/** The Story Example the guided tour walks through. */
const TOUR_EXAMPLE = "The Glass Key";

/** True when an untitled project holds something a writer could lose: a second board, or a card on its board. */
function holdsAnything(boards: readonly Board[]): boolean {
  return boards.length > 1 || boards.some((b) => b.slotIds.some((k) => k !== null));
}

/** The performance mark of the first frame that shows a board. */
export const FIRST_PAINT_MARK = "qm-board-first-paint";

async function loadShortcuts(): Promise<BwShortcutConfig> {
  const answer = await hostGetShortcuts();
  const out: BwShortcutConfig = {};
  if (answer && typeof answer === "object") {
    for (const key of ["bw_focus", "bw_notes", "bw_context", "bw_split", "bw_typewriter", "bw_microrev", "bw_tags"] as const) {
      if (!(key in answer)) continue;
      const v = answer[key];
      out[key] = typeof v === "string" ? v : null;
    }
  }
  return out;
}

/** The title a slot's dialogs show: the card's title, else its kind's name, else "Scene". */
function titleOfSlot(board: Board, slot: number): string {
  const title = fieldOf(board, "titles")[slot];
  if (typeof title === "string" && title.trim() !== "") return title;
  return pageCardCache.get(board.slotIds[slot])?.name ?? "Scene";
}

/** The planner page of the main window. */
export function PlannerPage({ session, renderMenu, pushUndo, clearUndo }: PlannerPageProps) {
  const controller = useMemo(
    () => new PlannerController({ session, pushUndo, clearUndo, rotateBackup: IS_DESKTOP ? hostRotateQlmrBackup : undefined }),
    [session, pushUndo, clearUndo],
  );
  const state = useSyncExternalStore(session.subscribe.bind(session), () => session.getState());
  // Which project is on the page: Save As and a rename move it without making it another one.
  const projectKey = state.projectSerial ?? `${state.namespace}\u0000${state.currentPath ?? ""}`;
  // While no project shows, the Welcome screen stands in place of the board.
  const welcome = useWelcome(session);
  const ui = useSyncExternalStore(
    useCallback((l: () => void) => controller.subscribe(l), [controller]),
    () => controller.getUi(),
  );
  const cacheVersion = useSyncExternalStore(
    useCallback((l: () => void) => pageCardCache.subscribe(l), []),
    () => pageCardCache.version,
  );
  const [master, setMaster] = useState<CardHeight>("full");
  // The library card of the board shown whole over the page, by its kind.
  const [libraryCard, setLibraryCard] = useState<number | null>(null);
  const [glance, setGlance] = useState(false);
  // The card-view popover, open under the toolbar button it was opened from.
  const [cardViewAnchor, setCardViewAnchor] = useState<HTMLElement | null>(null);
  // The board's own overlay bar: the engine's fades out for seconds after the board is drawn or scrolled,
  // and each step of its fade composites the whole window again.
  const [boardEl, setBoardEl] = useState<HTMLElement | null>(null);
  const closeCardView = useCallback(() => setCardViewAnchor(null), []);
  const [viewMode, setViewMode] = useState<PlannerViewMode>("develop");
  const [waveform, setWaveform] = useState(true);
  // The Tracks popover, hung under the Tracks button while open.
  const [tracksAnchor, setTracksAnchor] = useState<{ left: number; bottom: number } | null>(null);
  // The view the Manuscript returns to when it closes.
  const beforeManuscript = useRef<PlannerViewMode>("develop");
  const panels = usePanelHost();
  const characters = useMemo(() => charactersOf(session), [session]);
  const arcs = useMemo(() => arcsOf(session), [session]);
  useEffect(() => provideBoardArcs(() => arcs.lists()), [arcs]);
  // A job planned from a note, ticked in the Schedule, ticks its note too.
  useEffect(
    () =>
      provideNoteDone((id, done) => {
        const notes = new NoteEditor(session, controller);
        const at = notes.list().find((p) => p.note.id === id);
        if (at && at.note.done !== done) notes.replace({ ...at.note, done });
      }),
    [session, controller],
  );
  // A row of a card's arcs opens that arc in its side panel.
  const arcParts = useMemo(() => cardArcParts(arcs, (kind, id) => focusArc({ kind, id, edit: false, fromMatrix: false })), [arcs]);
  const continuityParts = useMemo(() => cardContinuityParts(continuityOf(session)), [session]);
  const continuityWarnings = useContinuityWarnings(session);
  const objectParts = useMemo(() => cardObjectParts(objectsOf(session)), [session]);
  const proseObjects = useMemo(() => proseObjectsOf(objectsOf(session)), [session]);
  const characterRecords = useSyncExternalStore(
    useCallback((l: () => void) => characters.store.subscribe(l), [characters]),
    () => characters.store.get(),
  );
  const [motivationsSlot, setMotivationsSlot] = useState<number | null>(null);
  const characterLinks = useMemo(
    () => ({ cmmState: characterRecords.cmmState, profiles: characterRecords.charProfiles }),
    [characterRecords.cmmState, characterRecords.charProfiles],
  );
  const settings = useAppSettings();
  const dayLabelOf = useDayLabelOf(session, settings.writing.continuity);
  const savedViews = usePageSavedViews(session, controller, master);
  const renameTrack = savedViews.renameTrack;
  const board = state.ready ? controller.board() : null;
  const [waveWants, setWaveWants] = useState<StripWants>(NO_WAVE_EXTRAS);
  const waveExtras = useWaveExtras(
    { board, boards: () => session.getState().boards, characters, characterRecords, objects: objectsOf(session) },
    waveWants,
  );
  // The Card Dock's parked cards: the cards' dock buttons read and toggle them.
  const transit = useMemo(() => transitOf(session), [session]);
  const record = useMemo(() => writingRecordOf(session as ProjectSessionApi), [session]);
  // A Beat Writer session's time on each card joins the schedule's scene time of this project.
  useEffect(
    () =>
      record.sendCardSecondsTo((seconds) => {
        const ns = session.getState().namespace;
        if (ns) recordSceneTime(ns, seconds);
      }),
    [record, session],
  );
  const recordSwitch = useMemo(
    () => <RecordTrackingSwitch store={record} wordHistory={() => controller.board()?.wordHistory} />,
    [record, controller],
  );
  const parked = useSyncExternalStore(
    useCallback((l: () => void) => transit.subscribe(l), [transit]),
    () => transit.entries,
  );
  const docked = useMemo(() => new Set(parked.map((e) => e.uid)), [parked]);

  // The frame that first shows a board is marked, so a measurement can find it.
  const hasBoard = board !== null;
  useEffect(() => {
    if (!hasBoard || typeof performance === "undefined" || performance.getEntriesByName(FIRST_PAINT_MARK).length > 0) return;
    requestAnimationFrame(() => performance.mark(FIRST_PAINT_MARK));
  }, [hasBoard]);

  // A project opened or closed: the page state of the one before is gone.
  useEffect(() => {
    controller.resetForProject();
    pageFilters.resetForProject();
  }, [controller, projectKey]);

  // The motivations dialog belongs to a slot of one board.
  useEffect(() => {
    setMotivationsSlot(null);
  }, [projectKey, state.activeBoardId]);

  // Every track keeps an empty slot at its end, also on a board as it was opened.
  useEffect(() => {
    if (board) controller.settleEmptySlots();
  }, [controller, board]);

  // The cards' display records come from the library before the board is read.
  useEffect(() => {
    if (board) void pageCardCache.fetchCards(boardKinds(board));
  }, [board]);

  // A new track scrolls into view.
  useEffect(() => {
    if (ui.revealTrack === null) return;
    const el = document.querySelector(`[data-track="${ui.revealTrack}"]`);
    el?.scrollIntoView?.({ block: "nearest", behavior: "smooth" });
  }, [ui.revealTrack]);

  const names = useMemo(() => (board ? chapterNames(board) : []), [board]);
  // The filters and the spotlight: what the lanes, Glance and the Manuscript leave out or dim.
  const filterView = useBoardFilterView(board);
  const arcBadges = useArcBadges(arcs, board ?? null);
  const { filters } = usePageFilters();
  const filterFacts = useMemo(
    () => ({
      activeFilters: activeFilterCount(filters),
      characterFilters: filters.characters.length,
      locationFilter: filters.locationFocus !== null,
    }),
    [filters],
  );
  // A card that shows the same keeps its record, so a hand-back from the Beat Writer draws one card again, not the board.
  const lastCards = useRef<readonly CardData[]>([]);
  const cards: CardData[] = useMemo(() => {
    if (!board) return [];
    const chapterIndex = new Map(names.map((n, i) => [n, i + 1]));
    const helpers = { color: (n: string) => chapterColor(board, n, names), number: (n: string) => chapterIndex.get(n) ?? null };
    return cardDataList(board, (i) => pageCardCache.get(board.slotIds[i]), helpers, lastCards.current);
    // The cache object is the same; its version tells that it filled.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [board, names, cacheVersion]);
  lastCards.current = cards;

  const boards = state.boards;
  const otherBoards = controller.otherBoards();
  // The pickers' lists keep their identity while their content stays, so cards are not drawn again for nothing.
  // The cast and the locations come from every board with the active one live, and from the characters' records.
  const allChars = state.ready ? characters.allChars() : NO_NAMES;
  const placesText = state.ready ? characters.allLocations().join("\u0000") : "";
  const charColors = characterRecords.charColors;
  const namesText = names.join("\u0000");
  const boardsText = JSON.stringify(otherBoards);
  const boardRef = useRef(board);
  boardRef.current = board;

  const openBeatWriter = useCallback(
    (slot: number, stack = -1) => {
      // The neighbouring beats open the same way, each with its own neighbours.
      const open = (s: number, j: number) => {
        const b = controller.board();
        if (!b) return;
        const namespace = session.getState().namespace;
        const summaryOf = (kind: number) => pageCardCache.get(kind);
        const req = beatRequestFor(controller, b, s, j, pageCardCache.get(b.slotIds[s]), {
          ...splitViewInputs(controller, summaryOf),
          allChars: characters.allChars(),
          allLocationNames: characters.allLocations(),
          charAliases: characterAliases(characters.records().charBios),
          ...sceneContextFields(characters, session as CharacterSession, b, s),
          ...arcRequestFields(arcs, b, s, j),
          ...storyDayRequestFields(session, b, s, j),
          ...beatNeighbours(b, s, j, open, summaryOf),
          noteSchedule: noteScheduleParts,
        });
        if (!req) return;
        // A name new to the project becomes a character of its own, as when it is added on the card.
        const writeChars = req.onCharsChange;
        controller.openBeatWriter({
          ...req,
          onCharsChange: (names) => {
            if (session.getState().namespace !== namespace) return;
            for (const name of names) if (!characters.allChars().includes(name)) characters.addCharacter(name);
            writeChars?.(names);
          },
        });
      };
      open(slot, stack);
    },
    [controller, characters, session, arcs],
  );

  const manuscriptSceneFields = useCallback(
    (b: Board, slot: number) => ({
      ...sceneContextFields(characters, session as CharacterSession, b, slot),
      ...arcRequestFields(arcs, b, slot, -1),
    }),
    [characters, session, arcs],
  );
  const manuscriptTagHost = useCallback(
    (slot: number, stack: number | null) => {
      const host = boardTagHost(
        { board: () => controller.board(), editBoard: (e) => controller.editBoard(e), characters, session },
        slot,
        stack,
      );
      const b = controller.board();
      return host && b ? { ...host, ...arcTagParts(arcs, b, slot, stack) } : host;
    },
    [controller, characters, session, arcs],
  );

  const ops: CardOps = useMemo(
    () => ({
      select: (s) => controller.select(s),
      setTitle: (s, t) => controller.setTitle(s, t),
      setSynopsis: (s, t) => controller.setField(s, "slotSynopses", t),
      setStatus: (s, v) => controller.setField(s, "statuses", v),
      setColor: (s, v) => controller.setField(s, "sceneColors", v),
      setChars: (s, v) => controller.setField(s, "sceneChars", v),
      setPov: (s, v) => controller.setField(s, "slotPovChars", v),
      setLocation: (s, v) => controller.setField(s, "slotLocations", v),
      setChapter: (s, v) => controller.chooseSlotChapter(s, v),
      setAct: (s, v) => controller.apply((scope) => ({ ...scope, board: setSlotField(scope.board, "slotActTags", s, v) })),
      addActZone: (name) => controller.editBoard((b) => ({ ...b, actZones: [...(b.actZones ?? []), name] })),
      setWordTarget: (s, v) => controller.setField(s, "slotWordCounts", v),
      setMode: (s, m) => controller.setField(s, "slotModes", m),
      openBeatWriter: (s) => openBeatWriter(s),
      duplicate: (s) => controller.duplicate(s),
      remove: (s) => controller.requestDeleteCard(s),
      deleteShell: (s) => controller.deleteShell(s),
      moveToBoard: session.updateBoard ? (s, id) => controller.requestMoveToBoard(s, id) : undefined,
      toggleDock: (s) => {
        const uid = controller.board()?.slotUids?.[s];
        if (typeof uid === "string" && uid !== "") transit.toggle(uid);
      },
      toggleExpand: (s) => controller.toggleExpand(s),
      addCharacter: (name) => characters.addCharacter(name),
      addLocation: (name) => characters.addLocation(name),
      openMotivations: (s) => setMotivationsSlot(s),
      openLibraryCard: (kind) => setLibraryCard(kind),
      setNote: (s, t) => controller.setField(s, "notes", t),
      setPhoto: (s, p) => controller.setField(s, "slotPhotos", p),
    }),
    [controller, session, openBeatWriter, characters, transit],
  );

  const host: CardHost = useMemo(
    () => ({
      ops,
      lists: {
        otherBoards: JSON.parse(boardsText) as { id: string; name: string }[],
        allChars,
        charColors,
        allLocations: placesText === "" ? [] : placesText.split("\u0000"),
        chapterNames: namesText === "" ? [] : namesText.split("\u0000"),
        chapterColor: (n) => (boardRef.current ? chapterColor(boardRef.current, n) : "#1e293b"),
        docked,
      },
      arcs: arcParts,
      continuity: continuityParts,
      plan: cardPlanParts,
      objects: objectParts,
    }),
    [ops, boardsText, allChars, charColors, placesText, namesText, docked, arcParts, continuityParts, objectParts],
  );

  const actions: LaneActions = useMemo(
    () => ({
      toggleTrack: (k) => controller.toggleTrack(k),
      selectTrack: (k) => controller.selectTrack(k),
      toggleOrphans: () => controller.toggleOrphans(),
      renameTrack,
      removeTrack: (k) => controller.requestRemoveTrack(k),
      setTrackStyle: (k, s: WritingStyle | null) => {
        if (!requestTrackStyle({ track: k, style: s })) controller.setTrackStyle(k, s);
      },
      addSlot: (k, fill) => controller.addSlotToTrack(k, fill),
      addOrphanSlot: (fill) => controller.addOrphanSlot(fill),
      fillSlot: (s) => controller.apply((scope) => ({ ...scope, board: withCardAt(scope.board, s, BLANK_SCENE_CARD), currentSlot: s })),
      openStacked: (s, j) => openBeatWriter(s, j),
      insertInStack: (s, j) => controller.addToStack(BLANK_SCENE_CARD, s, j, null),
      setStackExclude: (s, j, ex) => controller.setStackExclude(s, j, ex),
    }),
    [controller, openBeatWriter, renameTrack],
  );

  const toggleTracksPopover = useCallback(() => {
    setTracksAnchor((open) => {
      if (open) return null;
      const r = document.querySelector(".qm-tb-tracks")?.getBoundingClientRect();
      return r ? { left: r.left, bottom: r.bottom } : { left: 12, bottom: 80 };
    });
  }, []);

  // The menu, its accelerators and the toolbar run the board commands through one table.
  const chaptersView = useRef(false);
  chaptersView.current = viewMode === "group";
  const commandTarget = useMemo(
    () => ({ controller, setHeight: setMaster, setGlance, chaptersView: () => chaptersView.current }),
    [controller],
  );
  // Stacks count as fanned when any is laid out; in the Chapters view, when any chapter is.
  const anyFanned = viewMode === "group" ? ui.expandedChapters.some((c) => names.includes(c)) : ui.expandedSlots.length > 0;
  // New Project and Add ▸ Board open the starters' dialogs.
  const starters = useStarterDialogs(session);
  // Settings and Keyboard Shortcuts open the Settings dialog; the page keeps its open tab.
  const settingsDialog = useSettingsDialog(openRestoreEarlierVersion);
  const menuActions = useMemo(
    () => ({
      ...boardCommandActions(commandTarget),
      ...starters.answers,
      // With a project open, Add ▸ Board opens the Boards popover on its kind chooser.
      addBoard: () => {
        if (!session.getState().ready || !requestBoards({ chooser: true })) starters.answers.addBoard();
      },
      ...settingsDialog.answers,
      waveform: () => setWaveform((w) => !w),
      // The names pass writes the project's characters and places in capitals.
      cleanUpTitles: (kind: TitleCleanUp) =>
        controller.cleanUpTitles(
          `titles-${kind}`,
          kind === "sentence-names" ? nameList(characters.allChars(), characters.allLocations()) : [],
        ),
      smartQuotes: () => controller.cleanUpTitles("convert-smart-quotes"),
    }),
    [commandTarget, starters.answers, settingsDialog.answers, controller, characters, session],
  );
  const menu = renderMenu?.({
    actions: menuActions,
    cardHeight: state.ready ? master : null,
    anyFanned,
    welcomeShown: welcome.shown,
  });

  // Line Editing's flags allowed and silenced in this project, kept under the file's "lineSheet"; a session that
  // keeps no project values (a board on its own) has no sheet.
  const lineSheet = useMemo(() => {
    const held = session as Partial<Pick<ProjectSessionApi, "projectValue" | "setHeldValue">>;
    const { projectValue, setHeldValue } = held;
    if (!projectValue || !setHeldValue) return undefined;
    return lineSheetPort({
      read: () => projectValue.call(session, "lineSheet"),
      write: (value) => void setHeldValue.call(session, "lineSheet", value),
      subscribe: (fn) => session.subscribe(fn),
    });
  }, [session]);
  // The Settings dialog's style sheet edits the same sheet while this project is open.
  const projectOpen = state.ready && !welcome.shown;
  // The writer's dictionary loads while the board is still, so the first editor opened underlines at once.
  const spellLang = settings.general.spellLang;
  useEffect(() => {
    if (!projectOpen) return;
    const soon = setTimeout(() => pageSpelling().prepare(spellLang), DICTIONARY_AFTER_MS);
    return () => clearTimeout(soon);
  }, [projectOpen, spellLang]);
  useEffect(() => {
    setPageLineSheet(projectOpen ? (lineSheet ?? null) : null);
    return () => setPageLineSheet(null);
  }, [lineSheet, projectOpen]);
  // The project's own fonts, which the Beat Writer and Project Info read and set while this project is open.
  const projectFonts = useMemo((): ProjectFontsPort | null => {
    const held = session as Partial<Pick<ProjectSessionApi, "getWritingFont" | "setWritingFont">>;
    const { getWritingFont, setWritingFont } = held;
    if (!getWritingFont || !setWritingFont) return null;
    return {
      get: () => getWritingFont.call(session),
      set: (font) => setWritingFont.call(session, font),
      subscribe: (fn) => session.subscribe(fn),
    };
  }, [session]);
  useEffect(() => {
    setPageProjectFonts(projectOpen ? projectFonts : null);
    return () => setPageProjectFonts(null);
  }, [projectFonts, projectOpen]);
  const flushHook = useCallback((flush: () => void) => session.addFlushHook(flush), [session]);
  const closeWriter = useCallback(() => controller.closeBeatWriter(), [controller]);

  const chooseView = useCallback(
    (mode: PlannerViewMode) => {
      if (mode === "manuscript") {
        // The Beat Writer's pending text reaches its card before the manuscript reads the board.
        controller.closeBeatWriter();
        setViewMode((now) => {
          if (now !== "manuscript") beforeManuscript.current = now;
          return mode;
        });
        return;
      }
      setViewMode(mode);
    },
    [controller],
  );
  const closeManuscript = useCallback(() => setViewMode(beforeManuscript.current), []);

  // The menu's Templates choices open the Templates panel (it reads the tab asked for).
  const setTemplatePicker = panels.setTemplatePicker;
  useEffect(() => templatesRequests.subscribe(() => setTemplatePicker(true)), [setTemplatePicker]);
  // The menu's Probe and Command-K toggle Probe's tool; a character chosen in it opens the character panel.
  const { toggle: togglePanel, openPanel } = panels;
  const infoWip = useCallback(
    (goWriting: () => void) => <ProjectWip onGoWriting={goWriting} onSaveAs={() => void session.saveAs()} />,
    [session],
  );
  const infoSchedule = useMemo(() => ({ openSettings: requestScheduleSettings, openToday: () => openPanel("today") }), [openPanel]);
  useEffect(
    () =>
      onProbeRequest((r) => {
        if (!session.getState().ready) return;
        if (r.kind === "toggle") togglePanel("probe");
        else {
          focusCharacter(r.name);
          openPanel("characters");
        }
      }),
    [session, togglePanel, openPanel],
  );
  // The View menu's arc panels, "View all Arcs" and an arc opened in its side panel.
  useEffect(
    () =>
      onArcPanelRequest((r) => {
        if (!session.getState().ready) return;
        if (r.kind === "toggle") togglePanel(r.tool);
        else openPanel(r.tool);
      }),
    [session, togglePanel, openPanel],
  );
  // The View menu's Story Timeline toggles its panel; the panel's "Open Continuity" opens Continuity.
  useEffect(
    () =>
      onStoryTimelineRequest((r) => {
        if (!session.getState().ready) return;
        if (r.kind === "toggle") togglePanel("timeline");
        else openPanel("continuity");
      }),
    [session, togglePanel, openPanel],
  );
  // The menu's Profiles toggle or open the Character Engine; it opens the matrix window's map and the Notes panel.
  useEffect(
    () =>
      onEngineRequest((r) => {
        if (!session.getState().ready) return;
        if (r.kind === "toggle") togglePanel("characters");
        else if (r.kind === "open") openPanel("characters");
        else if (r.kind === "map") openPanel("charMap");
        else if (r.kind === "addNote") addCharacterNote(r.chars);
        else requestNotesView(r.kind === "note" ? { noteId: r.id } : { chars: r.chars });
      }),
    [session, togglePanel, openPanel],
  );
  // The menu's Locations toggles the Location Engine; a place added from the menu opens it; it opens the Location Map.
  useEffect(
    () =>
      onLocationEngineRequest((r) => {
        if (!session.getState().ready) return;
        if (r.kind === "toggle") togglePanel("locations");
        else openPanel(r.kind === "map" ? "locationMap" : "locations");
      }),
    [session, togglePanel, openPanel],
  );
  // The View menu's Continuity, and what the Continuity panel opens: a card, a character, the Story Timeline.
  useEffect(
    () =>
      onContinuityRequest((r) => {
        if (!session.getState().ready) return;
        if (r.kind === "toggle") togglePanel("continuity");
        else if (r.kind === "open") openPanel(r.tool);
        else openBeatWriter(r.slot, r.stack ?? -1);
      }),
    [session, togglePanel, openPanel, openBeatWriter],
  );
  // The menu's Conflicts & Connections, Perceptions and Character Map open the matrix window at their view.
  useEffect(
    () =>
      onMatrixRequest((view) => {
        if (session.getState().ready) openPanel(matrixToolOf(view));
      }),
    [session, openPanel],
  );
  // An object chosen on a card opens the Object Engine.
  useEffect(
    () =>
      onObjectsRequest((r) => {
        if (r.kind === "engine" && session.getState().ready) openPanel("objects");
      }),
    [session, openPanel],
  );
  // The menu's Notes toggles the Notes panel; Quick Note opens it on the new note.
  useEffect(
    () =>
      onNotesRequest((r) => {
        if (!session.getState().ready) return;
        if (r.kind === "toggle") togglePanel("notes");
        else openPanel(r.area === "actions" ? "tasks" : "notes");
      }),
    [session, togglePanel, openPanel],
  );

  // The menu's Stem Studio opens the studio's tool.
  useEffect(
    () =>
      onStemStudioRequest(() => {
        if (session.getState().ready) openPanel("stemStudio");
      }),
    [session, openPanel],
  );

  // The View menu's Location Map opens the map over the boards, or closes it.
  useEffect(
    () =>
      onLocationMapRequest(() => {
        if (session.getState().ready) togglePanel("locationMap");
      }),
    [session, togglePanel],
  );
  // The menu's Word Count toggles its panel; the board's word history is kept whether it shows or not.
  useEffect(
    () =>
      onWordCountRequest(() => {
        if (session.getState().ready) togglePanel("wordCount");
      }),
    [session, togglePanel],
  );
  // Today, the menu's Schedule and the view toggle open the Schedule window.
  useEffect(
    () =>
      onScheduleWindowRequest((r) => {
        if (!session.getState().ready) return;
        if (r === "toggle") togglePanel("schedule");
        else openPanel("schedule");
      }),
    [session, togglePanel, openPanel],
  );
  // File ▸ Story Examples and the Welcome catalogue: the example opens as a project without a file.
  const openStoryExample = useCallback(
    async (title: string): Promise<boolean> => {
      if (!session.openStoryExample) return false;
      const example = await findStoryExample(title).catch((e: unknown) => {
        console.error("story examples:", e);
        return null;
      });
      return example ? session.openStoryExample(exampleProject(example), example.title) : false;
    },
    [session],
  );
  useEffect(() => onStoryExampleRequest((title) => void openStoryExample(title)), [openStoryExample]);

  // The guided tour, on The Glass Key; its actions clear the stage and open one thing each.
  const [touring, setTouring] = useState(false);
  const [showStarter, setShowStarter] = useState(0);
  const tourMemoryRef = useRef(tourMemory());
  const [tourQuestion, setTourQuestion] = useState<((go: boolean) => void) | null>(null);
  const sprintRef = useRef<{ stop(): void; start(): void } | null>(null);
  const tourStage = useMemo(
    (): TourStage => ({
      clear: () => {
        panels.closeAll();
        setGlance(false);
        setViewMode("develop");
        controller.closeBeatWriter();
        pageFilters.openMatrix(false);
        setMotivationsSlot(null);
        sprintRef.current?.stop();
        closeExportDialog();
        closeReports();
      },
      dockPinned: () => getSettings().appearance.shelfPinned,
      pinDock: (pinned) => updateSettings((st) => ({ ...st, appearance: { ...st.appearance, shelfPinned: pinned } })),
      openPanel: (panel) => panels.openPanel(panel),
      openArcs: (view) => {
        requestArcView(view);
        panels.openPanel("arcs");
      },
      openTemplates: (tab) => templatesRequests.open(tab),
      openView: (view) => {
        if (view === "glance") setGlance(true);
        else chooseView(view === "chapters" ? "group" : "manuscript");
      },
      openBeatWriter: () => {
        if ((controller.board()?.slotIds.length ?? 0) > 0) openBeatWriter(0);
      },
      openFirstCharacter: () => {
        const first = characters.allChars()[0];
        if (first) focusCharacter(first);
        panels.openPanel("characters");
      },
      openFirstLocation: () => {
        const first = characters.allLocations()[0];
        panels.openPanel("locations");
        if (first) focusLocation(first);
      },
      openFirstArc: (kind) => {
        const key = kind === "sq" ? "storyQuestions" : kind === "pp" ? "plantPayoffs" : "knowledgeItems";
        const first = (arcs.lists()[key] ?? []).find((a) => typeof a.id === "string");
        if (first) focusArc({ kind, id: first.id as string, edit: false, fromMatrix: false });
        else openArcTool(kind);
      },
      openFilter: () => openFilterMatrix(),
      startSprint: () => {
        setWaveform(true);
        panels.openPanel("sprint");
        sprintRef.current?.start();
      },
      openExport: () => toggleExportDialog(),
      openReports: (record) => requestReports(record ? "record" : "health", record),
    }),
    [panels, controller, chooseView, openBeatWriter, characters, arcs],
  );
  const runTour = useCallback((action: string | null) => runTourAction(tourStage, tourMemoryRef.current, action), [tourStage]);
  const endTour = useCallback(() => {
    runTour(null);
    setTouring(false);
    session.closeStoryExample?.();
  }, [runTour, session]);
  const startTour = useCallback(async () => {
    const st = session.getState();
    if (!st.storyExample && st.ready) {
      if (st.currentPath && st.unsaved) await session.save();
      else if (!st.currentPath && !st.unsaved && holdsAnything(st.boards)) {
        // Work the unsaved-work prompt would not ask about still needs the writer's word before it goes.
        const go = await new Promise<boolean>((resolve) => setTourQuestion(() => resolve));
        setTourQuestion(null);
        if (!go) return;
      }
    }
    if (!session.getState().storyExample || session.getState().displayName !== TOUR_EXAMPLE) {
      if (!(await openStoryExample(TOUR_EXAMPLE))) return;
    }
    tourMemoryRef.current = tourMemory();
    setWaveform(true);
    setShowStarter((n) => n + 1);
    setViewMode("develop");
    setTouring(true);
  }, [session, openStoryExample]);
  useEffect(() => onTourRequest(() => void startTour()), [startTour]);
  useWordHistorySampler(board, controller, state.unsaved);
  // The Schedule's revision estimate counts a card's flags as the Beat Writer would show them for it.
  const lineFlags = useMemo(
    () =>
      planLineFlags(() => {
        const now = getSettings();
        const lang = now.general.spellLang;
        const isWord = pageSpelling().wordTestFor(lang) ?? undefined;
        return { writing: now.writing, spellLang: lang, sheet: lineSheet?.get() ?? null, names: characters.allChars(), isWord };
      }),
    [lineSheet, characters],
  );
  // The schedule is fed on every save and planned on every change; Today asks for its settings here.
  usePlannerSchedule(session, lineFlags);
  usePlannerDashboard(session, controller);
  const sprint = usePageSprint(board, state.namespace, panels);
  sprintRef.current = { stop: () => sprint.timer.stop(), start: () => sprint.start() };
  const openSettingsTab = settingsDialog.openTab;
  useEffect(() => onScheduleSettingsRequest(() => openSettingsTab("schedule")), [openSettingsTab]);
  // The View menu's Line Editing item follows the setting and the open editors.
  useLineEditMenu(settings.writing.lineEdit);
  useArcBandMenu();

  // The active board sent backstage leaves the Manuscript; brought on stage, it leaves the Chapters view.
  const backstageOf = useRef<{ id: string | null; backstage: boolean }>({ id: null, backstage: false });
  const activeBackstage = board?.backstage === true;
  useEffect(() => {
    const before = backstageOf.current;
    backstageOf.current = { id: state.activeBoardId, backstage: activeBackstage };
    if (before.id !== state.activeBoardId || before.backstage === activeBackstage) return;
    setViewMode((mode) => (activeBackstage ? (mode === "manuscript" ? "develop" : mode) : mode === "group" ? "develop" : mode));
  }, [state.activeBoardId, activeBackstage]);

  // A project opened or closed starts on the board.
  useEffect(() => {
    setViewMode("develop");
  }, [projectKey]);

  if (welcome.shown || !board)
    return (
      <>
        {menu}
        <div className="qm-planner qm-planner-welcome">
          <WelcomeBar onNewProject={starters.answers.newProject} />
          <WelcomeScreen
            session={session}
            onNewProject={starters.answers.newProject}
            onGuide={() => void openGuideWindow()}
            reveal={hostRevealProjectFile}
            shelf={WipShelf}
            catalogue={CATALOGUE}
          />
          {starters.dialogs}
          {settingsDialog.dialog}
        </div>
      </>
    );

  const panelContext: PanelContext = { board, controller, session, settings, viewMode };
  return (
    <CardHostContext.Provider value={host}>
      {menu}
      <div className={ui.beatWriter ? "qm-planner qm-planner-under-writer" : "qm-planner"}>
        <PlannerBar
          showStarter={showStarter}
          board={board}
          boards={boards}
          viewMode={viewMode}
          onViewMode={chooseView}
          master={master}
          fanned={anyFanned}
          onCardView={() => setCardViewAnchor((open) => (open ? null : document.querySelector<HTMLElement>(".qm-tb-cardview")))}
          glance={glance}
          onToggleGlance={() => setGlance((g) => !g)}
          waveform={waveform}
          onToggleWaveform={() => setWaveform((w) => !w)}
          onAddTrack={() => runBoardCommand(commandTarget, "addTrack", undefined)}
          host={panels}
          unsaved={state.unsaved}
          trailing={TOOLBAR_CONTROLS.map(({ id, component: Control }) => (
            <Control key={id} {...panelContext} />
          ))}
          controller={controller}
          onOpenLibrary={(page) => openLibraryPage(page, pushRoute)}
          libraryPages={LIBRARY_PAGES}
          onFavourites={() => openCardDock("favourites")}
          onTracksPopover={toggleTracksPopover}
          onFilter={openFilterMatrix}
          filterFacts={filterFacts}
          arcFacts={arcBadges}
          cmmLinks={Array.isArray(characterRecords.cmmState.links) ? characterRecords.cmmState.links.length : 0}
          continuityWarnings={continuityWarnings}
          onBoardButton={() => requestBoards()}
          onOpenReporting={() => requestLiveReporting()}
          sprintRunning={sprint.running}
        />
        {tracksAnchor && viewMode !== "group" ? (
          <TracksPopover
            board={board}
            anchor={tracksAnchor}
            onClose={() => setTracksAnchor(null)}
            onSelect={(k) => controller.selectTrack(k)}
            onRename={renameTrack}
            onMove={(from, to) => controller.apply((scope) => moveTrack(scope, from, to))}
            onDelete={(k) => controller.requestRemoveTrack(k)}
            onNewTrack={() => runBoardCommand(commandTarget, "addTrack", undefined)}
          />
        ) : null}
        {waveform && viewMode !== "group" && !glance ? (
          <>
            <WaveformStrip
              board={board}
              cards={cards}
              stackedMeasures={stackedMeasures}
              fanned={ui.expandedSlots}
              activeTrack={ui.activeTrack}
              undoDepth={pageUndoLink.undo?.depth ?? 0}
              characterLinks={characterLinks}
              extras={waveExtras}
              onWants={setWaveWants}
              reporting={<WaveReportingButton session={session} />}
            />
            {sprint.open ? <WaveClock sprint={sprint} /> : null}
          </>
        ) : null}
        {sprint.open && viewMode !== "manuscript" ? (
          <SprintBar sprint={sprint} place="planner" bigClock={waveform && viewMode !== "group" && !glance} />
        ) : null}
        <div className="qm-planner-body">
          <main ref={setBoardEl} className="qm-board" data-route-page="planner">
            {glance ? (
              <Glance
                board={board}
                cards={cards}
                chapters={viewMode === "group"}
                passes={filterView ? (s) => !filterView.hiddenSlots.has(s) : undefined}
                dimmed={filterView ? (s) => isDimmed(filterView, s, null) : undefined}
              />
            ) : viewMode === "group" ? (
              <ChaptersPane controller={controller} board={board} session={session} openBeatWriter={openBeatWriter} />
            ) : (
              <>
                {filterView ? <FilterBanner view={filterView} /> : null}
                <BoardLanes
                  board={board}
                  cards={cards}
                  ui={ui}
                  master={master}
                  actions={actions}
                  controller={controller}
                  filterView={filterView}
                />
              </>
            )}
          </main>
          <OverlayScrollbar target={boardEl} />
          <PanelHost host={panels} context={panelContext} />
        </div>
        {viewMode !== "manuscript" ? (
          <CardDock
            controller={controller}
            session={session}
            board={board}
            chaptersView={viewMode === "group"}
            explore={DOCK_EXPLORE}
            templates={DOCK_TEMPLATES}
          />
        ) : null}
        <BeatVersionsSupport session={session} boards={boards} namespace={state.namespace} />
        <ProseObjectsContext.Provider value={proseObjects}>
          {viewMode === "manuscript" ? (
            <ManuscriptPane
              board={board}
              controller={controller}
              onClose={closeManuscript}
              filterView={filterView}
              onOpenFilter={openFilterMatrix}
              sceneFields={manuscriptSceneFields}
              tagHostOf={manuscriptTagHost}
              writingSession={record.manuscript}
              dayLabelOf={dayLabelOf}
              sprint={{ shown: sprint.open, running: sprint.running, onToggle: sprint.toggle }}
              sprintBar={sprint.open ? <SprintBar sprint={sprint} place="manuscript" /> : null}
            />
          ) : null}
        </ProseObjectsContext.Provider>
        <PageFilterMatrix
          board={board}
          characters={allChars}
          locations={host.lists.allLocations}
          charColors={charColors}
          chaptersView={viewMode === "group"}
          manuscript={viewMode === "manuscript"}
        />
        <ChapterPrompts controller={controller} board={board} />
        {motivationsSlot !== null && motivationsSlot < board.slotIds.length ? (
          <CharacterMotivationsDialog
            key={`${state.activeBoardId}:${motivationsSlot}`}
            title={titleOfSlot(board, motivationsSlot)}
            goals={(fieldOf(board, "scenePurposes")[motivationsSlot] as ScenePurpose | null | undefined) ?? null}
            onGoalsChange={(goals) => controller.setField(motivationsSlot, "scenePurposes", goals)}
            sceneChars={(fieldOf(board, "sceneChars")[motivationsSlot] as string[] | null | undefined) ?? []}
            allChars={allChars}
            charColors={charColors}
            motivations={characters.motivationsOf(motivationsSlot)}
            onMotivationsChange={(map) => characters.setSlotMotivations(motivationsSlot, map)}
            onAddToScene={(name) => {
              const own = (fieldOf(controller.board() ?? board, "sceneChars")[motivationsSlot] as string[] | null | undefined) ?? [];
              if (!allChars.includes(name)) characters.addCharacter(name);
              if (!own.includes(name)) controller.setField(motivationsSlot, "sceneChars", [...own, name]);
            }}
            onClose={() => setMotivationsSlot(null)}
          />
        ) : null}
        {ui.question ? (
          <QuestionDialog
            question={ui.question}
            busy={ui.busy}
            onAnswer={(c) => void controller.answer(c)}
            onDismiss={() => controller.dismissQuestion()}
          />
        ) : null}
        <ProseObjectsContext.Provider value={proseObjects}>
          <ScheduleTodayContext.Provider value={scheduleTodayParts}>
            {ui.beatWriter ? (
              <BeatWriter
                key={`${ui.beatWriter.slotIdx}:${ui.beatWriter.stackIdx}:${ui.beatWriter.cardUid ?? ""}`}
                request={ui.beatWriter}
                onClose={closeWriter}
                addFlushHook={flushHook}
                loadShortcuts={IS_DESKTOP ? loadShortcuts : undefined}
                versions={pageBeatWriterVersions()}
                lineSheet={lineSheet}
                writing={record.beatWriter}
              />
            ) : null}
          </ScheduleTodayContext.Provider>
        </ProseObjectsContext.Provider>
        {cardViewAnchor ? (
          <PageCardViewPopover
            target={commandTarget}
            board={board}
            master={master}
            collapsed={ui.collapsedTracks}
            fanned={anyFanned}
            anchor={cardViewAnchor}
            customViews={<CustomViewsSection {...savedViews.sectionProps(closeCardView)} />}
            onClose={closeCardView}
          />
        ) : null}
        {libraryCard !== null ? <LibraryCardView kind={libraryCard} onClose={() => setLibraryCard(null)} /> : null}
        <QuickAddWindow session={session} openPanel={openPanel} />
        <ScheduleTaskHost />
        <BoardsWindow session={session} controller={controller} views={BOARD_VIEWS} />
        <ProjectInfoWindow
          session={session}
          fonts={PROJECT_FONTS}
          record={recordSwitch}
          schedule={infoSchedule}
          wip={infoWip}
          standing={INFO_STANDING}
        />
        <ReportsHost context={panelContext} onOpenBeat={openBeatWriter} cardOf={stackedMeasures} />
        <CompileHost context={panelContext} printPreview={(input) => <CompilePrintPreview input={input} />} />
        {starters.dialogs}
        {settingsDialog.dialog}
        {tourQuestion ? (
          <Modal title="Take the tour?" role="alertdialog" onDismiss={() => tourQuestion(false)}>
            <p>
              The tour opens the Story Example The Glass Key in place of this untitled project, which has not been saved. Its cards will be
              lost.
            </p>
            <div className="qm-modal-actions">
              <button type="button" className="qm-button" onClick={() => tourQuestion(false)}>
                Cancel
              </button>
              <button type="button" className="qm-button qm-button-primary" onClick={() => tourQuestion(true)}>
                Discard and Take the Tour
              </button>
            </div>
          </Modal>
        ) : null}
        <TourOverlay open={touring} onClose={endTour} onFinish={endTour} onAction={runTour} writingStyle={board.writingStyle ?? null} />
      </div>
      <arcParts.Layer />
    </CardHostContext.Provider>
  );
}
