// The second pane of split view: another beat of the board, edited beside the
// open one. It keeps its own beat id, its own text at opening and its own
// hand-back to its card, so each pane's prose reaches only its own card.

import { useLayoutEffect, useMemo, useRef, useState, type ClipboardEvent, type KeyboardEvent } from "react";
import { applyContdCues } from "../../model/contdCues";
import { stripScriptFontStyling } from "../../model/stripScriptFontStyling";
import { finalizeNoteHtml, openingBeatId, stripBeatIdMarker } from "../../model/finalizeNoteHtml";
import { noteToEditorHtml, removeEditorDecorations } from "../../model/noteToEditorHtml";
import { isScriptLike, resolveStyle, styleClass } from "../../model/writingStyleCss";
import type { BeatWriterRequest } from "../../model/beatWriterRequest";
import { HandBack, editorIsBlank, pasteProse, replaceBeforeCaret, selectionIn, textBeforeCaret, typedPunctuation } from "../../editing";
import { useAppSettings } from "../../../settings/hooks";
import { PaneHead } from "./PaneHead";

/** What the pane asks of the beat's versions: whether any exist, the automatic copy on leaving, and settling a card's older list. */
export interface SplitVersions {
  exist(beatId: string): boolean;
  leave(beatId: string, opening: string, current: string): void;
  open?(beatId: string, slot: number, stack: number | null): unknown;
}

export interface SplitPaneProps {
  request: BeatWriterRequest;
  /** The beat's board label. */
  label: string;
  versions?: SplitVersions;
  /** Registers the pane's commit with the save flow; answers the unregister function. */
  addFlushHook?: (flush: () => void) => () => void;
  /** The pane was closed by its own button (it has already committed). */
  onClose(): void;
}

/** Command or Control (exactly one) with S and nothing else. */
function isSave(e: KeyboardEvent): boolean {
  return e.ctrlKey !== e.metaKey && !e.altKey && !e.shiftKey && e.key.toLowerCase() === "s";
}

export function SplitPane({ request, label, versions, addFlushHook, onClose }: SplitPaneProps) {
  const editor = useRef<HTMLDivElement>(null);
  const smartQuotes = useAppSettings().writing.smartQuotes;
  const style = resolveStyle(request.beatStyle ?? "book", null, request.cardMode);
  const [blank, setBlank] = useState(false);
  const requestRef = useRef(request);
  requestRef.current = request;
  const versionsRef = useRef(versions);
  versionsRef.current = versions;
  // The pane lives for one request: its beat id and text at opening are fixed when it opens.
  const [opening] = useState(() => {
    const { beatId, hadId } = openingBeatId(request.note);
    return { beatId, hadId, text: stripBeatIdMarker(request.note ?? "") };
  });
  // The element the pane writes in, kept for the commit that runs while the pane goes away.
  const node = useRef<HTMLDivElement | null>(null);

  const session = useMemo(() => {
    const text = (): string | null => {
      const root = node.current;
      if (!root) return null;
      return editorIsBlank(root) ? "" : removeEditorDecorations(root.innerHTML);
    };
    // A beat whose note had an id keeps it, even emptied; so does one whose versions now exist under its id.
    const read = (): string | null => {
      const html = text();
      if (html === null) return null;
      const keep = opening.hadId || (versionsRef.current?.exist(opening.beatId) ?? false);
      return finalizeNoteHtml(html, opening.beatId, keep);
    };
    const handBack = new HandBack({ read, deliver: (html) => requestRef.current.onNoteChange(html) });
    let left = false;
    // Leaving keeps the text at opening as an automatic copy when the prose changed, then hands the prose back.
    const finish = () => {
      const current = text();
      if (!left && current !== null && opening.text.trim() !== "") {
        left = true;
        const now = stripBeatIdMarker(current);
        if (now !== opening.text) versionsRef.current?.leave(opening.beatId, opening.text, now);
      }
      handBack.commit();
    };
    return { handBack, finish };
  }, [opening]);

  useLayoutEffect(() => {
    const root = editor.current;
    if (!root) return;
    node.current = root;
    root.innerHTML = noteToEditorHtml(requestRef.current.note ?? "") || "<p><br></p>";
    // A script shows as the main pane shows it: pasted font styling gone, a screenplay's repeated cues marked.
    if (isScriptLike(style)) {
      stripScriptFontStyling(root);
      if (style === "script") applyContdCues(root);
    }
    session.handBack.baseline();
    setBlank(editorIsBlank(root));
    const req = requestRef.current;
    versionsRef.current?.open?.(opening.beatId, req.slotIdx ?? -1, req.stackIdx !== undefined && req.stackIdx >= 0 ? req.stackIdx : null);
    const t = setTimeout(() => root.focus(), 60);
    return () => {
      clearTimeout(t);
      // Closing the pane, choosing another or closing the Beat Writer: nothing typed here is lost.
      session.finish();
    };
    // The pane's layout is fixed when it opens, like its beat id.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [session, opening]);

  useLayoutEffect(() => {
    if (!addFlushHook) return;
    return addFlushHook(() => session.handBack.commit());
  }, [addFlushHook, session]);

  const onInput = () => {
    const root = editor.current;
    if (!root) return;
    setBlank(editorIsBlank(root));
    session.handBack.edited();
  };

  const onPaste = (e: ClipboardEvent<HTMLDivElement>) => {
    e.preventDefault();
    // A paste here is cleaned as in the main pane, a script's punctuation and cues included.
    pasteProse(editor.current, e.clipboardData, isScriptLike(style));
    onInput();
  };

  // Typed punctuation follows the same rules as in the main pane.
  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>) => {
    const root = editor.current;
    if (!root) return;
    if (isSave(e)) {
      e.preventDefault();
      session.handBack.commit();
      return;
    }
    const sel = selectionIn(root);
    if (!sel) return;
    const rep = typedPunctuation(e, textBeforeCaret(root), {
      smartQuotes,
      scriptLike: isScriptLike(style),
      hasSelection: !sel.isCollapsed,
    });
    if (!rep) return;
    e.preventDefault();
    replaceBeforeCaret(root, rep.deleteBefore, rep.insert);
    onInput();
  };

  const title = request.title?.trim() ? request.title.trim() : "Untitled";
  return (
    <>
      <PaneHead
        badge={<span className="bw-split-label">{label}</span>}
        title={title}
        onClose={() => {
          session.finish();
          onClose();
        }}
      />
      <div className="bw-page bw-split-page">
        <div
          ref={editor}
          className={`bw-editor bw-split-editor ${styleClass(style)} ${blank ? "bw-blank" : ""}`}
          contentEditable
          suppressContentEditableWarning
          spellCheck={false}
          role="textbox"
          aria-multiline="true"
          aria-label={`Prose of ${title}`}
          data-placeholder="Start writing…"
          onInput={onInput}
          onPaste={onPaste}
          onKeyDown={onKeyDown}
        />
      </div>
    </>
  );
}
