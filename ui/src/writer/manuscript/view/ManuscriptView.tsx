// The Manuscript view: the header, the find bar, the index, the document of
// beat editors (or the pages) and the scene panel, over hooks that each keep
// one concern: the beat editors, the mode switch, find, the header's form,
// the current beat and a screenplay's page breaks.

import { useCallback, useMemo, useRef, useState, useEffect } from "react";
import { chapterNames, effectiveBoardStyle, trackTitleAt } from "../../../planner/model";
import { useAppSettings, useTheme } from "../../../settings/hooks/index";
import { removeEditorDecorations } from "../../model/noteToEditorHtml";
import { isScriptLike, resolveStyle, writingStyleCss, type WritingStyle } from "../../model/writingStyleCss";
import { glideSettingOf } from "../../../kit/glideSetting";
import { useGlide } from "../../../kit/glide";
import { beatKeyOf, chapterLabels, manuscriptChapters, type ManuscriptBeat } from "../model/manuscriptBeats";
import { manuscriptEditorHtml } from "../model/manuscriptEditorHtml";
import { chaptersBeatsText, readDocViewPrefs, sideWidths, targetPercent, wordsText } from "../model/manuscriptLayout";
import type { PagesZoom } from "../model/pagesZoom";
import { beatTimes } from "../model/storyTime";
import { exportManuscript } from "../exportManuscript";
import type { ManuscriptViewProps } from "./manuscriptProps";
import { PagesView } from "./PagesView";
import { StoryTimeRuler } from "./StoryTimeRuler";
import { Icon } from "../../../kit/Icon";
import { BeatIndex } from "./BeatIndex";
import { readPageItem, writePageItem } from "../../../kit/storage";
import { setPagesView, setPaper } from "./docViewSettings";
import { ExportMenu } from "./ExportMenu";
import { FindBar } from "./FindBar";
import { FormatBar, type FormatCommand } from "./FormatBar";
import { ManuscriptDocument } from "./ManuscriptDocument";
import { ModeButtons } from "./ModeButtons";
import { OverlayScrollbar } from "../../../kit/OverlayScrollbar";
import { ScenePanel } from "./ScenePanel";
import { TextControls } from "./TextControls";
import { useBeatEditors } from "./useBeatEditors";
import { useCurrentBeat } from "./useCurrentBeat";
import { useCompactHeader, useFocusHeader } from "./useHeaderLayout";
import { useManuscriptFind } from "./useManuscriptFind";
import { useModeSwitch, type Mode } from "./useModeSwitch";
import { useScriptPageBreaks } from "./useScriptPageBreaks";
import { useViewOptions } from "./useViewOptions";
import { useWindowWidth } from "./useWindowWidth";
import { useManuscriptChecks } from "../checks/view";
import { useManuscriptTagging } from "../../tagging/view";
import "./manuscript.css";

/** Runs `fn` once the frame being drawn has been painted. */
const afterPaint = (fn: () => void) => requestAnimationFrame(() => setTimeout(fn, 0));

/** The longest the editors' document waits for the pages before it is drawn anyway. */
const DOCUMENT_WAIT_MS = 3000;

/** The prose of the active board as one document in chapter order, to read, see as pages, or edit beat by beat. */
export function ManuscriptView(props: ManuscriptViewProps) {
  const { board } = props;
  const settings = useAppSettings();
  const { theme } = useTheme();
  const boardRef = useRef(board);
  boardRef.current = board;
  const propsRef = useRef(props);
  propsRef.current = props;

  // Read once per board: finding the board's style reads every note, and each beat asks for it.
  const boardStyle = useMemo(() => effectiveBoardStyle(board), [board]);
  const boardStyleRef = useRef(boardStyle);
  boardStyleRef.current = boardStyle;
  const screenplay = boardStyle === "script";
  const hasPages = !!props.book;
  const prefs = useMemo(() => readDocViewPrefs(readPageItem), []);
  const [mode, setModeState] = useState<Mode>(() => (screenplay && hasPages ? "pages" : prefs.mode));
  // Opened on its pages, the editors' hidden document waits until they are laid out (or a moment has passed):
  // drawing every beat at once held the first page back by a quarter of a second on a feature-length script.
  const [documentDrawn, setDocumentDrawn] = useState(mode !== "pages");
  const drawDocument = useCallback(() => setDocumentDrawn(true), []);
  useEffect(() => {
    if (documentDrawn) return;
    const timer = setTimeout(drawDocument, DOCUMENT_WAIT_MS);
    return () => clearTimeout(timer);
  }, [documentDrawn, drawDocument]);
  // The page follows the application's look until its sun and moon button picks one.
  const [pickedDark, setPickedDark] = useState<boolean | null>(null);
  const dark = pickedDark ?? theme === "obsidian";
  const [{ focus, beatTitles, typewriter, days, timeOn }, toggle] = useViewOptions(() => ({
    focus: false,
    beatTitles: true,
    typewriter: false,
    days: prefs.days,
    timeOn: prefs.time,
  }));
  const [exportOpen, setExportOpen] = useState(false);
  const [textOpen, setTextOpen] = useState(false);
  const [scroller, setScroller] = useState<HTMLDivElement | null>(null);
  const [sceneOpen, setSceneOpen] = useState({ context: true, notes: true });

  const headerRef = useRef<HTMLElement>(null);

  const chapters = useMemo(() => manuscriptChapters(board, props.passesFilter), [board, props.passesFilter]);
  const beats = useMemo(() => chapters.flatMap((c) => c.beats), [chapters]);
  const labels = useMemo(() => chapterLabels(board), [board]);
  const hasChapters = chapterNames(board).length > 0;

  const styleOf = useCallback((slot: number, stack: number | null): WritingStyle => {
    const given = propsRef.current.beatStyleOf?.(slot, stack);
    if (given) return given;
    const b = boardRef.current;
    const mode = stack === null ? (b.slotModes ?? [])[slot] : ((b.stackModes ?? [])[slot] ?? [])[stack];
    const track = trackTitleAt(b, slot);
    return resolveStyle(boardStyleRef.current, track ? b.trackStyles?.[track] : null, mode);
  }, []);

  const isResearch = useCallback((slot: number, stack: number | null) => {
    const given = propsRef.current.isResearchOf?.(slot, stack);
    if (given !== undefined) return given;
    const b = boardRef.current;
    const m = stack === null ? (b.slotModes ?? [])[slot] : ((b.stackModes ?? [])[slot] ?? [])[stack];
    return m === "research";
  }, []);

  const schedulePageBreaks = useRef<() => void>(() => {});
  const editors = useBeatEditors({ boardRef, propsRef, beats, styleOf, mode, typewriter, scroller, afterCommit: schedulePageBreaks });
  const { runtime, beatsRef, words, commitPending, commitAll, onInput, beatOfNode } = editors;
  const { pagesRef, setMode, openBeatFromPages } = useModeSwitch({
    mode,
    setModeState,
    runtime,
    beatsRef,
    scroller,
    commitPending,
    screenplay,
  });

  // ---- closing ----------------------------------------------------------------

  const close = useCallback(() => {
    commitAll();
    propsRef.current.onClose();
  }, [commitAll]);

  const find = useManuscriptFind({ editors, mode, scroller });
  const elementOf = useCallback((id: string) => runtime.current.get(id)?.el ?? null, [runtime]);
  const checks = useManuscriptChecks({ editing: mode === "edit", scroller, board, beats, elementOf, styleOf, isResearch, dark });
  const tagging = useManuscriptTagging(editors, props.tagHostOf, mode === "edit");
  const { findOpen, setFindOpen, findInputRef, clearFind } = find;

  // ---- keys -----------------------------------------------------------------------

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if ((e.metaKey || e.ctrlKey) && !e.altKey && e.key.toLowerCase() === "f") {
        e.preventDefault();
        setFindOpen(true);
        requestAnimationFrame(() => findInputRef.current?.select());
        return;
      }
      if (e.key === "Escape" && !e.defaultPrevented) {
        e.preventDefault();
        if (exportOpen || textOpen) {
          setExportOpen(false);
          setTextOpen(false);
        } else if (findOpen) {
          setFindOpen(false);
          clearFind();
        } else close();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [clearFind, close, exportOpen, findOpen, textOpen]);

  // ---- scrolling, the header, page breaks -----------------------------------------------

  useGlide(scroller, "y", glideSettingOf(settings.appearance.smoothScroll));
  const current = useCurrentBeat(scroller, beats, beatsRef, runtime);
  const windowWidth = useWindowWidth();
  const headerHidden = useFocusHeader(focus, mode, headerRef);
  const compact = useCompactHeader(headerRef, mode, findOpen);
  const breaks = useScriptPageBreaks({ propsRef, screenplay, mode, runtime, beats, schedule: schedulePageBreaks });

  // ---- derived figures ----------------------------------------------------------------

  const totalWords = beats.reduce((n, b) => n + (words[b.id] ?? 0), 0);
  const pct = targetPercent(totalWords, props.targetWordCount);
  const dayLabels = useMemo(() => beats.map((b) => props.dayLabelOf?.(b.slotIdx, b.stackIdx) ?? null), [beats, props.dayLabelOf]);
  const hasDays = dayLabels.some((d) => d !== null);
  const times = useMemo(
    () => (props.timeInfoOf ? beatTimes(beats.map((b) => props.timeInfoOf!(b.slotIdx, b.stackIdx))) : null),
    [beats, props.timeInfoOf],
  );
  const showRuler = timeOn && times !== null && mode !== "pages";
  const showPanel = !focus && !!props.sceneInfo;
  const showIndex = !focus;
  const widths = sideWidths(windowWidth, showIndex, showPanel);
  const currentBeat = beats[current] ?? null;

  const docStyle = { fontSize: `${settings.docView.fontSize}px`, lineHeight: settings.docView.lineSpacing };

  const scrollToBeat = (b: ManuscriptBeat) => {
    if (mode === "pages") {
      const from = beats.indexOf(b);
      const target = beats.slice(from).find((x) => (words[x.id] ?? 0) > 0 && !isResearch(x.slotIdx, x.stackIdx)) ?? b;
      pagesRef.current?.gotoBeat(beatKeyOf(target.slotIdx, target.stackIdx));
      return;
    }
    const el = runtime.current.get(b.id)?.el;
    if (el && scroller) scroller.scrollTop += el.getBoundingClientRect().top - scroller.getBoundingClientRect().top - 24;
  };

  const beatHtml = (b: ManuscriptBeat) => {
    const el = runtime.current.get(b.id)?.el;
    return el ? removeEditorDecorations(el.innerHTML) : manuscriptEditorHtml(b.initialHtml);
  };

  const doExport = async (kind: "opml" | "md") => {
    setExportOpen(false);
    commitPending();
    await exportManuscript(
      kind,
      board.name,
      beats.map((b) => ({ chapterName: b.chapterName, title: b.title, html: beatHtml(b) })),
      beatTitles,
    );
  };

  const format = (cmd: FormatCommand) => {
    if (mode !== "edit") return;
    if (cmd === "h2" || cmd === "p") document.execCommand("formatBlock", false, cmd === "h2" ? "<h2>" : "<p>");
    else document.execCommand(cmd);
    const sel = window.getSelection();
    const id = sel && sel.rangeCount > 0 ? beatOfNode(sel.getRangeAt(0).startContainer) : null;
    if (id) onInput(id);
  };

  const textControls = <TextControls fontSize={settings.docView.fontSize} lineSpacing={settings.docView.lineSpacing} />;

  // ---- empty states ----------------------------------------------------------------------

  if (!hasChapters || beats.length === 0) {
    const text = !hasChapters
      ? screenplay
        ? "Nothing is written yet. Write a scene on a card and it appears here."
        : "There are no chapters here yet. Set them up by labelling them in Develop or build them in Chapters before this step, then come back and write."
      : "No beats found. Add scene notes in Chapters to populate the manuscript.";
    return (
      <div className={`qm-ms qm-ms-empty ${dark ? "is-dark qm-look-dark" : "qm-look-light"}`}>
        <h2>{board.name || "Untitled"}</h2>
        <p>{text}</p>
        <button type="button" onClick={close}>
          Back
        </button>
      </div>
    );
  }

  return (
    <div className={`qm-ms ${dark ? "is-dark qm-look-dark" : "qm-look-light"}${focus ? " is-focus" : ""}`} data-mode={mode}>
      <style>{writingStyleCss()}</style>
      <header
        ref={headerRef}
        className={`qm-ms-head${compact ? " is-compact" : ""}${headerHidden ? " is-hidden" : ""}`}
        data-tour="manuscript-toolbar"
      >
        <button type="button" className="qm-ms-back" onClick={close}>
          Planner
        </button>
        <div className="qm-ms-titles">
          <span className="qm-ms-name">{board.name || "Untitled"}</span>
          <span className="qm-ms-words">
            {wordsText(totalWords, props.targetWordCount)}
            {pct !== null && (
              <>
                {` · ${pct}%`}
                <span
                  className={`qm-ms-bar${pct >= 100 ? " is-done" : ""}`}
                  role="progressbar"
                  aria-valuenow={pct}
                  aria-valuemin={0}
                  aria-valuemax={100}
                >
                  <span style={{ width: `${pct}%` }} />
                </span>
              </>
            )}
          </span>
          <span className="qm-ms-counts">{chaptersBeatsText(chapters.filter((c) => c.beats.length > 0).length, beats.length)}</span>
        </div>
        <ModeButtons mode={mode} hasPages={hasPages} screenplay={screenplay} onMode={(m) => void setMode(m)} />
        {mode === "edit" && (
          <FormatBar
            onFormat={format}
            typewriter={typewriter}
            onTypewriter={() => toggle("typewriter")}
            editTools={
              <>
                {checks.tools}
                {props.editTools}
              </>
            }
          />
        )}
        <div className="qm-ms-tools">
          <button type="button" aria-pressed={findOpen} onClick={() => setFindOpen(!findOpen)}>
            Find
          </button>
          <button type="button" aria-pressed={focus} onClick={() => toggle("focus")}>
            Focus
          </button>
          {compact ? (
            <span className="qm-ms-popover-host">
              <button type="button" title="Reading size and line spacing" aria-expanded={textOpen} onClick={() => setTextOpen(!textOpen)}>
                Text
              </button>
              {textOpen && <span className="qm-ms-popover">{textControls}</span>}
            </span>
          ) : (
            <span className="qm-ms-inline-text">
              <span>Text</span>
              {textControls}
            </span>
          )}
          <button type="button" aria-pressed={beatTitles} onClick={() => toggle("beatTitles")}>
            Beat titles
          </button>
          {hasDays && (
            <button
              type="button"
              aria-pressed={days}
              title="Mark where each story day begins"
              onClick={() => {
                writePageItem("doc-view-days", days ? "0" : "1");
                toggle("days");
              }}
            >
              Days
            </button>
          )}
          {times !== null && (
            <button
              type="button"
              aria-pressed={timeOn}
              title="Story time above the text, moving as you read"
              onClick={() => {
                writePageItem("doc-view-time", timeOn ? "0" : "1");
                toggle("timeOn");
              }}
            >
              Time
            </button>
          )}
          <button type="button" aria-label={dark ? "Light page" : "Dark page"} onClick={() => setPickedDark(!dark)}>
            {dark ? "☀" : "☾"}
          </button>
          {props.onOpenFilter && (
            <button type="button" className={props.filterActive ? "is-lit" : undefined} title="Filter beats" onClick={props.onOpenFilter}>
              {compact ? <Icon name="filter" /> : "Filter"}
            </button>
          )}
          {props.sprint && (
            <button type="button" aria-pressed={props.sprint.shown} onClick={props.sprint.onToggle}>
              <Icon name="stopwatch" /> Sprint Timer
            </button>
          )}
          <ExportMenu
            open={exportOpen}
            onToggle={() => setExportOpen(!exportOpen)}
            onClose={() => setExportOpen(false)}
            screenplay={screenplay}
            onCompile={props.onCompile}
            onCompileForReview={props.onCompileForReview}
            onScrivener={props.onScrivener}
            onExport={(kind) => void doExport(kind)}
          />
        </div>
      </header>

      {findOpen && <FindBar find={find} editing={mode === "edit"} />}
      {checks.overlay}

      <div className="qm-ms-body">
        {showIndex && (
          <BeatIndex
            chapters={chapters}
            beats={beats}
            words={words}
            current={current}
            width={widths.index}
            labelOf={(b) => props.chapterLabelOf?.(b.slotIdx, b.stackIdx) ?? labels.get(b.id) ?? null}
            days={days}
            dayLabels={dayLabels}
            onBeat={scrollToBeat}
          />
        )}

        <div className="qm-ms-scroll" ref={setScroller} onContextMenu={tagging.onContextMenu}>
          {showRuler && props.timeInfoOf && (
            <div className="qm-ms-ruler">
              <StoryTimeRuler
                beats={beats.map((b) => ({ id: b.id, slot: b.slotIdx, stack: b.stackIdx }))}
                scrollEl={scroller}
                elementOf={(id) => runtime.current.get(id)?.el ?? null}
                timeInfoOf={props.timeInfoOf}
                dayLabelOf={props.dayLabelOf}
                dark={dark}
              />
            </div>
          )}
          {mode === "pages" && props.book && (
            <PagesView
              active
              buildDocument={(insideIn) => props.book!.screenDocument(insideIn)}
              bookKey={props.book.key}
              flushEdits={commitPending}
              onOpenBeat={openBeatFromPages}
              placeRef={pagesRef}
              script={isScriptLike(boardStyle)}
              dark={dark}
              pageView={settings.docView.pageView}
              pageZoom={settings.docView.pageZoom as PagesZoom}
              onViewChange={setPagesView}
              pageWidthIn={props.book.pageWidthIn}
              barLead={props.book.layoutMenu}
              paper={settings.docView.paper}
              onPaper={setPaper}
              onStatus={documentDrawn ? undefined : (s) => s.done && afterPaint(drawDocument)}
            />
          )}
          {(documentDrawn || mode !== "pages") && (
            <ManuscriptDocument
              chapters={chapters}
              style={docStyle}
              hidden={mode === "pages"}
              editable={mode === "edit"}
              styleOf={styleOf}
              boardLabelOf={props.boardLabelOf}
              dayLabels={dayLabels}
              days={days}
              focus={focus}
              beatTitles={beatTitles}
              times={times}
              current={current}
              breaks={breaks}
              attach={editors.attach}
              onInput={onInput}
              onKeyDown={editors.onBeatKeyDown}
              onPaste={editors.onPaste}
            />
          )}
        </div>
        <OverlayScrollbar target={scroller} />

        {showPanel && currentBeat && props.sceneInfo && (
          <ScenePanel beat={currentBeat} sceneInfo={props.sceneInfo} width={widths.panel} open={sceneOpen} onOpen={setSceneOpen} />
        )}
      </div>
      {tagging.popover}
    </div>
  );
}
