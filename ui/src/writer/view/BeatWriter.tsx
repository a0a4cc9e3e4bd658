// The Beat Writer: the full-window prose editor of one card. The editor is a
// plain editable element holding the note's own HTML; nothing rewrites it
// but the writer's typing, the rules of its style and the editing commands.
// Prose goes back to the card 2 s after the last edit, on Ctrl+S, on closing
// and, synchronously, whenever the planner flushes before a save.

import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, type ClipboardEvent, type CSSProperties, type KeyboardEvent } from "react";
import { useAppSettings } from "../../settings/hooks";
import { BEAT_MARKER_CSS, MARKER_REVEAL_ALL, readBeatMarkers } from "../model/readBeatMarkers";
import { GAP_LABEL_ATTR, countOpenGapsInHtml } from "../model/resolveGapInHtml";
import { noteToEditorHtml, removeEditorDecorations } from "../model/noteToEditorHtml";
import { finalizeNoteHtml, openingBeatId, stripBeatIdMarker } from "../model/finalizeNoteHtml";
import { cleanPastedHtml } from "../model/cleanPastedHtml";
import { NEXT_ELEMENT, SCRIPT_CYCLE, SCRIPT_ELS, applyContdCues, capsLineElement, scriptElOf, type ScriptEl } from "../model/contdCues";
import { applyTypewriterPunctuation, classifyScriptParagraph, stripScriptFontStyling, wrapLooseSlugLine } from "../model/stripScriptFontStyling";
import { GROUP_LABEL, STYLE_BLURB, STYLE_LABEL, isScriptLike, resolveStyle, styleClass, writingStyleCss, type WritingStyle } from "../model/writingStyleCss";
import { noteHtmlToText } from "../model/noteWordCount";
import { VersionsPanel, versionsButtonLabel } from "../versions/view/VersionsPanel";
import { effectiveStage, type BeatVersion } from "../versions/model/beatVersion";
import { requestPosition, type BeatWriterRequest } from "../model/beatWriterRequest";
import { HandBack } from "./handBack";
import { typedPunctuation, type KeyPress } from "./typedPunctuation";
import { gapCapture, gapToken } from "./gapTrigger";
import { editorKeyAction, toolLetters, type BwShortcutConfig } from "./editorKeys";
import { countWords, nextSurface, shownSurface, surfaceButtonTitle, surfaceFromSetting, wordStatus, type WritingSurface } from "./writingSurface";
import {
  caretAtParagraphEnd,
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
} from "./editorDom";
import "./beatWriter.css";

/** A tool that a later part of the editor adds to the toolbar. */
export interface BeatWriterTool {
  id: string;
  label: string;
  title?: string;
  active?: boolean;
  onToggle: () => void;
}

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
}

const STATS_DELAY_MS = 300;
const SYNOPSIS_DELAY_MS = 400;
const FOCUS_DELAY_MS = 60;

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

function isObsidian(): boolean {
  return typeof document !== "undefined" && document.documentElement.classList.contains("theme-obsidian");
}

type Tool = "focus" | "typewriter" | "tags" | "context" | "versions";

/** The Beat Writer over the board. */
export function BeatWriter({ request, onClose, addFlushHook, loadShortcuts, onEdited, versions, writing: record, tools: extraTools = [] }: BeatWriterProps) {
  const settings = useAppSettings();
  const writing = settings.writing;
  const editor = useRef<HTMLDivElement>(null);
  const page = useRef<HTMLDivElement>(null);
  const style: WritingStyle = resolveStyle(request.beatStyle ?? "book", null, request.cardMode);
  const scriptLike = isScriptLike(style);
  const token = gapToken(writing.gapTrigger, writing.gapCustom);
  const [title, setTitle] = useState(request.title ?? "");
  const [mode, setMode] = useState<"writing" | "research">(request.cardMode ?? "writing");
  const [synopsis, setSynopsis] = useState(request.synopsis ?? "");
  const [target, setTarget] = useState(request.wordCountTarget ? String(request.wordCountTarget) : "");
  const [words, setWords] = useState(0);
  const [blank, setBlank] = useState(true);
  const [tags, setTags] = useState(0);
  const [tools, setTools] = useState<ReadonlySet<Tool>>(() => new Set(request.openContext ? ["context"] : []));
  const [details, setDetails] = useState(writing.headerExpanded);
  const [surface, setSurface] = useState<WritingSurface>(() => surfaceFromSetting(settings.appearance.writingSurface));
  const [obsidian, setObsidian] = useState(isObsidian);
  const [letters, setLetters] = useState(() => toolLetters({}));
  const [gapField, setGapField] = useState<{ id: string; top: number; left: number; label: string } | null>(null);
  const [formatOpen, setFormatOpen] = useState(false);
  // The beat's drafts and takes, and the card's status whose stage is the live draft.
  const [versionList, setVersionList] = useState<BeatVersion[]>([]);
  const [status, setStatus] = useState<string | null>(request.status ?? null);
  // The editor's text as the panel reads it, kept current only while the panel is open.
  const [currentHtml, setCurrentHtml] = useState("");
  // The text a new draft starts from: the text at opening, then whatever a draft change put in the editor.
  const [draftBase, setDraftBase] = useState(() => stripBeatIdMarker(request.note ?? ""));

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

  const handBack = useMemo(
    () => new HandBack({ read, deliver: (html) => requestRef.current.onNoteChange(html) }),
    [read],
  );

  const statsTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const countNow = useCallback(() => {
    const root = editor.current;
    if (!root) return;
    setWords(countWords(editorText(root)));
    const html = root.innerHTML;
    setTags(readBeatMarkers(html).length + countOpenGapsInHtml(html));
  }, []);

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

  // Opening a card: its versions known at once, then the kept list read in the background.
  const listChanged = useRef(false);
  useEffect(() => {
    const hooks = versionsRef.current;
    listChanged.current = false;
    setStatus(requestRef.current.status ?? null);
    setDraftBase(opening.text);
    if (!hooks?.open) {
      setVersionList([]);
      return;
    }
    const req = requestRef.current;
    const stack = req.stackIdx !== undefined && req.stackIdx >= 0 ? req.stackIdx : null;
    setVersionList(hooks.open(opening.beatId, req.slotIdx ?? -1, stack).list);
    let live = true;
    hooks.load?.(opening.beatId).then(
      (list) => {
        // The same beat is still open, and the writer has not changed its list meanwhile.
        if (live && !listChanged.current && list.length > 0) setVersionList(list);
      },
      () => {
        // An unreadable side file leaves the list known at once.
      },
    );
    return () => {
      live = false;
    };
  }, [opening]);

  useEffect(() => {
    if (!addFlushHook) return;
    return addFlushHook(() => handBack.commit());
  }, [addFlushHook, handBack]);

  useEffect(() => {
    let live = true;
    loadShortcuts?.()
      .then((config) => live && setLetters(toolLetters(config)))
      .catch(() => {
        // The default letters stay.
      });
    return () => {
      live = false;
    };
  }, [loadShortcuts]);

  useEffect(() => setSurface(surfaceFromSetting(settings.appearance.writingSurface)), [settings.appearance.writingSurface]);
  useEffect(() => {
    const obs = new MutationObserver(() => setObsidian(isObsidian()));
    obs.observe(document.documentElement, { attributes: true, attributeFilter: ["class"] });
    return () => obs.disconnect();
  }, []);

  const synopsisTimer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(
    () => () => {
      if (synopsisTimer.current) clearTimeout(synopsisTimer.current);
    },
    [],
  );

  const toggle = (tool: Tool) =>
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
      if (style === "script") applyContdCues(root);
    }
    setBlank(editorIsBlank(root));
    if (statsTimer.current) clearTimeout(statsTimer.current);
    statsTimer.current = setTimeout(countNow, STATS_DELAY_MS);
    handBack.edited();
    onEdited?.();
    if (tools.has("typewriter")) centreCaret();
    if (tools.has("versions")) setCurrentHtml(readText());
  };

  const versionsAvailable = !!(versions?.open && versions.save);
  const liveStage = effectiveStage(status);

  const toggleVersions = () => {
    if (!tools.has("versions")) setCurrentHtml(readText());
    toggle("versions");
  };

  // A new list from the panel is kept at once; the note then carries the beat id its versions belong to.
  const changeVersions = (list: BeatVersion[]) => {
    listChanged.current = true;
    setVersionList(list);
    versionsRef.current?.save?.(list, opening.beatId);
    handBack.commit();
  };

  // A draft change or a chosen take: the editor shows its text, the card gets it at once, and its status names the live draft.
  const showText = (html: string, stage: string) => {
    const root = editor.current;
    if (!root) return;
    root.innerHTML = noteToEditorHtml(html) || "<p><br></p>";
    if (scriptLike) {
      stripScriptFontStyling(root);
      if (style === "script") applyContdCues(root);
    }
    setBlank(editorIsBlank(root));
    countNow();
    handBack.commit();
    setCurrentHtml(readText());
    setDraftBase(readText());
    if (stage !== liveStage) {
      setStatus(stage);
      requestRef.current.onStatusChange?.(stage);
    }
  };

  const runBlock = (tag: "p" | "h1" | "h2" | "h3" | "blockquote") => {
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

  const openGapField = (gap: HTMLElement) => {
    const box = page.current;
    const r = gap.getBoundingClientRect();
    const frame = box?.getBoundingClientRect();
    setGapField({ id: gap.getAttribute("data-gap-id") ?? "", top: r.bottom - (frame?.top ?? 0) + (box?.scrollTop ?? 0) + 4, left: r.left - (frame?.left ?? 0), label: "" });
  };

  const storeGapLabel = (label: string | null) => {
    const root = editor.current;
    const field = gapField;
    setGapField(null);
    if (!root || !field) return;
    const gap = root.querySelector(`[data-gap-id="${CSS.escape(field.id)}"]`);
    const text = (label ?? "").trim();
    if (gap && text !== "") {
      gap.setAttribute(GAP_LABEL_ATTR, text);
      gap.setAttribute("title", text);
      handBack.edited();
    }
    root.focus();
  };

  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    const root = editor.current;
    if (!root) return;
    record?.key(e.key);
    const p = press(e);
    const action = editorKeyAction(p, scriptLike, letters);
    if (action) {
      switch (action.kind) {
        case "tool":
          e.preventDefault();
          if (action.tool === "bw_focus") toggle("focus");
          else if (action.tool === "bw_typewriter") toggle("typewriter");
          else if (action.tool === "bw_tags") toggle("tags");
          else if (action.tool === "bw_context") toggle("context");
          return;
        case "commit":
          e.preventDefault();
          handBack.commit();
          return;
        case "find":
          e.preventDefault();
          return;
        case "align":
          e.preventDefault();
          document.execCommand(action.align === "left" ? "justifyLeft" : action.align === "center" ? "justifyCenter" : "justifyRight");
          onInput();
          return;
        case "block":
          e.preventDefault();
          runBlock(action.tag);
          return;
        case "script-element":
          e.preventDefault();
          applyScriptClass(SCRIPT_ELS[action.digit - 1].el);
          return;
        case "script-cycle": {
          e.preventDefault();
          const para = caretParagraph(root);
          if (!para) return;
          const at = SCRIPT_CYCLE.indexOf(scriptElOf(para));
          const next = SCRIPT_CYCLE[(at + action.direction + SCRIPT_CYCLE.length) % SCRIPT_CYCLE.length];
          setScriptClass(para, next);
          onInput();
          return;
        }
        case "script-enter": {
          if (!caretAtParagraphEnd(root)) return;
          const para = caretParagraph(root);
          if (!para) return;
          let cls = scriptElOf(para);
          if (cls === null || cls === "s-action") {
            const caps = capsLineElement(para.textContent ?? "");
            if (caps) {
              setScriptClass(para, caps);
              cls = caps;
            }
          }
          const nextCls = NEXT_ELEMENT[cls ?? ""];
          // Let the editor split the paragraph, then give the new, empty one its element.
          requestAnimationFrame(() => {
            const fresh = caretParagraph(root);
            if (fresh && fresh !== para && (fresh.textContent ?? "").replace(/\u200B/g, "") === "") {
              setScriptClass(fresh, nextCls);
              onInput();
            }
          });
          return;
        }
      }
    }
    if (e.key === "Escape") {
      e.preventDefault();
      if (gapField) storeGapLabel(null);
      else if (tools.has("versions")) toggle("versions");
      else if (tools.has("tags")) toggle("tags");
      else close();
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
    const html = e.clipboardData.getData("text/html");
    const text = e.clipboardData.getData("text/plain");
    record?.paste(text.length);
    e.preventDefault();
    if (html) document.execCommand("insertHTML", false, cleanPastedHtml(html));
    else document.execCommand("insertText", false, text);
    const root = editor.current;
    if (root && scriptLike) {
      stripScriptFontStyling(root);
      applyTypewriterPunctuation(root);
      for (const para of root.querySelectorAll<HTMLElement>("p")) {
        const cls = scriptElOf(para);
        if (cls === null || cls === "s-action") {
          const caps = capsLineElement(para.textContent ?? "");
          if (caps) setScriptClass(para, caps);
        }
      }
    }
    onInput();
  };

  const changeMode = (next: "writing" | "research") => {
    setMode(next);
    request.onCardModeChange?.(next);
  };

  const changeSynopsis = (text: string) => {
    setSynopsis(text);
    if (synopsisTimer.current) clearTimeout(synopsisTimer.current);
    synopsisTimer.current = setTimeout(() => request.onSynopsisChange?.(text), SYNOPSIS_DELAY_MS);
  };

  const storeTarget = () => {
    const t = target.trim();
    const n = /^\d+$/.test(t) ? Number(t) : NaN;
    const value = Number.isSafeInteger(n) && n > 0 ? n : null;
    setTarget(value ? String(value) : "");
    request.onWordCountTargetChange?.(value);
  };

  const group = GROUP_LABEL[resolveStyle(request.beatStyle ?? "book")].one;
  const researchBeat = mode === "research";
  const shown = shownSurface(surface, obsidian);
  const stats = wordStatus(words);
  const focus = tools.has("focus");
  const synopsisPlaceholder = (() => {
    const text = noteHtmlToText(opening.text).replace(/\s+/g, " ").trim();
    return text !== "" ? text.slice(0, 100) : "Brief synopsis of this beat…";
  })();
  const badge = researchBeat ? "Research" : STYLE_LABEL[resolveStyle(request.beatStyle ?? "book")];
  const badgeStyle = resolveStyle(request.beatStyle ?? "book");
  const badgeTitle = `This beat is laid out as ${badge}. ${researchBeat ? STYLE_BLURB.plain : STYLE_BLURB[badgeStyle]}${researchBeat ? " Research beats are always plain and never reach the compiled manuscript." : ""}`;
  const fontStyle = {
    "--bw-body-font": writing.bodyFont,
    "--bw-body-size": `${writing.bodySize}px`,
    "--bw-h1-font": writing.h1Font,
    "--bw-h1-size": `${writing.h1Size}px`,
    "--bw-h2-font": writing.h2Font,
    "--bw-h2-size": `${writing.h2Size}px`,
    "--bw-line-height": String(writing.lineHeight),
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
        className={`bw-sheet bw-surface-${shown}`}
        role="dialog"
        aria-modal="true"
        aria-label="Beat Writer"
        style={fontStyle}
        onKeyDown={(e) => {
          // Escape anywhere in the sheet closes it; the editor and the fields answer their own first.
          if (e.key === "Escape" && !e.defaultPrevented) {
            e.preventDefault();
            if (tools.has("versions")) toggle("versions");
            else if (tools.has("tags")) toggle("tags");
            else close();
          }
        }}
      >
        <header className="bw-top">
          {focus ? (
            <>
              <span className="bw-focus-title">
                {title || "Untitled scene"}
                {researchBeat ? <span className="bw-muted"> · Research, not counted in goals</span> : null}
              </span>
              <span className="bw-grow" />
              <button type="button" className="bw-button" title={surfaceButtonTitle(surface, obsidian)} onClick={() => setSurface(nextSurface(surface, obsidian))}>
                <span className={`bw-swatch bw-swatch-${shown}`} />
              </button>
              <button type="button" className="bw-button" title="Exit focus mode and bring back the toolbar" onClick={() => toggle("focus")}>
                Exit focus
              </button>
            </>
          ) : (
            <>
              <input
                className="bw-title"
                value={title}
                placeholder="Untitled scene"
                onChange={(e) => {
                  const t = e.target.value.replace(/[\r\n]+/g, " ");
                  setTitle(t);
                  request.onTitleChange?.(t);
                }}
                onKeyDown={(e) => e.key === "Enter" && (e.preventDefault(), editor.current?.focus())}
                readOnly={!request.onTitleChange}
              />
              <div className="bw-mode" role="group" aria-label="Manuscript or research">
                <button
                  type="button"
                  className={`bw-seg ${!researchBeat ? "bw-seg-on" : ""}`}
                  title={`Manuscript mode: this beat is included in ${group.toLowerCase()} and document view`}
                  onClick={() => changeMode("writing")}
                  disabled={!request.onCardModeChange}
                >
                  Manuscript
                </button>
                <button
                  type="button"
                  className={`bw-seg ${researchBeat ? "bw-seg-on" : ""}`}
                  title={`Research mode: left out of ${group.toLowerCase()} and document view`}
                  onClick={() => changeMode("research")}
                  disabled={!request.onCardModeChange}
                >
                  Research
                </button>
              </div>
              <button type="button" className="bw-button bw-icon" title={surfaceButtonTitle(surface, obsidian)} aria-label="Page colour" onClick={() => setSurface(nextSurface(surface, obsidian))}>
                <span className={`bw-swatch bw-swatch-${shown}`} />
              </button>
              <button type="button" className="bw-button bw-close" title="Close the Beat Writer (Esc)" aria-label="Close the Beat Writer (Esc)" onClick={close}>
                ✕
              </button>
            </>
          )}
        </header>
        {!focus ? (
          <div className="bw-toolbar">
            <button type="button" className="bw-tool bw-b" title="Bold" onMouseDown={(e) => e.preventDefault()} onClick={() => (document.execCommand("bold"), onInput())}>
              B
            </button>
            <button type="button" className="bw-tool bw-i" title="Italic" onMouseDown={(e) => e.preventDefault()} onClick={() => (document.execCommand("italic"), onInput())}>
              I
            </button>
            <button type="button" className="bw-tool bw-u" title="Underline" onMouseDown={(e) => e.preventDefault()} onClick={() => (document.execCommand("underline"), onInput())}>
              U
            </button>
            <span className="bw-anchor">
              <button type="button" className="bw-tool" title="Paragraph and style" onMouseDown={(e) => e.preventDefault()} onClick={() => setFormatOpen((o) => !o)}>
                ¶ <span className="bw-caret">▾</span>
              </button>
              {formatOpen ? (
                <FormatMenu
                  group={group}
                  onClose={() => setFormatOpen(false)}
                  onBlock={runBlock}
                  onCommand={(cmd, value) => {
                    document.execCommand(cmd, false, value);
                    onInput();
                  }}
                />
              ) : null}
            </span>
            {scriptLike ? (
              <span className="bw-script" title="Tab cycles · ⌃⌥⌘1-6 direct">
                <span className="bw-script-label">Script</span>
                {SCRIPT_ELS.map((el) => (
                  <button key={el.el} type="button" className="bw-tool bw-el" title={`${el.label} (⌃⌥⌘${el.digit})`} onMouseDown={(e) => e.preventDefault()} onClick={() => applyScriptClass(el.el)}>
                    {el.label}
                  </button>
                ))}
              </span>
            ) : null}
            <span className="bw-grow" />
            {extraTools.map((tool) => (
              <button key={tool.id} type="button" className={`bw-tool ${tool.active ? "bw-tool-on" : ""}`} title={tool.title} onClick={tool.onToggle}>
                {tool.label}
              </button>
            ))}
            <button type="button" className={`bw-tool ${tools.has("context") ? "bw-tool-on" : ""}`} onClick={() => toggle("context")}>
              Scene Context
            </button>
            <button type="button" className={`bw-tool ${tools.has("tags") ? "bw-tool-on" : ""}`} onClick={() => toggle("tags")}>
              Story Tags{tags > 0 ? ` (${tags})` : ""}
            </button>
            <button type="button" className={`bw-tool ${tools.has("typewriter") ? "bw-tool-on" : ""}`} title="Typewriter scrolling" onClick={() => toggle("typewriter")}>
              Typewriter
            </button>
            <button type="button" className="bw-tool" title="Focus mode" onClick={() => toggle("focus")}>
              Focus
            </button>
            {versionsAvailable ? (
              <button type="button" className={`bw-tool bw-tool-versions ${tools.has("versions") ? "bw-tool-on" : ""}`} title="Drafts & takes" onClick={toggleVersions}>
                {versionsButtonLabel(versionList)}
              </button>
            ) : null}
            <span className="bw-badge" title={badgeTitle}>
              {badge}
            </span>
          </div>
        ) : null}
        {!focus ? (
          <div className="bw-details">
            <button type="button" className="bw-details-toggle" onClick={() => setDetails((d) => !d)}>
              {details ? "Less" : "Details"}
            </button>
            {details ? (
              <textarea
                className="bw-synopsis"
                rows={1}
                value={synopsis}
                placeholder={synopsisPlaceholder}
                readOnly={!request.onSynopsisChange}
                onChange={(e) => changeSynopsis(e.target.value)}
              />
            ) : null}
          </div>
        ) : null}
        {researchBeat && !focus ? <div className="bw-research-banner">This content will not appear in the manuscript</div> : null}
        {tools.has("tags") && tags === 0 ? (
          <div className="bw-tags-empty">Select text in your manuscript, right-click, and save it as a Story Question, Plot Point, Character Motivation, or Detail.</div>
        ) : null}
        <div className="bw-body">
          <div className="bw-page" ref={page}>
            {tools.has("context") && !focus ? <SceneContext request={request} /> : null}
            <div
              ref={editor}
              className={`bw-editor ${styleClass(style)} ${tools.has("tags") ? MARKER_REVEAL_ALL : ""} ${blank ? "bw-blank" : ""}`}
              contentEditable
              suppressContentEditableWarning
              spellCheck
              role="textbox"
              aria-multiline="true"
              aria-label="Beat prose"
              data-placeholder="Start writing…"
              onInput={onInput}
              onKeyDown={onKeyDown}
              onPaste={onPaste}
            />
            {gapField ? (
              <div className="bw-gap-field" style={{ top: gapField.top, left: Math.max(0, gapField.left) }}>
                <label>
                  <span>Gap</span>
                  <input
                    autoFocus
                    placeholder="What's missing? (optional)"
                    value={gapField.label}
                    onChange={(e) => setGapField({ ...gapField, label: e.target.value })}
                    onKeyDown={(e) => {
                      if (e.key === "Enter") {
                        e.preventDefault();
                        storeGapLabel(gapField.label);
                      } else if (e.key === "Escape") {
                        e.preventDefault();
                        e.stopPropagation();
                        storeGapLabel(null);
                      }
                    }}
                    onBlur={() => storeGapLabel(gapField.label)}
                  />
                </label>
              </div>
            ) : null}
          </div>
          {versionsAvailable && tools.has("versions") && !focus ? (
            <aside className="bw-versions">
              <VersionsPanel
                key={opening.beatId}
                versions={versionList}
                liveStage={liveStage}
                currentHtml={currentHtml}
                openingHtml={draftBase}
                onVersionsChange={changeVersions}
                onShowText={showText}
                onClose={() => toggle("versions")}
              />
            </aside>
          ) : null}
        </div>
        <footer className="bw-status">
          <span className="bw-count">{stats.count}</span>
          {stats.reading ? <span className="bw-muted">{stats.reading}</span> : null}
          <span className="bw-grow" />
          <label className="bw-target" title="How many words you are aiming for in this beat.">
            <span>TWC</span>
            <input
              aria-label="Target word count"
              inputMode="numeric"
              value={target}
              placeholder="—"
              readOnly={!request.onWordCountTargetChange}
              onChange={(e) => setTarget(e.target.value)}
              onBlur={storeTarget}
              onKeyDown={(e) => {
                if (e.key === "Enter") (e.target as HTMLInputElement).blur();
                if (e.key === "Escape") {
                  e.stopPropagation();
                  setTarget(request.wordCountTarget ? String(request.wordCountTarget) : "");
                }
              }}
            />
          </label>
        </footer>
      </div>
    </div>
  );
}

function caretParagraphOnly(root: HTMLElement, sel: Selection): HTMLElement | null {
  let n: Node | null = sel.anchorNode;
  while (n && n !== root) {
    if (n.nodeType === 1 && n.parentNode === root) return n as HTMLElement;
    n = n.parentNode;
  }
  return null;
}

function FormatMenu({ group, onClose, onBlock, onCommand }: { group: string; onClose: () => void; onBlock: (tag: "p" | "h1" | "h2" | "h3" | "blockquote") => void; onCommand: (cmd: string, value?: string) => void }) {
  const ref = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const onPress = (e: MouseEvent) => {
      if (ref.current && e.target instanceof Node && !ref.current.contains(e.target)) onClose();
    };
    document.addEventListener("mousedown", onPress, true);
    return () => document.removeEventListener("mousedown", onPress, true);
  }, [onClose]);
  const item = (label: string, hint: string | null, run: () => void) => (
    <button
      type="button"
      className="bw-menu-row"
      onMouseDown={(e) => e.preventDefault()}
      onClick={() => {
        run();
        onClose();
      }}
    >
      <span>{label}</span>
      {hint ? <span className="bw-menu-hint">{hint}</span> : null}
    </button>
  );
  return (
    <div className="bw-menu" ref={ref} role="menu">
      <div className="bw-menu-group">Paragraph</div>
      {item("Normal", "⌘⌥0", () => onBlock("p"))}
      {item("Heading", "⌘⌥1", () => onBlock("h2"))}
      {item("Sub-heading", "⌘⌥2", () => onBlock("h3"))}
      {item(`${group} title`, "⌘⌥3", () => onBlock("h1"))}
      {item("Block quote", null, () => onBlock("blockquote"))}
      {item("Scene break", null, () => onCommand("insertHTML", '<p class="bw-scene-break">#</p><p><br></p>'))}
      <div className="bw-menu-group">Align</div>
      {item("Left", "⌘⇧L", () => onCommand("justifyLeft"))}
      {item("Centre", "⌘⇧E", () => onCommand("justifyCenter"))}
      {item("Right", "⌘⇧R", () => onCommand("justifyRight"))}
      <div className="bw-menu-group">Lists</div>
      {item("Bullet list", null, () => onCommand("insertUnorderedList"))}
      {item("Numbered list", null, () => onCommand("insertOrderedList"))}
      <div className="bw-menu-group">Character</div>
      {item("Strikethrough", null, () => onCommand("strikeThrough"))}
      {item("Superscript", null, () => onCommand("superscript"))}
      {item("Subscript", null, () => onCommand("subscript"))}
    </div>
  );
}

function SceneContext({ request }: { request: BeatWriterRequest }) {
  const purpose = request.purpose;
  const rows: [string, string | null | undefined][] = [
    ["Act", request.actLabel],
    ["Chapter", request.chapterTag],
    ["Location", request.location],
    ["Characters", request.chars && request.chars.length > 0 ? request.chars.join(", ") : null],
    ["Goal", purpose?.goal],
    ["Conflict", purpose?.conflict],
    ["Outcome", purpose?.outcome],
  ];
  const shown = rows.filter(([, v]) => typeof v === "string" && v.trim() !== "");
  return (
    <aside className="bw-context" aria-label="Scene Context">
      <div className="bw-context-title">Scene Context</div>
      {shown.length === 0 ? <p className="bw-muted">Nothing is set on this card yet.</p> : null}
      {shown.map(([label, value]) => (
        <div key={label} className="bw-context-row">
          <span className="bw-context-label">{label}</span>
          <span>{value}</span>
        </div>
      ))}
    </aside>
  );
}
