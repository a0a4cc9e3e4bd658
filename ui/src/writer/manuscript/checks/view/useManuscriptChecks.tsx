// Line Editing, spelling and Spotlight in the Manuscript's Edit mode, over
// every beat shown: the flags and underlines painted near the screen (the
// rest checked in idle time), the right-click popovers, the toolbar's Line
// Editing and Spotlight buttons, and the View menu's Line Editing item
// enabled while some shown beat is read. Leaving Edit clears them all.

import { useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { caretAtPoint } from "../../../../kit/caretAtPoint";
import type { Board } from "../../../../planner/model";
import { updateSettings } from "../../../../settings";
import { useAppSettings } from "../../../../settings/hooks/index";
import {
  lineBeatKey,
  lineEditOptions,
  lineEditReads,
  pageLineScheduler,
  pageLineSheet,
  registerLineEditor,
  subscribePageLineSheet,
  type LineOptions,
} from "../../../lineedit";
import { onScrollFrames } from "../../../lineedit/view/visibleBlocks";
import { LineFlagDetails, LineFlagPopover, canPaintHighlights, useLineFlagActions, type LineFlagActions } from "../../../lineedit/view";
import { pageSpelling } from "../../../spelling";
import { pageHighlights } from "../../../spelling/underline";
import { SpellPopover } from "../../../spelling/view";
import { objectPhrases, senseTallies, spotlightViews, type SenseTally } from "../../../spotlight/model";
import { useProseObjects } from "../../../objects/view";
import { SpotlightMenu, useSpotlightChoices } from "../../../spotlight/view";
import type { WritingStyle } from "../../../model/writingStyleCss";
import type { ManuscriptBeat } from "../../model/manuscriptBeats";
import { DocBeats, liveRangeAt, type DocBeat } from "./docBeats";
import { ManuscriptLines } from "./manuscriptLines";
import { ManuscriptSpelling } from "./manuscriptSpelling";
import { ManuscriptSpotlight } from "./manuscriptSpotlight";
import { boardCast, sceneNamesAt } from "../sceneNames";
import "./checks.css";

/** How long typing must pause before Spotlight reads the text again. */
const SPOTLIGHT_SETTLE_MS = 700;

export interface ManuscriptChecksInput {
  /** The view is in Edit mode. */
  editing: boolean;
  scroller: HTMLElement | null;
  board: Board;
  beats: readonly ManuscriptBeat[];
  elementOf(id: string): HTMLElement | null;
  styleOf(slot: number, stack: number | null): WritingStyle;
  isResearch(slot: number, stack: number | null): boolean;
  dark: boolean;
}

export interface ManuscriptChecks {
  /** The toolbar's Line Editing and Spotlight, shown in Edit mode. */
  tools: ReactNode;
  /** The popovers and questions. */
  overlay: ReactNode;
}

interface Engines {
  beats: DocBeats;
  lines: ManuscriptLines;
  spelling: ManuscriptSpelling;
}

type Popover =
  | { kind: "flag"; hit: DocFlagHit; at: { x: number; y: number } }
  | {
      kind: "spell";
      range: Range;
      word: string;
      at: { left: number; top: number; above: number };
      suggestions: Promise<string[]>;
      flag: DocFlagHit | null;
    };

type DocFlagHit = NonNullable<ReturnType<ManuscriptLines["flagAt"]>>;

let editorCount = 0;

function insideSelection(node: Node, offset: number): boolean {
  const sel = window.getSelection();
  return !!sel && !sel.isCollapsed && sel.rangeCount > 0 && sel.getRangeAt(0).isPointInRange(node, offset);
}

export function useManuscriptChecks(input: ManuscriptChecksInput): ManuscriptChecks {
  const { editing, scroller, board, beats, elementOf, styleOf, isResearch, dark } = input;
  const settings = useAppSettings();
  const writing = settings.writing;
  const lang = settings.general.spellLang;
  const live = editing && scroller !== null && canPaintHighlights();

  // The flag count changes with every beat checked; only the button showing it draws again, a few times a second.
  const [count] = useState(() => new CountStore());
  const [popover, setPopover] = useState<Popover | null>(null);
  const [spotlightMenu, setSpotlightMenu] = useState<{ tallies: readonly SenseTally[]; at: { left: number; top: number } } | null>(null);
  const engines = useRef<Engines | null>(null);
  const spotlight = useRef<ManuscriptSpotlight | null>(null);
  const paintRef = useRef(writing.lineEdit);
  paintRef.current = writing.lineEdit;
  const langRef = useRef(lang);
  langRef.current = lang;
  const [editorId] = useState(() => `manuscript-${++editorCount}`);

  // ---- what the checks read ------------------------------------------------------------

  const sheetPort = useSyncExternalStore(subscribePageLineSheet, pageLineSheet);
  const sheet = useSyncExternalStore(
    useCallback((fn: () => void) => sheetPort?.subscribe(fn) ?? (() => undefined), [sheetPort]),
    () => sheetPort?.get() ?? null,
  );
  const dictionaryReady = useSyncExternalStore(
    (fn) => pageSpelling().onDictionaryReady(fn),
    () => pageSpelling().wordTestFor(lang) !== null,
  );
  const isWord = useMemo(() => (dictionaryReady ? (pageSpelling().wordTestFor(lang) ?? undefined) : undefined), [dictionaryReady, lang]);
  const castKey = boardCast(board).join("\u0001");
  const cast = useMemo(() => (castKey ? castKey.split("\u0001") : []), [castKey]);
  // One options object per beat key while what they are built from stays the same.
  const optionsFor = useMemo(() => {
    const made = new Map<string, LineOptions>();
    return (beatKey: string) => {
      let o = made.get(beatKey);
      if (!o) made.set(beatKey, (o = lineEditOptions({ writing, spellLang: lang, sheet, beatKey, names: cast, isWord })));
      return o;
    };
  }, [writing, lang, sheet, cast, isWord]);

  const boardRef = useRef(board);
  boardRef.current = board;
  const beatKeyOf = useCallback((b: ManuscriptBeat) => {
    const uid = b.stackIdx === null ? boardRef.current.slotUids?.[b.slotIdx] : boardRef.current.stackUids?.[b.slotIdx]?.[b.stackIdx];
    return lineBeatKey(uid, b.slotIdx, b.stackIdx);
  }, []);
  const reads = useCallback(
    (b: ManuscriptBeat) => lineEditReads(styleOf(b.slotIdx, b.stackIdx), isResearch(b.slotIdx, b.stackIdx)),
    [styleOf, isResearch],
  );
  const someRead = beats.some(reads);
  // The beat under a flag, by its editor.
  const beatByEl = useRef(new Map<HTMLElement, ManuscriptBeat>());

  // ---- the engines, while editing --------------------------------------------------------

  useEffect(() => {
    if (!live || !scroller) return;
    const scheduler = pageLineScheduler();
    const beatsOf = new DocBeats();
    const lines = new ManuscriptLines({ beats: beatsOf, scroller, scheduler, onCount: (n) => count.set(n), paint: paintRef.current });
    const host = pageHighlights();
    const spelling = new ManuscriptSpelling({
      service: pageSpelling(),
      host: host ?? { add: () => undefined, remove: () => undefined },
      scroller,
      scheduler,
      lang: () => langRef.current,
    });
    engines.current = { beats: beatsOf, lines, spelling };

    let settle: ReturnType<typeof setTimeout> | null = null;
    const onInput = (e: Event) => {
      const beat = e.target instanceof Element ? beatsOf.beatOfNode(e.target) : null;
      if (!beat) return;
      const sel = document.getSelection();
      lines.edited(beat.el, sel?.anchorNode ? { node: sel.anchorNode, offset: sel.anchorOffset } : null);
      if (settle) clearTimeout(settle);
      settle = setTimeout(() => spotlight.current?.paint(), SPOTLIGHT_SETTLE_MS);
    };
    const onContextMenu = (e: MouseEvent) => {
      const point = caretAtPoint(e.clientX, e.clientY);
      if (!point || insideSelection(point.node, point.offset)) return;
      const word = spelling.underlinedAt(point.node, point.offset);
      const flag = lines.flagAt(point.node, point.offset);
      if (!word && !flag) return;
      // As in the Beat Writer: a selection is the tag popover's, then a misspelling, then a flag, then a tag marker.
      e.preventDefault();
      e.stopPropagation();
      if (word) {
        const rect = word.getBoundingClientRect();
        const text = word.toString();
        setPopover({
          kind: "spell",
          range: word,
          word: text,
          at: { left: rect.left, top: rect.bottom + 4, above: rect.top - 4 },
          suggestions: pageSpelling().suggestionsFor(text, langRef.current),
          flag,
        });
      } else if (flag) setPopover({ kind: "flag", hit: flag, at: { x: e.clientX, y: e.clientY } });
    };
    const doc = scroller.querySelector(".qm-ms-doc") ?? scroller;
    const stopScrolling = onScrollFrames(doc, () => {
      lines.scrolled();
      spelling.scrolled();
      spotlight.current?.paint();
    });
    scroller.addEventListener("input", onInput);
    scroller.addEventListener("contextmenu", onContextMenu);
    // A menu choice closes the popover, as any other popup of the page.
    const closePopover = () => setPopover(null);
    window.addEventListener("host-menu-command", closePopover);
    return () => {
      if (settle) clearTimeout(settle);
      stopScrolling();
      scroller.removeEventListener("input", onInput);
      scroller.removeEventListener("contextmenu", onContextMenu);
      window.removeEventListener("host-menu-command", closePopover);
      lines.dispose();
      spelling.dispose();
      engines.current = null;
      count.set(0);
      setPopover(null);
    };
  }, [live, scroller, count]);

  // The beats shown, read with their options; spelling reads every beat.
  useEffect(() => {
    const e = engines.current;
    if (!e) return;
    const shown: { beat: ManuscriptBeat; el: HTMLElement }[] = [];
    for (const b of beats) {
      const el = elementOf(b.id);
      if (el) shown.push({ beat: b, el });
    }
    beatByEl.current = new Map(shown.map((s) => [s.el, s.beat]));
    e.lines.sync(shown.filter((s) => reads(s.beat)).map((s) => ({ el: s.el, options: optionsFor(beatKeyOf(s.beat)) })));
    e.spelling.sync(shown.map((s) => s.el));
    e.beats.retain(shown.map((s) => s.el));
  }, [live, beats, elementOf, reads, optionsFor, beatKeyOf]);

  useEffect(() => engines.current?.lines.setPaint(writing.lineEdit), [writing.lineEdit]);

  const firstLang = useRef(true);
  useEffect(() => {
    if (firstLang.current) {
      firstLang.current = false;
      return;
    }
    engines.current?.spelling.recheckAll();
  }, [lang]);

  // The View menu's Line Editing is enabled while some shown beat is read here.
  useEffect(() => {
    registerLineEditor(editorId, live && someRead);
    return () => registerLineEditor(editorId, false);
  }, [editorId, live, someRead]);

  // ---- Spotlight ----------------------------------------------------------------------------

  const offered = useMemo(() => spotlightViews(writing.longSentence).filter((v) => v.id !== "objs"), [writing.longSentence]);
  const choices = useSpotlightChoices(offered, true);
  const { shownViews, shownSenses } = choices;
  useEffect(() => {
    if (!live || !scroller) return;
    const s = new ManuscriptSpotlight(scroller, dark ? "doc-dark" : "doc-light");
    spotlight.current = s;
    return () => {
      s.clear();
      spotlight.current = null;
    };
  }, [live, scroller, dark]);
  const storyObjects = useProseObjects().list;
  const objectWords = useMemo(() => objectPhrases(storyObjects), [storyObjects]);
  const spotKey = `${[...shownViews].sort().join()}|${[...shownSenses].sort().join()}|${writing.longSentence}`;
  useEffect(() => {
    const s = spotlight.current;
    const e = engines.current;
    if (!s || !e) return;
    const list: { beat: DocBeat; names: string[] }[] = [];
    for (const [el, b] of beatByEl.current)
      list.push({ beat: e.beats.attach(el), names: sceneNamesAt(boardRef.current, b.slotIdx, b.stackIdx) });
    s.set(list, { views: shownViews, senses: shownSenses, longSentence: writing.longSentence, objects: objectWords });
    // shownViews and shownSenses are new sets each render; their content is in the key.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [spotKey, live, dark, beats, board, objectWords]);

  // ---- popovers -----------------------------------------------------------------------------

  const flagKit = useLineFlagActions(sheetPort);
  const actionsFor = (flag: DocFlagHit): LineFlagActions => {
    const b = beatByEl.current.get(flag.beat.el);
    return flagKit.actionsFor({
      beatKey: b ? beatKeyOf(b) : "",
      rangeOf: (block, start, end) => liveRangeAt(flag.beat, block, start, end),
      editor: () => flag.beat.el,
    });
  };
  const closePopover = useCallback(() => setPopover(null), []);

  const chooseSuggestion = (p: Extract<Popover, { kind: "spell" }>, suggestion: string) => {
    setPopover(null);
    // The word changed while the popover was open: replacing the range now would replace something else.
    if (p.range.toString() !== p.word) return;
    const sel = window.getSelection();
    sel?.removeAllRanges();
    sel?.addRange(p.range);
    document.execCommand("insertText", false, suggestion);
  };
  const addWord = (word: string) => {
    setPopover(null);
    void pageSpelling()
      .addCustomWord(word)
      .then(() => engines.current?.spelling.recheckAll());
  };

  const overlay = (
    <>
      {popover?.kind === "flag" ? (
        <LineFlagPopover hit={popover.hit.hit} at={popover.at} actions={actionsFor(popover.hit)} onClose={closePopover} />
      ) : null}
      {popover?.kind === "spell" ? (
        <SpellPopover
          at={popover.at}
          suggestions={popover.suggestions}
          onChoose={(s) => chooseSuggestion(popover, s)}
          onAdd={() => addWord(popover.word)}
          onClose={closePopover}
        >
          {popover.flag ? <LineFlagDetails hit={popover.flag.hit} actions={actionsFor(popover.flag)} onDone={closePopover} /> : null}
        </SpellPopover>
      ) : null}
      {flagKit.question}
    </>
  );

  // ---- the toolbar ---------------------------------------------------------------------------

  const active = shownViews.size + shownSenses.size;
  const openSpotlight = (e: React.MouseEvent<HTMLButtonElement>) => {
    if (spotlightMenu) return setSpotlightMenu(null);
    const text = [...beatByEl.current.keys()].map((el) => el.textContent ?? "").join("\n");
    const r = e.currentTarget.getBoundingClientRect();
    setSpotlightMenu({
      tallies: senseTallies(text),
      at: { left: Math.max(8, Math.min(r.left, window.innerWidth - 356)), top: r.bottom + 6 },
    });
  };
  const tools =
    live && someRead ? (
      <>
        <button
          type="button"
          className="qm-ms-lineedit"
          aria-pressed={writing.lineEdit}
          title={
            writing.lineEdit
              ? "Line Editing is on: amber squiggles mark prose an editor would query. Right-click one to see why. Click to turn off."
              : "Line Editing: mark prose an editor would query, across every Novel chapter on show"
          }
          onClick={() => updateSettings((s) => ({ ...s, writing: { ...s.writing, lineEdit: !s.writing.lineEdit } }))}
        >
          Line Editing
          <FlagCount store={count} />
        </button>
        <span className="qm-ms-popover-host qm-ms-spotlight">
          <button
            type="button"
            aria-pressed={active > 0 || spotlightMenu !== null}
            aria-expanded={spotlightMenu !== null}
            onClick={openSpotlight}
          >
            Spotlight{active > 0 ? <span className="qm-ms-count">{active}</span> : null}
          </button>
          {spotlightMenu
            ? createPortal(
                // Over the page: the header clips what overflows it.
                <div className="qm-ms-spotlight qm-ms-spotlight-pop" style={spotlightMenu.at}>
                  <SpotlightMenu
                    views={offered}
                    on={choices.viewsOn}
                    locked={choices.locks.views}
                    tallies={spotlightMenu.tallies}
                    sensesOn={shownSenses}
                    sensesLocked={choices.locks.senses !== null}
                    onView={choices.onView}
                    onLock={choices.onLock}
                    onSense={choices.onSense}
                    onSensesLock={choices.onSensesLock}
                    onClose={() => setSpotlightMenu(null)}
                    scope="chapters"
                    toolbar=".qm-ms-spotlight"
                  />
                </div>,
                document.body,
              )
            : null}
        </span>
      </>
    ) : null;

  return { tools, overlay };
}

/** A number that many updates change, told to its readers at most every `every` ms. */
class CountStore {
  private value = 0;
  private readonly listeners = new Set<() => void>();
  private timer: ReturnType<typeof setTimeout> | null = null;

  constructor(private readonly every = 250) {}

  set(n: number): void {
    if (n === this.value) return;
    this.value = n;
    this.timer ??= setTimeout(() => {
      this.timer = null;
      for (const fn of [...this.listeners]) fn();
    }, this.every);
  }

  get = (): number => this.value;

  subscribe = (fn: () => void): (() => void) => {
    this.listeners.add(fn);
    return () => void this.listeners.delete(fn);
  };
}

function FlagCount({ store }: { store: CountStore }) {
  const n = useSyncExternalStore(store.subscribe, store.get);
  return n > 0 ? <span className="qm-ms-count">{n}</span> : null;
}
