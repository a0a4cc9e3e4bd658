// The Beat Writer: the full-window prose editor of one card. The editor is a
// plain editable element holding the note's own HTML; nothing rewrites it
// but the writer's typing, the rules of its style and the editing commands.
// Prose goes back to the card 2 s after the last edit, on Ctrl+S, on closing
// and, synchronously, whenever the planner flushes before a save.

import {
  memo,
  useCallback,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type ClipboardEvent,
  type CSSProperties,
  type KeyboardEvent,
  useSyncExternalStore,
} from "react";
import { deferred } from "../../kit/deferred";
import { useAppSettings } from "../../settings/hooks/index";
import { BEAT_MARKER_CSS, MARKER_REVEAL_ALL, MARKER_REVEAL_NOTES, MARKER_REVEAL_STEMS } from "../model/readBeatMarkers";
import { noteToEditorHtml, removeEditorDecorations } from "../model/noteToEditorHtml";
import { finalizeNoteHtml, openingBeatId, stripBeatIdMarker } from "../model/finalizeNoteHtml";
import { applyContdCues, type ScriptEl } from "../model/contdCues";
import {
  applyTypewriterPunctuation,
  classifyScriptParagraph,
  stripScriptFontStyling,
  wrapLooseSlugLine,
} from "../model/stripScriptFontStyling";
import { GROUP_LABEL, isScriptLike, resolveStyle, styleClass, writingStyleCss, type WritingStyle } from "../model/writingStyleCss";
import { VersionsPanel } from "../versions/view/VersionsPanel";
import type { BeatVersion } from "../versions/model/beatVersion";
import { requestPosition, type BeatWriterRequest } from "../model/beatWriterRequest";
import { HandBack } from "../editing/handBack";
import { typedPunctuation, type KeyPress } from "../editing/typedPunctuation";
import { gapCapture, gapToken } from "./gapTrigger";
import { editorKeyAction, type BwShortcutConfig } from "./editorKeys";
import {
  caretInGap,
  caretParagraph,
  caretToEnd,
  editorIsBlank,
  editorText,
  insertGapAtCaret,
  replaceBeforeCaret,
  selectionIn,
  setScriptClass,
  textBeforeCaret,
} from "../editing/editorDom";
import { pasteProse } from "../editing/pasteProse";
import { BeatDetails } from "./BeatDetails";
import { BeatWriterHeader } from "./BeatWriterHeader";
import { BeatWriterStatus } from "./BeatWriterStatus";
import { noteWordCount } from "../model/noteWordCount";
import { ExportMenu } from "../export/view";
import type { OpenBeat } from "../export/beatExportActions";
import { pageSpelling } from "../spelling";
import { lineBeatKey, lineEditOptions, lineEditReads, type LineHit, type LineSheetPort } from "../lineedit";
import { LineFlagDetails, LineFlagPopover, canPaintHighlights, useLineEditing, useLineFlagActions } from "../lineedit/view";
import { updateSettings } from "../../settings";
import { caretAtPoint } from "../../kit/caretAtPoint";
import { SensesHeader, SpotlightMenu, useSenseHeader, useSpotlightChoices, useSpotlightPainting } from "../spotlight/view";
import { objectPhrases, senseTallies, spotlightViews, type SenseTally } from "../spotlight/model";
import { useProseObjects } from "../objects/view";
import { FindBar } from "../find/view";
import { ChangesView, CHANGES_TOOL_TITLE } from "../changes/view";
import { BeatWriterToolbar, type BeatWriterTool } from "./BeatWriterToolbar";
import { GapField } from "./GapField";
import { runKeyCommand, type BlockTag } from "./keyCommands";
import { escapeStep, type WriterTool } from "./keyRules";
import { useBeatVersions } from "./useBeatVersions";
import { useEditorRoom } from "./editorRoom";
import { useCardFields } from "./useCardFields";
import { useEditorStats } from "./useEditorStats";
import { useGapField } from "./useGapField";
import { useToolLetters } from "./useToolLetters";
import { useWritingSurface } from "./useWritingSurface";
import "./beatWriter.css";
import { useSpellCheck, type SpellUnder } from "../spelling/view";
import { useSplitView } from "../splitview/view";
import { SceneDetailsHeader, useSceneDetails } from "../scenedetails/view";
import { useMicroRevision } from "../microrevision/view";
import { useEditorWriting, useWritingSettingsTool } from "../writingsettings/view";
import { SceneContextPanel } from "../scenecontext/view";
import { opensSceneContext } from "../scenecontext";
import { NeighbourPeeks } from "../neighbours/view";
import { OverlayScrollbar } from "../../kit/OverlayScrollbar";
import { useBeatTagging } from "../tagging/view";
import { BeatNotesPanel, notesOpenAtStart, useBeatNotes } from "../beatnotes/view";
import { withNotesAdded } from "../beatnotes";
import type { StickyNote } from "../../planner/model";

export type { BeatWriterTool } from "./BeatWriterToolbar";

/** Where the editor's neighbours plug in; each has a default that does nothing. */
export interface BeatWriterHooks {
  /**
   * Drafts and takes: whether a beat has any (its id is then kept), and the automatic copy of the text at opening when leaving.
   * With `open` and `save` the toolbar offers the "Drafts & takes" panel: `open` answers the list known at once, `load` the kept one read in the background.
   */
  versions?: {
    exist(beatId: string): boolean;
    leave(beatId: string, opening: string, current: string): void;
    open?(beatId: string, slot: number, stack: number | null): { list: BeatVersion[] };
    load?(beatId: string): Promise<BeatVersion[]>;
    save?(list: readonly BeatVersion[], beatId: string): void;
  };
  /** The writing record: a session per opening, every key press and the length of every paste. */
  writing?: { start(beatKey: string): void; key(name: string): void; paste(length: number): void; end(): void };
  /** Further tools of the toolbar. */
  tools?: readonly BeatWriterTool[];
}

/** Props of `BeatWriter`. */
export interface BeatWriterProps extends BeatWriterHooks {
  request: BeatWriterRequest;
  onClose: () => void;
  /** Registers the function that commits at once; the save flow calls it before it builds the record. Returns the unregister function. */
  addFlushHook?: (flush: () => void) => () => void;
  /** The configured Beat Writer shortcuts (null entries are switched off); defaults when absent or failing. */
  loadShortcuts?: () => Promise<BwShortcutConfig>;
  /** Told of every edit of the main pane. */
  onEdited?: () => void;
  /** The project's line sheet, where Line Editing keeps the flags allowed and silenced in this project. */
  lineSheet?: LineSheetPort;
  /** Opens the notes panel on a note, in the tab "notes", "tasks" or "stems". */
  onOpenNote?: (noteId: string, tab: "notes" | "tasks" | "stems") => void;
}

const FOCUS_DELAY_MS = 60;
/** The pause in typing after which a script's repeated cues are marked again (they read every paragraph). */
const CUES_DELAY_MS = 150;

let stylesInstalled = false;

function installStyles(doc: Document): void {
  if (stylesInstalled) return;
  stylesInstalled = true;
  const el = doc.createElement("style");
  el.dataset.qm = "writing-styles";
  el.textContent = `${writingStyleCss()}\n${BEAT_MARKER_CSS}`;
  doc.head.appendChild(el);
}

function press(e: KeyboardEvent): KeyPress {
  return { key: e.key, code: e.code, ctrlKey: e.ctrlKey, metaKey: e.metaKey, altKey: e.altKey, shiftKey: e.shiftKey };
}

function BeatWriterView({
  request,
  onClose,
  addFlushHook,
  loadShortcuts,
  onEdited,
  versions,
  writing: record,
  tools: extraTools = [],
  lineSheet,
  onOpenNote,
}: BeatWriterProps) {
  const settings = useAppSettings();
  const writing = settings.writing;
  const type = useEditorWriting(writing);
  const editor = useRef<HTMLDivElement>(null);
  const spellUnderRef = useRef<SpellUnder | null>(null);
  const spelling = useSpellCheck(
    editor,
    settings.general.spellLang,
    (node, offset, close) => spellUnderRef.current?.(node, offset, close) ?? null,
  );
  const page = useRef<HTMLDivElement>(null);
  const style: WritingStyle = resolveStyle(request.beatStyle ?? "book", null, request.cardMode);
  const scriptLike = isScriptLike(style);
  const token = gapToken(writing.gapTrigger, writing.gapCustom);
  const [tools, setTools] = useState<ReadonlySet<WriterTool>>(
    () =>
      new Set<WriterTool>([
        ...(request.openContext || opensSceneContext(request) ? (["context"] as const) : []),
        ...(notesOpenAtStart(request) ? (["notes"] as const) : []),
      ]),
  );
  const [details, setDetails] = useState(writing.headerExpanded);
  const [formatOpen, setFormatOpen] = useState(false);
  const { words, blank, setBlank, tags, countNow, countLater } = useEditorStats(editor);

  // What the card held when it was opened: its beat id and the text without it.
  const opening = useMemo(() => {
    const { beatId, hadId } = openingBeatId(request.note);
    return { beatId, keepId: hadId, text: stripBeatIdMarker(request.note ?? "") };
    // Only a new position is a new card; a note handed back to the same card keeps these.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [requestPosition(request)]);

  const requestRef = useRef(request);
  requestRef.current = request;
  const recordRef = useRef(record);
  recordRef.current = record;

  const versionsRef = useRef(versions);
  versionsRef.current = versions;
  // The editor's content as the card stores it: a beat that had an id, or has drafts or takes, keeps it.
  const read = useCallback((): string | null => {
    const root = editor.current;
    if (!root) return null;
    const html = editorIsBlank(root) ? "" : removeEditorDecorations(root.innerHTML);
    const keep = opening.keepId || (versionsRef.current?.exist(opening.beatId) ?? false);
    return finalizeNoteHtml(html, opening.beatId, keep);
  }, [opening]);

  // The editor's text as versions keep it: note HTML without the beat id.
  const readText = useCallback((): string => {
    const root = editor.current;
    if (!root || editorIsBlank(root)) return "";
    return stripBeatIdMarker(removeEditorDecorations(root.innerHTML));
  }, []);

  // Leaving a card keeps a "Before edits" copy of its text at opening when the text changed.
  const left = useRef(false);
  const leave = useCallback(() => {
    const root = editor.current;
    const hooks = versionsRef.current;
    if (left.current || !root || !hooks || opening.text.trim() === "") return;
    left.current = true;
    const current = readText();
    if (current !== opening.text) hooks.leave(opening.beatId, opening.text, current);
  }, [opening, readText]);

  const handBack = useMemo(() => new HandBack({ read, deliver: (html) => requestRef.current.onNoteChange(html) }), [read]);

  // Nothing on a key press reads the whole beat: the repeated cues of a script are marked once typing pauses.
  const cues = useMemo(
    () =>
      deferred(() => {
        if (editor.current) applyContdCues(editor.current);
      }, CUES_DELAY_MS),
    [],
  );
  useEffect(() => () => cues.cancel(), [cues]);

  // Opening a card: fill the editor with the note's own HTML and settle its beat id.
  useLayoutEffect(() => {
    installStyles(document);
    const root = editor.current;
    if (!root) return;
    // An empty card starts with one paragraph, so the first words typed are a paragraph too.
    root.innerHTML = noteToEditorHtml(request.note ?? "") || "<p><br></p>";
    if (scriptLike) {
      stripScriptFontStyling(root);
      if (style === "script") applyContdCues(root);
    }
    document.execCommand("defaultParagraphSeparator", false, "p");
    handBack.baseline();
    setBlank(editorIsBlank(root));
    countNow();
    const t = setTimeout(() => {
      root.focus();
      caretToEnd(root);
    }, FOCUS_DELAY_MS);
    const beatKey = request.cardUid ?? `${request.slotIdx ?? -1}:${request.stackIdx ?? -1}`;
    recordRef.current?.start(beatKey);
    return () => {
      clearTimeout(t);
      // A card that goes (another request, an unmount) keeps what was typed.
      leave();
      handBack.commit();
      recordRef.current?.end();
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [handBack]);

  // Line Editing hears of whole-text changes through this, set once it exists below.
  const lineEditedRef = useRef<((at: null) => void) | null>(null);
  const spotEditedRef = useRef<(() => void) | null>(null);

  // A draft change or a chosen take puts its text in the editor.
  const showInEditor = (html: string): boolean => {
    const root = editor.current;
    if (!root) return false;
    root.innerHTML = noteToEditorHtml(html) || "<p><br></p>";
    if (scriptLike) {
      stripScriptFontStyling(root);
      if (style === "script") applyContdCues(root);
    }
    setBlank(editorIsBlank(root));
    countNow();
    lineEditedRef.current?.(null);
    spotEditedRef.current?.();
    return true;
  };

  const drafts = useBeatVersions({ opening, versionsRef, requestRef, readText, commit: () => handBack.commit(), showInEditor });

  // Changes shows the text as it stood when the view was opened, in place of the editor.
  const [changesOf, setChangesOf] = useState<string | null>(null);
  const [exporting, setExporting] = useState(false);
  // Find & Replace: open with the text to look for; a request may carry one.
  const [finding, setFinding] = useState<{ text: string } | null>(null);
  useEffect(() => {
    const text = request.findText;
    if (!text) return;
    const open = setTimeout(() => setFinding({ text }), 260);
    const centre = setTimeout(() => editor.current?.querySelector("mark.find-hi")?.scrollIntoView?.({ block: "center" }), 260 + 450);
    return () => {
      clearTimeout(open);
      clearTimeout(centre);
    };
    // A new card is a new request; the same card handed back keeps Find as it is.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [requestPosition(request)]);
  const openBeat = (): OpenBeat => ({
    title: requestRef.current.title ?? "",
    note: readText(),
    style,
    words: noteWordCount(readText()),
    research: requestRef.current.cardMode === "research",
    slotIdx: requestRef.current.slotIdx ?? 0,
    stackIdx: requestRef.current.stackIdx ?? -1,
    details: {
      act: scene.act,
      chapter: scene.chapter,
      technique: requestRef.current.techName,
      characters: scene.chars,
      location: scene.location,
    },
  });

  useEffect(() => {
    if (!addFlushHook) return;
    return addFlushHook(() => handBack.commit());
  }, [addFlushHook, handBack]);

  const letters = useToolLetters(loadShortcuts);
  const surface = useWritingSurface(settings.appearance.writingSurface);
  const card = useCardFields(request);
  const scene = useSceneDetails(request, {
    title: card.title,
    synopsis: card.synopsis,
    readProse: () => (editor.current ? editorText(editor.current) : ""),
  });

  // Line Editing reads prose beats; its flags are counted always and painted while it is on.
  const beatKey = lineBeatKey(request.cardUid, request.slotIdx ?? -1, request.stackIdx ?? -1);
  const lineNames = request.allChars ?? request.chars;
  const sheet = useSyncExternalStore(
    useCallback((fn: () => void) => lineSheet?.subscribe(fn) ?? (() => undefined), [lineSheet]),
    () => lineSheet?.get() ?? null,
  );
  const flagKit = useLineFlagActions(lineSheet);

  // Spotlight: views and senses on in this editor, or kept on everywhere by their padlocks.
  const [spotlightMenu, setSpotlightMenu] = useState<readonly SenseTally[] | null>(null);
  const proseRead = lineEditReads(style, card.mode === "research");
  const offeredViews = spotlightViews(writing.longSentence).filter((v) => (v.id === "chars" ? true : v.id === "objs" ? false : proseRead));
  const choices = useSpotlightChoices(offeredViews, proseRead);
  const { locks, viewsOn, shownViews, shownSenses } = choices;
  const senseHeader = useSenseHeader({
    editor,
    words,
    threshold: writing.sensoryThreshold,
    marked: shownSenses,
    form: proseRead && canPaintHighlights() ? "spotlight" : "details",
    shown: details && !tools.has("focus"),
  });
  const storyObjects = useProseObjects().list;
  const objectWords = useMemo(() => objectPhrases(storyObjects), [storyObjects]);
  const spotlight = useSpotlightPainting(
    editor,
    { views: shownViews, senses: shownSenses, longSentence: writing.longSentence, names: scene.chars, objects: objectWords },
    surface.shown,
  );
  spotEditedRef.current = spotlight.edited;
  // Name slips are read against the dictionary once the writer's language has answered.
  const dictionaryReady = useSyncExternalStore(
    (fn) => pageSpelling().onDictionaryReady(fn),
    () => pageSpelling().wordTestFor(settings.general.spellLang) !== null,
  );
  const isWord = useMemo(
    () => (dictionaryReady ? (pageSpelling().wordTestFor(settings.general.spellLang) ?? undefined) : undefined),
    [dictionaryReady, settings.general.spellLang],
  );
  const lineOptions = useMemo(
    () => lineEditOptions({ writing, spellLang: settings.general.spellLang, sheet, beatKey, names: lineNames ?? [], isWord }),
    [writing, settings.general.spellLang, beatKey, lineNames, isWord, sheet],
  );
  const line = useLineEditing({
    editor,
    reads: proseRead,
    paint: writing.lineEdit,
    options: lineOptions,
    beatKey,
  });
  const roomEdited = useEditorRoom(editor, page, beatKey);
  const [flag, setFlag] = useState<{ hit: LineHit; at: { x: number; y: number } } | null>(null);
  lineEditedRef.current = line.edited;
  const flagActions = flagKit.actionsFor({ beatKey, rangeOf: line.rangeOf, editor: () => editor.current, afterFix: () => onInput() });
  // A misspelled word that is also flagged shows the flag under its spelling popover.
  spellUnderRef.current = (node, offset, close) => {
    const hit = line.flagAt(node, offset);
    return hit ? <LineFlagDetails hit={hit} actions={flagActions} onDone={close} /> : null;
  };
  const lineTool = proseRead
    ? {
        id: "lineedit",
        label: line.count > 0 ? `Line Editing ${line.count}` : "Line Editing",
        title: writing.lineEdit
          ? "Line Editing is on: amber squiggles mark prose an editor would query. Click to turn off."
          : "Turn on Line Editing",
        active: writing.lineEdit,
        onToggle: () => updateSettings((s) => ({ ...s, writing: { ...s.writing, lineEdit: !s.writing.lineEdit } })),
      }
    : null;

  const split = useSplitView({
    request,
    title: card.title,
    style,
    versionList: drafts.versionList,
    versions,
    addFlushHook,
    focus: tools.has("focus"),
    page,
    editor,
  });
  const microRevision = useMicroRevision({
    editor,
    open: tools.has("microrev"),
    toggle: () => toggle("microrev"),
    onEdited: () => onInput(),
  });
  const writingSettings = useWritingSettingsTool(surface.shown);
  const beatNotes = useBeatNotes({
    editor,
    request,
    open: tools.has("notes"),
    setOpen: (on) =>
      setTools((s) => {
        if (s.has("notes") === on) return s;
        const next = new Set(s);
        if (on) next.add("notes");
        else next.delete("notes");
        return next;
      }),
    edited: () => onInput(),
  });

  // Where Line Editing reads the beat the Spotlight menu holds every view; elsewhere only the characters can be shown.
  const spotlightTools = proseRead
    ? [
        {
          id: "spotlight",
          label: shownViews.size + shownSenses.size > 0 ? `Spotlight ${shownViews.size + shownSenses.size}` : "Spotlight",
          title: "Spotlight: reading views over the prose",
          active: spotlightMenu !== null || shownViews.size + shownSenses.size > 0,
          onToggle: () => setSpotlightMenu((m) => (m ? null : senseTallies(editor.current?.textContent ?? ""))),
        },
      ]
    : scene.chars.length > 0
      ? [
          {
            id: "charhi",
            label: "Highlight characters",
            title: "Mark this scene's characters wherever the text names them",
            active: shownViews.has("chars"),
            onToggle: () => choices.onView("chars"),
          },
        ]
      : [];
  const toolbarTools = [
    {
      id: "find",
      label: "Find",
      title: "Find & Replace (Ctrl+F)",
      active: finding !== null,
      onToggle: () => setFinding((f) => (f ? null : { text: "" })),
    },
    ...split.tools,
    ...extraTools,
    {
      id: "changes",
      label: "Changes",
      title: CHANGES_TOOL_TITLE,
      active: changesOf !== null,
      onToggle: () => setChangesOf((shown) => (shown === null ? readText() : null)),
    },
    microRevision.tool,
    { id: "export", label: "Export", title: "Export this beat…", active: exporting, onToggle: () => setExporting((e) => !e) },
    { id: "spellcheck", label: "Spell check", active: spelling.panelOpen, onToggle: spelling.togglePanel },
    ...(lineTool ? [lineTool] : []),
    ...spotlightTools,
    ...beatNotes.tools,
    writingSettings.tool,
  ];

  const toggle = (tool: WriterTool) =>
    setTools((s) => {
      const next = new Set(s);
      if (next.has(tool)) next.delete(tool);
      else next.add(tool);
      return next;
    });

  const closing = useRef(false);
  const close = useCallback(() => {
    if (closing.current) return;
    closing.current = true;
    leave();
    handBack.commit();
    onClose();
  }, [leave, handBack, onClose]);

  const centreCaret = () => {
    const sel = editor.current ? selectionIn(editor.current) : null;
    const box = page.current;
    if (!sel || !box) return;
    const rect = sel.getRangeAt(0).getBoundingClientRect();
    if (rect.height === 0 && rect.top === 0) return;
    const frame = box.getBoundingClientRect();
    box.scrollTop += rect.top + rect.height / 2 - (frame.top + frame.height / 2);
  };

  const onInput = () => {
    const root = editor.current;
    if (!root) return;
    if (scriptLike) {
      const sel = selectionIn(root);
      if (sel && !root.querySelector("p, div") && sel.anchorNode) wrapLooseSlugLine(root, sel.anchorNode);
      const block = sel ? caretParagraphOnly(root, sel) : null;
      if (block) {
        const caret = sel ? { node: sel.anchorNode!, offset: sel.anchorOffset } : null;
        const moved = applyTypewriterPunctuation(block, caret);
        if (moved && sel && moved.node === caret?.node && moved.offset !== caret.offset) sel.collapse(moved.node, moved.offset);
        classifyScriptParagraph(block);
      }
      if (style === "script") cues.schedule();
    }
    setBlank(editorIsBlank(root));
    countLater();
    const sel = root.ownerDocument.getSelection();
    line.edited(sel?.anchorNode ? { node: sel.anchorNode, offset: sel.anchorOffset } : null);
    spotlight.edited();
    scene.edited();
    handBack.edited();
    roomEdited();
    onEdited?.();
    if (tools.has("typewriter")) centreCaret();
    if (tools.has("versions")) drafts.refreshLater();
  };

  const versionsAvailable = !!(versions?.open && versions.save);

  const toggleVersions = () => {
    if (!tools.has("versions")) drafts.refreshCurrent();
    toggle("versions");
  };

  const runBlock = (tag: BlockTag) => {
    document.execCommand("formatBlock", false, tag);
    onInput();
  };

  const applyScriptClass = (cls: ScriptEl | null) => {
    const root = editor.current;
    if (!root) return;
    const p = caretParagraph(root);
    if (!p) return;
    setScriptClass(p, cls);
    onInput();
  };

  // The tag popover adds its notes to the beat notes' list, so neither writes over the other's.
  const { available: notesAvailable, notes: boardNotes, change: changeNotes } = beatNotes;
  const taggingRequest = useMemo(
    () =>
      notesAvailable
        ? {
            ...request,
            stickyNotes: boardNotes,
            onStickyNotesChange: (next: StickyNote[]) => changeNotes((live) => withNotesAdded(live, next)),
          }
        : request,
    [request, notesAvailable, boardNotes, changeNotes],
  );
  const tagging = useBeatTagging({
    editor,
    request: taggingRequest,
    edited: () => onInput(),
    openNote: onOpenNote ?? beatNotes.onOpenNote,
  });

  const { gapField, openGapField, changeLabel, storeGapLabel } = useGapField(editor, page, () => handBack.edited());

  // Escape closes the innermost thing open: the gap's field, a panel, then the Beat Writer.
  const escape = (gapOpen: boolean) => {
    const step = escapeStep({ gapField: gapOpen, versions: tools.has("versions"), tags: tools.has("tags") });
    if (step === "gap") storeGapLabel(null);
    else if (step === "close") close();
    else toggle(step);
  };

  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    const root = editor.current;
    if (!root) return;
    record?.key(e.key);
    const p = press(e);
    const action = editorKeyAction(p, scriptLike, letters);
    if (action) {
      runKeyCommand(action, { root, toggle, commit: () => handBack.commit(), edited: onInput, runBlock, applyScriptClass }, e);
      return;
    }
    if (e.key === "Escape") {
      e.preventDefault();
      escape(!!gapField);
      return;
    }
    const sel = selectionIn(root);
    if (!sel) return;
    const before = textBeforeCaret(root);
    const gap = gapCapture(p, before, token, { collapsed: sel.isCollapsed, insideGap: caretInGap(root) });
    if (gap) {
      e.preventDefault();
      const el = insertGapAtCaret(root, gap.deleteBefore);
      onInput();
      if (el) openGapField(el);
      if (el) beatNotes.gapTyped(el.getAttribute("data-gap-id") ?? "");
      return;
    }
    const rep = typedPunctuation(p, before, { smartQuotes: writing.smartQuotes, scriptLike, hasSelection: !sel.isCollapsed });
    if (rep) {
      e.preventDefault();
      replaceBeforeCaret(root, rep.deleteBefore, rep.insert);
      onInput();
    }
  };

  const onPaste = (e: ClipboardEvent<HTMLDivElement>) => {
    const text = e.clipboardData.getData("text/plain");
    record?.paste(text.length);
    e.preventDefault();
    pasteProse(editor.current, e.clipboardData, scriptLike);
    onInput();
  };

  const group = GROUP_LABEL[resolveStyle(request.beatStyle ?? "book")].one;
  const researchBeat = card.mode === "research";
  const focus = tools.has("focus");
  const fontStyle = {
    "--bw-body-font": type.bodyFont,
    "--bw-body-size": `${type.bodySize}px`,
    "--bw-h1-font": type.h1Font,
    "--bw-h1-size": `${type.h1Size}px`,
    "--bw-h2-font": type.h2Font,
    "--bw-h2-size": `${type.h2Size}px`,
    "--bw-line-height": String(type.lineHeight),
    "--bw-zoom": String(writing.editorZoom / 100),
  } as CSSProperties;

  return (
    <div
      className={`bw-backdrop ${focus ? "bw-focus" : ""}`}
      onMouseDown={(e) => {
        if (e.target === e.currentTarget && !focus) close();
      }}
    >
      <div
        className={`bw-sheet bw-surface-${surface.shown} ${split.sheetClass}`}
        role="dialog"
        aria-modal="true"
        aria-label="Beat Writer"
        data-tour="beat-writer-modal"
        style={fontStyle}
        onKeyDown={(e) => {
          // Split view's chord works from either pane, so the sheet answers it.
          if (split.chord(editorKeyAction(press(e), false, letters))) return e.preventDefault();
          // Escape anywhere in the sheet closes it; the editor and the fields answer their own first.
          if ((e.ctrlKey || e.metaKey) && !e.altKey && !e.shiftKey && e.key.toLowerCase() === "f") {
            e.preventDefault();
            setFinding({ text: document.getSelection()?.toString().trim() ?? "" });
            return;
          }
          if (e.key === "Escape" && !e.defaultPrevented) {
            e.preventDefault();
            escape(false);
          }
        }}
      >
        <BeatWriterHeader
          focus={focus}
          title={card.title}
          onTitle={card.changeTitle}
          titleReadOnly={!request.onTitleChange}
          onTitleDone={() => editor.current?.focus()}
          researchBeat={researchBeat}
          group={group}
          onMode={card.changeMode}
          modeLocked={!request.onCardModeChange}
          surface={surface}
          onExitFocus={() => toggle("focus")}
          onClose={close}
        />
        <div className="bw-toolbar-area">
          {!focus ? (
            <BeatWriterToolbar
              onInput={onInput}
              formatOpen={formatOpen}
              onFormatOpen={setFormatOpen}
              group={group}
              runBlock={runBlock}
              scriptLike={scriptLike}
              applyScriptClass={applyScriptClass}
              extraTools={toolbarTools}
              tools={tools}
              toggle={toggle}
              tags={tags}
              versionsAvailable={versionsAvailable}
              versionList={drafts.versionList}
              toggleVersions={toggleVersions}
              beatStyle={request.beatStyle}
              researchBeat={researchBeat}
            />
          ) : null}
          {spotlightMenu && !focus ? (
            <SpotlightMenu
              views={offeredViews}
              on={viewsOn}
              locked={locks.views}
              tallies={spotlightMenu}
              sensesOn={shownSenses}
              sensesLocked={locks.senses !== null}
              onView={choices.onView}
              onLock={choices.onLock}
              onSense={choices.onSense}
              onSensesLock={choices.onSensesLock}
              onClose={() => setSpotlightMenu(null)}
            />
          ) : null}
          {exporting && !focus ? (
            <ExportMenu
              beat={openBeat}
              stack={request.stackNotes ? { title: request.stackTitle ?? "", beats: request.stackNotes } : null}
              copyByHand={() => {
                const root = editor.current;
                const sel = window.getSelection();
                if (!root || !sel) return;
                const range = document.createRange();
                range.selectNodeContents(root);
                sel.removeAllRanges();
                sel.addRange(range);
                document.execCommand("copy");
              }}
              onClose={() => setExporting(false)}
            />
          ) : null}
        </div>
        {!focus ? (
          <BeatDetails
            open={details}
            onToggle={() => {
              // The choice stays for the next card and the next run.
              setDetails(!details);
              updateSettings((s) => ({ ...s, writing: { ...s.writing, headerExpanded: !details } }));
            }}
            synopsis={card.synopsis}
            onSynopsis={card.changeSynopsis}
            readOnly={!request.onSynopsisChange}
            openingText={opening.text}
          />
        ) : null}
        {details && !focus ? <SceneDetailsHeader details={scene} group={group} /> : null}
        {details && !focus ? <SensesHeader header={senseHeader} marked={shownSenses} onSense={choices.onSenseAlone} /> : null}
        {researchBeat && !focus ? <div className="bw-research-banner">This content will not appear in the manuscript</div> : null}
        {tools.has("tags") && tags === 0 ? (
          <div className="bw-tags-empty">
            Select text in your manuscript, right-click, and save it as a Story Question, Plot Point, Character Motivation, or Detail.
          </div>
        ) : null}
        {finding && !focus ? (
          <FindBar
            key={finding.text}
            editor={editor}
            initial={finding.text}
            onEdited={onInput}
            onClose={() => {
              setFinding(null);
              editor.current?.focus();
            }}
          />
        ) : null}
        {flagKit.question}
        {tagging.popover}
        {flag ? <LineFlagPopover hit={flag.hit} at={flag.at} actions={flagActions} onClose={() => setFlag(null)} /> : null}
        <div className="bw-body">
          <div className="bw-page" ref={page}>
            {changesOf !== null ? (
              <ChangesView
                opening={opening.text}
                current={changesOf}
                onClose={() => setChangesOf(null)}
                onRevert={() => {
                  // The text at opening goes back into the editor and reaches the card with the next commit.
                  if (showInEditor(opening.text)) onInput();
                  setChangesOf(null);
                }}
              />
            ) : null}
            <div
              ref={editor}
              hidden={changesOf !== null}
              className={`bw-editor ${styleClass(style)} ${tools.has("tags") ? MARKER_REVEAL_ALL : ""} ${tools.has("notes") ? `${MARKER_REVEAL_NOTES} ${MARKER_REVEAL_STEMS}` : ""} ${blank ? "bw-blank" : ""}`}
              contentEditable
              suppressContentEditableWarning
              spellCheck={false}
              role="textbox"
              aria-multiline="true"
              aria-label="Beat prose"
              data-placeholder="Start writing…"
              onInput={onInput}
              onKeyDown={onKeyDown}
              onPaste={onPaste}
              onClick={beatNotes.onProseClick}
              onContextMenu={(e) => {
                // Selected text opens the tag popover; a misspelling under the pointer the spelling popover;
                // then a Line Editing flag, then a marker.
                if (tagging.onSelection(e)) return;
                spelling.onContextMenu(e);
                if (e.defaultPrevented) return;
                const at = caretAtPoint(e.clientX, e.clientY);
                const hit = at ? line.flagAt(at.node, at.offset) : null;
                if (!hit) {
                  tagging.onMarker(e);
                  return;
                }
                e.preventDefault();
                setFlag({ hit, at: { x: e.clientX, y: e.clientY } });
              }}
            />
            {spelling.overlay}
            {gapField ? (
              <GapField
                field={gapField}
                onLabel={changeLabel}
                onStore={(label) => {
                  beatNotes.gapLabelled(gapField.id, label);
                  storeGapLabel(label);
                }}
              />
            ) : null}
          </div>
          <OverlayScrollbar target={page} />
          {split.view}
          {tools.has("context") && !focus ? (
            <SceneContextPanel request={{ ...request, chars: scene.chars }} onClose={() => toggle("context")} />
          ) : null}
          {versionsAvailable && tools.has("versions") && !focus ? (
            <aside className="bw-versions">
              <VersionsPanel
                key={opening.beatId}
                versions={drafts.versionList}
                liveStage={drafts.liveStage}
                currentHtml={drafts.currentHtml}
                readCurrent={readText}
                openingHtml={drafts.draftBase}
                onVersionsChange={drafts.changeVersions}
                onShowText={drafts.showText}
                onClose={() => toggle("versions")}
              />
            </aside>
          ) : null}
          {beatNotes.available && tools.has("notes") && !focus ? (
            <BeatNotesPanel
              notes={beatNotes}
              lists={{
                chars: [...new Set([...(request.allChars ?? []), ...(request.chars ?? [])])],
                locations: [...new Set([...(request.allLocationNames ?? []), ...(request.location ? [request.location] : [])])],
                arcs: [],
                beats: request.noteBeatChoices ?? [],
                schedule: request.noteSchedule ?? null,
              }}
              stemFont={settings.appearance.stemFont}
              onClose={() => toggle("notes")}
            />
          ) : null}
          {beatNotes.markerCss ? <style>{beatNotes.markerCss}</style> : null}
        </div>
        <BeatWriterStatus words={words} card={card} targetReadOnly={!request.onWordCountTargetChange} />
        {microRevision.view}
        {writingSettings.dialog}
      </div>
      {!focus ? (
        <NeighbourPeeks
          request={request}
          beforeLeave={() => {
            leave();
            handBack.commit();
          }}
        />
      ) : null}
    </div>
  );
}

/** The Beat Writer over the board; the page drawing it again (a card handed back) leaves it alone. */
export const BeatWriter = memo(BeatWriterView);

function caretParagraphOnly(root: HTMLElement, sel: Selection): HTMLElement | null {
  let n: Node | null = sel.anchorNode;
  while (n && n !== root) {
    if (n.nodeType === 1 && n.parentNode === root) return n as HTMLElement;
    n = n.parentNode;
  }
  return null;
}
