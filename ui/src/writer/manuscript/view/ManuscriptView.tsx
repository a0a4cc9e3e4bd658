import { Fragment, memo, useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, type KeyboardEvent as ReactKeyboardEvent } from "react";
import { chapterNames, effectiveBoardStyle, trackTitleAt } from "../../../planner/model";
import { updateSettings } from "../../../settings";
import { useAppSettings, useTheme } from "../../../settings/hooks";
import { cleanPastedHtml } from "../../model/cleanPastedHtml";
import { applyContdCues } from "../../model/contdCues";
import { finalizeNoteHtml, openingBeatId } from "../../model/finalizeNoteHtml";
import { removeEditorDecorations } from "../../model/noteToEditorHtml";
import { applyTypewriterPunctuation, classifyScriptParagraph, stripScriptFontStyling } from "../../model/stripScriptFontStyling";
import { isScriptLike, resolveStyle, styleClass, writingStyleCss, type WritingStyle } from "../../model/writingStyleCss";
import { glideSettingOf } from "../../../kit/glideSetting";
import { useGlide } from "../../../kit/glide";
import { countedIndexOf, countedWalk, findBySnippet, snippetAt } from "../model/countedText";
import { findIn, matchCountText, replaceAllIn, stepMatch, textNodesOf, type TextMatch } from "../model/findMatches";
import { beatKeyOf, beatWords, chapterLabels, manuscriptChapters, noteAt, placeOfBeatKey, type ManuscriptBeat } from "../model/manuscriptBeats";
import { manuscriptEditorHtml } from "../model/manuscriptEditorHtml";
import { chaptersBeatsText, currentBeatIndex, readDocViewPrefs, shortChapterLabel, sideWidths, targetPercent, wordsText } from "../model/manuscriptLayout";
import { breakLabels, locatePageBreaks } from "../model/pageBreaks";
import type { PagesZoom } from "../model/pagesZoom";
import { beatTimes, timeStamp } from "../model/storyTime";
import { exportManuscript } from "../exportManuscript";
import type { ManuscriptViewProps } from "./manuscriptProps";
import { PagesView, type Place, type PlaceOps } from "./PagesView";
import { StoryTimeRuler } from "./StoryTimeRuler";
import { Icon } from "../../../kit/Icon";
import "./manuscript.css";
import { pageStorage } from "../../../kit/storage";

type Mode = "review" | "pages" | "edit";

interface BeatRuntime {
  beatId: string;
  hadId: boolean;
  el: HTMLElement | null;
  timer: ReturnType<typeof setTimeout> | null;
  slot: number;
  stack: number | null;
  style: WritingStyle;
}

interface BreakMark {
  id: string;
  top: number;
  left: number;
  more: string | null;
  page: string;
  contd: string | null;
}

const COMMIT_MS = 800;
const HIGHLIGHT_ALL = "qm-find";
const HIGHLIGHT_CURRENT = "qm-find-current";

const storage = pageStorage;

function remember(key: string, value: string): void {
  try {
    storage()?.setItem(key, value);
  } catch {
    // Not remembered; the default comes back next time.
  }
}

interface Highlights {
  set(name: string, h: unknown): void;
  delete(name: string): void;
}

function highlightRegistry(): { registry: Highlights; make: (ranges: Range[]) => unknown } | null {
  const css = (globalThis as { CSS?: { highlights?: Highlights } }).CSS;
  const H = (globalThis as { Highlight?: new (...r: Range[]) => unknown }).Highlight;
  if (!css?.highlights || typeof H !== "function") return null;
  return { registry: css.highlights, make: (ranges) => new H(...ranges) };
}

const NO_RECT = { top: 0, left: 0, height: 0, width: 0, bottom: 0, right: 0 };

/** A range's box; nothing measured where ranges cannot be (tests without layout). */
function rectOf(r: Range): Pick<DOMRect, "top" | "left" | "height" | "width" | "bottom" | "right"> {
  return typeof r.getBoundingClientRect === "function" ? r.getBoundingClientRect() : NO_RECT;
}

function rangeOf(m: TextMatch): Range {
  const r = document.createRange();
  r.setStart(m.node, m.start);
  r.setEnd(m.node, m.end);
  return r;
}

interface BeatBlockProps {
  beat: ManuscriptBeat;
  editable: boolean;
  className: string;
  attach(id: string, el: HTMLElement | null): void;
  onInput(id: string): void;
  onKeyDown(e: ReactKeyboardEvent<HTMLDivElement>): void;
  onPaste(id: string, e: React.ClipboardEvent<HTMLDivElement>): void;
}

// The block's content belongs to the browser once filled: React renders no children into it.
const BeatBlock = memo(function BeatBlock(props: BeatBlockProps) {
  const { beat, attach } = props;
  const ref = useCallback((el: HTMLDivElement | null) => attach(beat.id, el), [attach, beat.id]);
  return (
    <div
      ref={ref}
      className={props.className}
      data-beat-key={beatKeyOf(beat.slotIdx, beat.stackIdx)}
      data-beat-id={beat.id}
      contentEditable={props.editable}
      suppressContentEditableWarning
      spellCheck={false}
      onInput={() => props.onInput(beat.id)}
      onKeyDown={props.onKeyDown}
      onPaste={(e) => props.onPaste(beat.id, e)}
    />
  );
});

/** The prose of the active board as one document in chapter order, to read, see as pages, or edit beat by beat. */
export function ManuscriptView(props: ManuscriptViewProps) {
  const { board } = props;
  const settings = useAppSettings();
  const { theme } = useTheme();
  const boardRef = useRef(board);
  boardRef.current = board;
  const propsRef = useRef(props);
  propsRef.current = props;

  const screenplay = effectiveBoardStyle(board) === "script";
  const hasPages = !!props.book;
  const prefs = useMemo(() => readDocViewPrefs((k) => storage()?.getItem(k) ?? null), []);
  const [mode, setModeState] = useState<Mode>(() => (screenplay && hasPages ? "pages" : prefs.mode));
  const [dark, setDark] = useState(() => props.startDark ?? theme === "obsidian");
  const [focus, setFocus] = useState(false);
  const [headerHidden, setHeaderHidden] = useState(false);
  const [beatTitles, setBeatTitles] = useState(true);
  const [typewriter, setTypewriter] = useState(false);
  const [days, setDays] = useState(prefs.days);
  const [timeOn, setTimeOn] = useState(prefs.time);
  const [words, setWords] = useState<Record<string, number>>({});
  const [current, setCurrent] = useState(0);
  const [findOpen, setFindOpen] = useState(false);
  const [query, setQuery] = useState("");
  const [replacement, setReplacement] = useState("");
  const [matches, setMatches] = useState<{ list: TextMatch[]; current: number; searched: string | null }>({ list: [], current: -1, searched: null });
  const [exportOpen, setExportOpen] = useState(false);
  const [textOpen, setTextOpen] = useState(false);
  const [compact, setCompact] = useState(false);
  const [scroller, setScroller] = useState<HTMLDivElement | null>(null);
  const [windowWidth, setWindowWidth] = useState(() => (typeof window === "undefined" ? 1280 : window.innerWidth));
  const [breaks, setBreaks] = useState<BreakMark[]>([]);
  const [sceneOpen, setSceneOpen] = useState({ context: true, notes: true });

  const runtime = useRef(new Map<string, BeatRuntime>());
  const pagesRef = useRef<PlaceOps>(null);
  const headerRef = useRef<HTMLElement>(null);
  const fullHeaderWidth = useRef(0);
  const findInputRef = useRef<HTMLInputElement>(null);
  const breakTimer = useRef<ReturnType<typeof setTimeout> | null>(null);

  const chapters = useMemo(() => manuscriptChapters(board, props.passesFilter), [board, props.passesFilter]);
  const beats = useMemo(() => chapters.flatMap((c) => c.beats), [chapters]);
  const labels = useMemo(() => chapterLabels(board), [board]);
  const hasChapters = chapterNames(board).length > 0;

  const styleOf = useCallback(
    (slot: number, stack: number | null): WritingStyle => {
      const given = propsRef.current.beatStyleOf?.(slot, stack);
      if (given) return given;
      const b = boardRef.current;
      const mode = stack === null ? (b.slotModes ?? [])[slot] : ((b.stackModes ?? [])[slot] ?? [])[stack];
      const track = trackTitleAt(b, slot);
      return resolveStyle(b.writingStyle ?? effectiveBoardStyle(b), track ? b.trackStyles?.[track] : null, mode);
    },
    [],
  );

  const isResearch = useCallback((slot: number, stack: number | null) => {
    const given = propsRef.current.isResearchOf?.(slot, stack);
    if (given !== undefined) return given;
    const b = boardRef.current;
    const m = stack === null ? (b.slotModes ?? [])[slot] : ((b.stackModes ?? [])[slot] ?? [])[stack];
    return m === "research";
  }, []);

  // ---- committing beats ------------------------------------------------------

  const markCues = useCallback(() => {
    for (const rt of runtime.current.values()) if (rt.el && rt.style === "script") applyContdCues(rt.el);
  }, []);

  const commit = useCallback(
    (id: string) => {
      const rt = runtime.current.get(id);
      if (!rt || !rt.el) return;
      if (rt.timer) clearTimeout(rt.timer);
      rt.timer = null;
      const html = finalizeNoteHtml(removeEditorDecorations(rt.el.innerHTML), rt.beatId, rt.hadId);
      if (html !== noteAt(boardRef.current, rt.slot, rt.stack)) propsRef.current.onNoteChange(rt.slot, rt.stack, html);
    },
    [],
  );

  const commitPending = useCallback(() => {
    for (const [id, rt] of runtime.current) if (rt.timer) commit(id);
  }, [commit]);

  const commitAll = useCallback(() => {
    for (const id of runtime.current.keys()) commit(id);
  }, [commit]);

  const recount = useCallback((id: string) => {
    const rt = runtime.current.get(id);
    if (!rt?.el) return;
    const n = beatWords(rt.el.innerHTML);
    setWords((w) => (w[id] === n ? w : { ...w, [id]: n }));
  }, []);

  const schedulePageBreaks = useRef<() => void>(() => {});

  const attach = useCallback(
    (id: string, el: HTMLElement | null) => {
      const beat = beatsRef.current.find((b) => b.id === id);
      if (el === null) {
        const rt = runtime.current.get(id);
        if (rt?.timer) commit(id);
        runtime.current.delete(id);
        return;
      }
      if (!beat) return;
      const { beatId, hadId } = openingBeatId(beat.initialHtml);
      const style = styleOf(beat.slotIdx, beat.stackIdx);
      const rt: BeatRuntime = { beatId, hadId, el, timer: null, slot: beat.slotIdx, stack: beat.stackIdx, style };
      runtime.current.set(id, rt);
      el.innerHTML = manuscriptEditorHtml(beat.initialHtml);
      if (isScriptLike(style)) stripScriptFontStyling(el);
      if (style === "script") markCues();
      recount(id);
    },
    [commit, markCues, recount, styleOf],
  );

  const beatsRef = useRef(beats);
  beatsRef.current = beats;

  const onInput = useCallback(
    (id: string) => {
      const rt = runtime.current.get(id);
      if (!rt?.el) return;
      if (isScriptLike(rt.style)) {
        stripScriptFontStyling(rt.el);
        const sel = window.getSelection();
        const caret = sel && sel.rangeCount > 0 ? { node: sel.getRangeAt(0).startContainer, offset: sel.getRangeAt(0).startOffset } : null;
        const moved = applyTypewriterPunctuation(rt.el, caret);
        if (moved && caret && (moved.node !== caret.node || moved.offset !== caret.offset)) sel?.collapse(moved.node, moved.offset);
        const para = caret ? (caret.node.nodeType === 1 ? (caret.node as Element) : caret.node.parentElement)?.closest("p, div") : null;
        if (para && rt.el.contains(para) && para !== rt.el) classifyScriptParagraph(para);
      }
      if (typewriter && scroller) {
        const r = rt.el.getBoundingClientRect();
        const view = scroller.getBoundingClientRect();
        const off = r.top + r.height / 2 - (view.top + view.height / 2);
        if (Math.abs(off) > 40) scroller.scrollTop += off;
      }
      if (rt.timer) clearTimeout(rt.timer);
      rt.timer = setTimeout(() => {
        rt.timer = null;
        markCues();
        recount(id);
        commit(id);
        schedulePageBreaks.current();
      }, COMMIT_MS);
    },
    [commit, markCues, recount, scroller, typewriter],
  );

  const onPaste = useCallback(
    (_id: string, e: React.ClipboardEvent<HTMLDivElement>) => {
      if (mode !== "edit") return;
      const html = e.clipboardData.getData("text/html");
      const text = e.clipboardData.getData("text/plain");
      e.preventDefault();
      propsRef.current.session?.paste(text.length);
      if (html) document.execCommand("insertHTML", false, cleanPastedHtml(html));
      else document.execCommand("insertText", false, text);
    },
    [mode],
  );

  const onBeatKeyDown = useCallback(
    (e: ReactKeyboardEvent<HTMLDivElement>) => {
      if (mode === "edit") propsRef.current.session?.keydown(e.key);
    },
    [mode],
  );

  // Beats that left the list are forgotten; their pending edits were committed on detach.
  useEffect(() => {
    const ids = new Set(beats.map((b) => b.id));
    setWords((w) => {
      const kept = Object.fromEntries(Object.entries(w).filter(([id]) => ids.has(id)));
      return Object.keys(kept).length === Object.keys(w).length ? w : kept;
    });
  }, [beats]);

  // ---- the writing session of Edit mode ---------------------------------------

  useEffect(() => {
    if (mode !== "edit") return;
    const session = propsRef.current.session;
    session?.start();
    return () => session?.finish();
  }, [mode]);

  // ---- places between the editor and the pages --------------------------------

  const editorPlace = useCallback((): Place | null => {
    const sel = window.getSelection();
    if (mode === "edit" && sel && sel.rangeCount > 0) {
      for (const [, rt] of runtime.current) {
        const r = sel.getRangeAt(0);
        if (rt.el && rt.el.contains(r.startContainer)) {
          const c = countedWalk([rt.el]);
          const i = Math.max(0, countedIndexOf(c, r.startContainer, r.startOffset));
          return { key: beatKeyOf(rt.slot, rt.stack), offset: i, snippet: snippetAt(c.text, i), y: rectOf(r).top };
        }
      }
    }
    if (!scroller) return null;
    const top = scroller.getBoundingClientRect().top;
    for (const b of beatsRef.current) {
      const rt = runtime.current.get(b.id);
      if (!rt?.el) continue;
      const r = rt.el.getBoundingClientRect();
      if (r.bottom <= top + 12) continue;
      const c = countedWalk([rt.el]);
      let i = 0;
      const probe = (document as Document & { caretRangeFromPoint?: (x: number, y: number) => Range | null }).caretRangeFromPoint?.(r.left + 2, Math.max(r.top, top + 12) + 2);
      if (probe && rt.el.contains(probe.startContainer)) i = Math.max(0, countedIndexOf(c, probe.startContainer, probe.startOffset));
      return { key: beatKeyOf(rt.slot, rt.stack), offset: i, snippet: snippetAt(c.text, i), y: Math.max(r.top, top) };
    }
    return null;
  }, [mode, scroller]);

  const gotoEditorPlace = useCallback(
    (place: Place | null, caret: boolean) => {
      if (!place || !scroller) return;
      const at = placeOfBeatKey(place.key);
      if (!at) return;
      const rt = [...runtime.current.values()].find((r) => r.slot === at.slot && r.stack === at.stack);
      if (!rt?.el) return;
      const c = countedWalk([rt.el]);
      const i = c.text === "" ? -1 : findBySnippet(c.text, place.snippet, place.offset);
      const range = document.createRange();
      if (i >= 0) range.setStart(c.nodes[i], c.nodes[i].nodeType === 3 ? c.offsets[i] : 0);
      else range.setStart(rt.el, 0);
      range.collapse(true);
      const rect = rectOf(range);
      const top = rect.height > 0 || rect.top !== 0 ? rect.top : rt.el.getBoundingClientRect().top;
      scroller.scrollTop += top - place.y;
      if (caret) {
        rt.el.focus();
        const sel = window.getSelection();
        sel?.removeAllRanges();
        sel?.addRange(range);
      }
    },
    [scroller],
  );

  const setMode = useCallback(
    async (next: Mode) => {
      if (next === mode) return;
      if (next === "pages") {
        const place = editorPlace();
        commitPending();
        setModeState("pages");
        if (place) pagesRef.current?.goto(place);
      } else if (mode === "pages") {
        const place = (await pagesRef.current?.where()) ?? null;
        setModeState(next);
        requestAnimationFrame(() => gotoEditorPlace(place, next === "edit"));
      } else {
        if (mode === "edit") commitPending();
        setModeState(next);
      }
      if (next !== "pages" && !screenplay) remember("doc-view-mode", next);
    },
    [commitPending, editorPlace, gotoEditorPlace, mode, screenplay],
  );

  const openBeatFromPages = useCallback(
    (slot: number, stack: number | null, place: Place | null) => {
      setModeState("edit");
      if (!screenplay) remember("doc-view-mode", "edit");
      requestAnimationFrame(() => {
        if (place) gotoEditorPlace(place, true);
        else gotoEditorPlace({ key: beatKeyOf(slot, stack), offset: 0, snippet: "", y: (scroller?.getBoundingClientRect().top ?? 0) + 24 }, true);
      });
    },
    [gotoEditorPlace, screenplay, scroller],
  );

  // ---- closing ----------------------------------------------------------------

  const close = useCallback(() => {
    commitAll();
    propsRef.current.onClose();
  }, [commitAll]);

  useEffect(
    () => () => {
      for (const [id, rt] of runtime.current) if (rt.timer) commit(id);
    },
    [commit],
  );

  // ---- find ---------------------------------------------------------------------

  const editors = useCallback(() => beatsRef.current.map((b) => runtime.current.get(b.id)?.el).filter((e): e is HTMLElement => !!e), []);

  const showMatch = useCallback(
    (list: TextMatch[], i: number) => {
      const reg = highlightRegistry();
      if (reg) {
        reg.registry.set(HIGHLIGHT_ALL, reg.make(list.map(rangeOf)));
        if (i >= 0 && list[i]) reg.registry.set(HIGHLIGHT_CURRENT, reg.make([rangeOf(list[i])]));
        else reg.registry.delete(HIGHLIGHT_CURRENT);
      }
      const m = list[i];
      if (!m || !scroller) return;
      const r = rangeOf(m);
      const sel = window.getSelection();
      sel?.removeAllRanges();
      sel?.addRange(r);
      const rect = rectOf(r);
      const view = scroller.getBoundingClientRect();
      scroller.scrollTop += rect.top + rect.height / 2 - (view.top + view.height / 2);
    },
    [scroller],
  );

  const runFind = useCallback(
    (dir: 1 | -1 = 1, keepPlace = false) => {
      const list = findIn(editors(), query);
      let i: number;
      if (matches.searched === query && !keepPlace) i = stepMatch(matches.current, list.length, dir);
      else i = list.length === 0 ? -1 : Math.min(Math.max(0, keepPlace ? matches.current : 0), list.length - 1);
      setMatches({ list, current: i, searched: query });
      showMatch(list, i);
    },
    [editors, matches, query, showMatch],
  );

  const clearFind = useCallback(() => {
    const reg = highlightRegistry();
    reg?.registry.delete(HIGHLIGHT_ALL);
    reg?.registry.delete(HIGHLIGHT_CURRENT);
    setMatches({ list: [], current: -1, searched: null });
  }, []);

  const beatOfNode = (node: Node): string | null => {
    for (const [id, rt] of runtime.current) if (rt.el?.contains(node)) return id;
    return null;
  };

  const replaceCurrent = () => {
    const m = matches.list[matches.current];
    if (!m || mode !== "edit") return;
    const value = m.node.nodeValue ?? "";
    m.node.nodeValue = value.slice(0, m.start) + replacement + value.slice(m.end);
    const id = beatOfNode(m.node);
    if (id) {
      recount(id);
      commit(id);
    }
    runFind(1, true);
  };

  const replaceEverywhere = () => {
    if (mode !== "edit" || query === "") return;
    for (const [id, rt] of runtime.current) {
      if (!rt.el) continue;
      let changed = false;
      for (const node of textNodesOf(rt.el)) {
        const out = replaceAllIn(node.nodeValue ?? "", query, replacement);
        if (out.count > 0) {
          node.nodeValue = out.text;
          changed = true;
        }
      }
      if (changed) recount(id);
    }
    commitAll();
    runFind(1, true);
  };

  useEffect(() => () => clearFind(), [clearFind]);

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

  // ---- scrolling: current beat, glide -------------------------------------------

  useGlide(scroller, "y", glideSettingOf(settings.appearance.smoothScroll));

  useEffect(() => {
    if (!scroller) return;
    let frame: number | null = null;
    const look = () => {
      frame = null;
      const top = scroller.getBoundingClientRect().top;
      const tops = beatsRef.current.map((b) => {
        const el = runtime.current.get(b.id)?.el;
        return el ? el.getBoundingClientRect().top - top : Number.POSITIVE_INFINITY;
      });
      setCurrent(currentBeatIndex(tops, scroller.clientHeight));
    };
    const onScroll = () => {
      if (frame === null) frame = requestAnimationFrame(look);
    };
    scroller.addEventListener("scroll", onScroll, { passive: true });
    look();
    return () => {
      scroller.removeEventListener("scroll", onScroll);
      if (frame !== null) cancelAnimationFrame(frame);
    };
  }, [scroller, beats]);

  useEffect(() => {
    const onResize = () => setWindowWidth(window.innerWidth);
    window.addEventListener("resize", onResize);
    return () => window.removeEventListener("resize", onResize);
  }, []);

  // ---- the header in focus mode ---------------------------------------------------

  useEffect(() => {
    if (!focus) {
      setHeaderHidden(false);
      return;
    }
    let timer: ReturnType<typeof setTimeout> | null = null;
    const reach = mode === "edit" ? 120 : 80;
    const onMove = (e: MouseEvent) => {
      const overHeader = headerRef.current?.contains(e.target as Node) ?? false;
      if (e.clientY <= reach || overHeader) {
        if (timer) clearTimeout(timer);
        timer = null;
        setHeaderHidden(false);
      } else if (!timer) {
        timer = setTimeout(() => setHeaderHidden(true), 3000);
      }
    };
    window.addEventListener("mousemove", onMove);
    timer = setTimeout(() => setHeaderHidden(true), 3000);
    return () => {
      window.removeEventListener("mousemove", onMove);
      if (timer) clearTimeout(timer);
    };
  }, [focus, mode]);

  // ---- the toolbar's compact form --------------------------------------------------

  useLayoutEffect(() => {
    const el = headerRef.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const check = () => {
      if (!compact && el.scrollWidth > el.clientWidth + 1) {
        fullHeaderWidth.current = el.scrollWidth;
        setCompact(true);
      } else if (compact && el.clientWidth >= fullHeaderWidth.current) setCompact(false);
    };
    const ro = new ResizeObserver(check);
    ro.observe(el);
    check();
    return () => ro.disconnect();
    // Edit mode and Find add controls without resizing the header, so they measure again too.
  }, [compact, mode, findOpen]);

  // ---- page breaks of a screenplay while editing ------------------------------------

  const drawBreaks = useCallback(async () => {
    const book = propsRef.current.book;
    if (!screenplay || !book?.pageStarts || mode === "pages") {
      setBreaks([]);
      return;
    }
    const starts = await book.pageStarts();
    const out: BreakMark[] = [];
    for (const [id, rt] of runtime.current) {
      if (!rt.el) continue;
      const host = rt.el.getBoundingClientRect();
      for (const spot of locatePageBreaks(rt.el, beatKeyOf(rt.slot, rt.stack), starts)) {
        const r = document.createRange();
        r.setStart(spot.node, spot.offset);
        r.collapse(true);
        const rect = rectOf(r);
        out.push({ id: `${id}-${spot.page}`, top: rect.top - host.top + rt.el.offsetTop, left: rect.left - host.left, ...breakLabels(spot) });
      }
    }
    setBreaks(out);
  }, [mode, screenplay]);

  schedulePageBreaks.current = () => {
    if (breakTimer.current) clearTimeout(breakTimer.current);
    breakTimer.current = setTimeout(() => void drawBreaks(), 50);
  };

  useEffect(() => {
    schedulePageBreaks.current();
    const redo = () => schedulePageBreaks.current();
    window.addEventListener("resize", redo);
    const fonts = (document as Document & { fonts?: { ready?: Promise<unknown> } }).fonts;
    void fonts?.ready?.then(redo, () => {});
    return () => {
      window.removeEventListener("resize", redo);
      if (breakTimer.current) clearTimeout(breakTimer.current);
    };
  }, [drawBreaks, beats]);

  // ---- derived figures ----------------------------------------------------------------

  const totalWords = beats.reduce((n, b) => n + (words[b.id] ?? 0), 0);
  const pct = targetPercent(totalWords, props.targetWordCount);
  const dayLabels = useMemo(() => beats.map((b) => props.dayLabelOf?.(b.slotIdx, b.stackIdx) ?? null), [beats, props.dayLabelOf]);
  const hasDays = dayLabels.some((d) => d !== null);
  const times = useMemo(() => (props.timeInfoOf ? beatTimes(beats.map((b) => props.timeInfoOf!(b.slotIdx, b.stackIdx))) : null), [beats, props.timeInfoOf]);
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
    await exportManuscript(kind, board.name, beats.map((b) => ({ chapterName: b.chapterName, title: b.title, html: beatHtml(b) })), beatTitles);
  };

  const setFontSize = (v: number) => updateSettings((s) => ({ ...s, docView: { ...s.docView, fontSize: Math.max(12, Math.min(24, Math.round(v))) } }));
  const setSpacing = (v: number) =>
    updateSettings((s) => ({ ...s, docView: { ...s.docView, lineSpacing: Math.max(1.2, Math.min(3, Math.round(v * 10) / 10)) } }));
  const onPagesView = (view: "single" | "spread", zoom: PagesZoom) =>
    updateSettings((s) => ({ ...s, docView: { ...s.docView, pageView: view, pageZoom: zoom as typeof s.docView.pageZoom } }));

  const format = (cmd: "bold" | "italic" | "underline" | "h2" | "p") => {
    if (mode !== "edit") return;
    if (cmd === "h2" || cmd === "p") document.execCommand("formatBlock", false, cmd === "h2" ? "<h2>" : "<p>");
    else document.execCommand(cmd);
    const sel = window.getSelection();
    const id = sel && sel.rangeCount > 0 ? beatOfNode(sel.getRangeAt(0).startContainer) : null;
    if (id) onInput(id);
  };

  const textControls = (
    <span className="qm-ms-text-controls">
      <label>
        Size
        <input type="number" min={12} max={24} step={1} value={settings.docView.fontSize} onChange={(e) => setFontSize(Number(e.target.value))} />
      </label>
      <label>
        Line spacing
        <input type="number" min={1.2} max={3} step={0.2} value={settings.docView.lineSpacing} onChange={(e) => setSpacing(Number(e.target.value))} />
      </label>
    </span>
  );

  const modeTitles: Record<Mode, string> = {
    review: "Review: read the manuscript. Nothing can be changed.",
    pages: screenplay
      ? "Pages: the script on US Letter or A4, broken into pages as Final Draft breaks it. Click a passage to edit it."
      : "Pages: the book laid out at a print size. Click a passage to edit it.",
    edit: "Edit: change the text, tag it, and capture from it.",
  };

  // ---- empty states ----------------------------------------------------------------------

  if (!hasChapters || beats.length === 0) {
    const text = !hasChapters
      ? screenplay
        ? "Nothing is written yet. Write a scene on a card and it appears here."
        : "There are no chapters here yet. Set them up by labelling them in Develop or build them in Chapters before this step, then come back and write."
      : "No beats found. Add scene notes in Chapters to populate the manuscript.";
    return (
      <div className={`qm-ms qm-ms-empty${dark ? " is-dark" : ""}`}>
        <h2>{board.name || "Untitled"}</h2>
        <p>{text}</p>
        <button type="button" onClick={close}>
          Back
        </button>
      </div>
    );
  }

  let beatNo = -1;
  let lastDay: string | null = null;

  return (
    <div className={`qm-ms${dark ? " is-dark" : ""}${focus ? " is-focus" : ""}`} data-mode={mode}>
      <style>{writingStyleCss()}</style>
      <header ref={headerRef} className={`qm-ms-head${compact ? " is-compact" : ""}${headerHidden ? " is-hidden" : ""}`}>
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
                <span className={`qm-ms-bar${pct >= 100 ? " is-done" : ""}`} role="progressbar" aria-valuenow={pct} aria-valuemin={0} aria-valuemax={100}>
                  <span style={{ width: `${pct}%` }} />
                </span>
              </>
            )}
          </span>
          <span className="qm-ms-counts">{chaptersBeatsText(chapters.filter((c) => c.beats.length > 0).length, beats.length)}</span>
        </div>
        <div className="qm-ms-modes" role="group" aria-label="Mode">
          {(["review", "pages", "edit"] as const)
            .filter((m) => m !== "pages" || hasPages)
            .map((m) => (
              <button key={m} type="button" aria-pressed={mode === m} title={modeTitles[m]} onClick={() => void setMode(m)}>
                {m === "review" ? "Review" : m === "pages" ? "Pages" : "Edit"}
              </button>
            ))}
        </div>
        {mode === "edit" && (
          <div className="qm-ms-format" role="group" aria-label="Format">
            <span>Format:</span>
            <button type="button" onMouseDown={(e) => e.preventDefault()} onClick={() => format("bold")} aria-label="Bold">
              <b>B</b>
            </button>
            <button type="button" onMouseDown={(e) => e.preventDefault()} onClick={() => format("italic")} aria-label="Italic">
              <i>I</i>
            </button>
            <button type="button" onMouseDown={(e) => e.preventDefault()} onClick={() => format("underline")} aria-label="Underline">
              <u>U</u>
            </button>
            <button type="button" onMouseDown={(e) => e.preventDefault()} onClick={() => format("h2")}>
              H2
            </button>
            <button type="button" onMouseDown={(e) => e.preventDefault()} onClick={() => format("p")}>
              ¶
            </button>
            <span>Writing mode:</span>
            <button type="button" aria-pressed={typewriter} title="Typewriter mode keeps the active beat centred as you write" onClick={() => setTypewriter(!typewriter)}>
              Typewriter
            </button>
            {props.editTools}
          </div>
        )}
        <div className="qm-ms-tools">
          <button type="button" aria-pressed={findOpen} onClick={() => setFindOpen(!findOpen)}>
            Find
          </button>
          <button type="button" aria-pressed={focus} onClick={() => setFocus(!focus)}>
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
          <button type="button" aria-pressed={beatTitles} onClick={() => setBeatTitles(!beatTitles)}>
            Beat titles
          </button>
          {hasDays && (
            <button
              type="button"
              aria-pressed={days}
              title="Mark where each story day begins"
              onClick={() => {
                remember("doc-view-days", days ? "0" : "1");
                setDays(!days);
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
                remember("doc-view-time", timeOn ? "0" : "1");
                setTimeOn(!timeOn);
              }}
            >
              Time
            </button>
          )}
          <button type="button" aria-label={dark ? "Light page" : "Dark page"} onClick={() => setDark(!dark)}>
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
          <span className="qm-ms-popover-host">
            <button type="button" title="Export this manuscript" aria-expanded={exportOpen} onClick={() => setExportOpen(!exportOpen)}>
              Export
            </button>
            {exportOpen && (
              <span className="qm-ms-popover qm-ms-export" role="menu">
                {props.onCompile && (
                  <button type="button" role="menuitem" onClick={() => (setExportOpen(false), props.onCompile!())}>
                    <strong>Compile Manuscript…</strong>
                    <small>{screenplay ? "Final Draft, Fountain, Word or a print-ready PDF" : "Word, EPUB, plain text or a print-ready PDF"}</small>
                  </button>
                )}
                {props.onCompileForReview && (
                  <button type="button" role="menuitem" onClick={() => (setExportOpen(false), props.onCompileForReview!())}>
                    <strong>Compile for Review…</strong>
                    <small>Word with per-beat anchors, for edits to come back in</small>
                  </button>
                )}
                <button type="button" role="menuitem" onClick={() => void doExport("opml")}>
                  <strong>OPML</strong>
                  <small>Outline for Scrivener</small>
                </button>
                {props.onScrivener && (
                  <button type="button" role="menuitem" onClick={() => (setExportOpen(false), props.onScrivener!())}>
                    <strong>Scrivener Project</strong>
                    <small>The whole project as a .scriv for Scrivener</small>
                  </button>
                )}
                <button type="button" role="menuitem" onClick={() => void doExport("md")}>
                  <strong>Markdown</strong>
                  <small>This view as a .md file</small>
                </button>
              </span>
            )}
          </span>
        </div>
      </header>

      {findOpen && (
        <div className="qm-ms-find" role="search">
          <input
            ref={findInputRef}
            autoFocus
            aria-label="Find"
            placeholder="Find"
            value={query}
            onChange={(e) => setQuery(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === "Enter") {
                e.preventDefault();
                runFind(e.shiftKey ? -1 : 1);
              }
            }}
          />
          <span className="qm-ms-find-count">{matches.searched !== null ? matchCountText(matches.current, matches.list.length) : ""}</span>
          {mode === "edit" && (
            <>
              <input aria-label="Replace with" placeholder="Replace with" value={replacement} onChange={(e) => setReplacement(e.target.value)} />
              <button type="button" disabled={matches.current < 0} onClick={replaceCurrent}>
                Replace
              </button>
              <button type="button" disabled={query === ""} onClick={replaceEverywhere}>
                Replace all
              </button>
            </>
          )}
        </div>
      )}

      <div className="qm-ms-body">
        {showIndex && (
          <nav className="qm-ms-index" style={{ width: widths.index }} aria-label="Chapters and beats">
            {chapters.map((c) =>
              c.beats.length === 0 ? null : (
                <div key={c.name} className="qm-ms-index-chapter">
                  <div className="qm-ms-index-head">
                    <span>{c.name}</span>
                    <span>{c.beats.reduce((n, b) => n + (words[b.id] ?? 0), 0)}</span>
                  </div>
                  {c.beats.map((b) => {
                    const i = beats.indexOf(b);
                    const label = props.chapterLabelOf?.(b.slotIdx, b.stackIdx) ?? labels.get(b.id) ?? null;
                    return (
                      <Fragment key={b.id}>
                        <button type="button" className={`qm-ms-index-beat${i === current ? " is-current" : ""}`} aria-current={i === current ? "true" : undefined} onClick={() => scrollToBeat(b)}>
                          <span className="qm-ms-index-label">{shortChapterLabel(label)}</span>
                          <span className="qm-ms-index-title">{b.title}</span>
                          <span className="qm-ms-index-words">{words[b.id] ?? 0}</span>
                        </button>
                        {days && dayLabels[i] !== null && (i === 0 || dayLabels[i] !== dayLabels[i - 1]) && <span className="qm-ms-index-day">{dayLabels[i]}</span>}
                        {i === current && b.stackIdx === null && b.synopsis && <p className="qm-ms-index-synopsis">{b.synopsis}</p>}
                      </Fragment>
                    );
                  })}
                </div>
              ),
            )}
          </nav>
        )}

        <div className="qm-ms-scroll" ref={setScroller}>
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
              buildDocument={() => props.book!.screenDocument()}
              bookKey={props.book.key}
              flushEdits={commitPending}
              onOpenBeat={openBeatFromPages}
              placeRef={pagesRef}
              script={screenplay}
              dark={dark}
              pageView={settings.docView.pageView}
              pageZoom={settings.docView.pageZoom as PagesZoom}
              onViewChange={onPagesView}
              pageWidthIn={props.book.pageWidthIn}
              barLead={props.book.layoutMenu}
            />
          )}
          <article className="qm-ms-doc" style={docStyle} hidden={mode === "pages"}>
            {chapters.map((c) =>
              c.beats.length === 0 ? null : (
                <section key={c.name} className="qm-ms-chapter">
                  <h2 className="qm-ms-chapter-name">{c.name}</h2>
                  {c.beats.map((b, j) => {
                    beatNo++;
                    const i = beatNo;
                    const style = styleOf(b.slotIdx, b.stackIdx);
                    const day = dayLabels[i];
                    const newDay = days && day !== null && day !== lastDay;
                    if (day !== null) lastDay = day;
                    const stamp = !focus && times ? timeStamp(times[i]) : null;
                    const next = j > 0;
                    return (
                      <Fragment key={b.id}>
                        {next &&
                          (focus ? (
                            <p className="qm-ms-sep">* * *</p>
                          ) : beatTitles ? (
                            <p className="qm-ms-rule">
                              <span>{`${props.boardLabelOf?.(b.slotIdx, b.stackIdx) ?? defaultBoardLabel(b.slotIdx, b.stackIdx)} · ${b.title}`}</span>
                            </p>
                          ) : null)}
                        {newDay && <p className="qm-ms-day">{day}</p>}
                        <div className="qm-ms-beat-wrap">
                          {stamp && (
                            <span className="qm-ms-stamp" data-now={i === current ? "" : undefined}>
                              {stamp}
                            </span>
                          )}
                          {b.povChar && <p className="qm-ms-pov">{`POV ${b.povChar}`}</p>}
                          <BeatBlock
                            beat={b}
                            editable={mode === "edit"}
                            className={`qm-ms-beat ${styleClass(style)}`}
                            attach={attach}
                            onInput={onInput}
                            onKeyDown={onBeatKeyDown}
                            onPaste={onPaste}
                          />
                          {breaks
                            .filter((m) => m.id.startsWith(`${b.id}-`))
                            .map((m) => (
                              <div key={m.id} className="qm-ms-break" style={{ top: m.top }}>
                                {m.more && <span className="qm-ms-break-more">{m.more}</span>}
                                <span className="qm-ms-break-page">{m.page}</span>
                                {m.contd && <span className="qm-ms-break-contd">{m.contd}</span>}
                              </div>
                            ))}
                        </div>
                      </Fragment>
                    );
                  })}
                </section>
              ),
            )}
          </article>
        </div>

        {showPanel && currentBeat && props.sceneInfo && (
          <aside className="qm-ms-panel" style={{ width: widths.panel }} aria-label="Scene info" title="Notes, stems, tasks and scene context">
            <h3>Scene info</h3>
            <details open={sceneOpen.context} onToggle={(e) => setSceneOpen((s) => ({ ...s, context: (e.target as HTMLDetailsElement).open }))}>
              <summary>Scene Context</summary>
              {props.sceneInfo.context(currentBeat)}
            </details>
            <details open={sceneOpen.notes} onToggle={(e) => setSceneOpen((s) => ({ ...s, notes: (e.target as HTMLDetailsElement).open }))}>
              <summary>Notes, Tasks and Stems</summary>
              {props.sceneInfo.notes(currentBeat)}
            </details>
          </aside>
        )}
      </div>
    </div>
  );
}

function defaultBoardLabel(slot: number, stack: number | null): string {
  const base = String(slot + 1).padStart(2, "0");
  return stack === null ? base : `${base}.${stack + 1}`;
}
