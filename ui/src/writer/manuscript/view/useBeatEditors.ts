// The beat editors of the Manuscript document: each beat's element filled
// from its note, its edits committed 800 ms after its own last input (or at
// once on a mode change, a close or its removal), its word count, and the
// writing session that Edit mode runs.

import { useCallback, useEffect, useRef, useState, type KeyboardEvent as ReactKeyboardEvent, type RefObject } from "react";
import type { Board } from "../../../planner/model";
import { cleanPastedHtml } from "../../model/cleanPastedHtml";
import { applyContdCues } from "../../model/contdCues";
import { finalizeNoteHtml, openingBeatId } from "../../model/finalizeNoteHtml";
import { removeEditorDecorations } from "../../model/noteToEditorHtml";
import { applyTypewriterPunctuation, classifyScriptParagraph, stripScriptFontStyling } from "../../model/stripScriptFontStyling";
import { isScriptLike, type WritingStyle } from "../../model/writingStyleCss";
import { beatWords, noteAt, type ManuscriptBeat } from "../model/manuscriptBeats";
import { manuscriptEditorHtml } from "../model/manuscriptEditorHtml";
import type { BeatRuntime } from "./beatRuntime";
import type { ManuscriptViewProps } from "./manuscriptProps";
import type { Mode } from "./useModeSwitch";

const COMMIT_MS = 800;

/** What the beat editors are given. */
export interface BeatEditorsInput {
  boardRef: RefObject<Board>;
  propsRef: RefObject<ManuscriptViewProps>;
  beats: ManuscriptBeat[];
  styleOf(slot: number, stack: number | null): WritingStyle;
  mode: Mode;
  typewriter: boolean;
  scroller: HTMLDivElement | null;
  /** Called once a beat's edit has been committed (the page breaks are placed again). */
  afterCommit: RefObject<() => void>;
}

/** The beat editors, their commits and word counts. */
export function useBeatEditors({ boardRef, propsRef, beats, styleOf, mode, typewriter, scroller, afterCommit }: BeatEditorsInput) {
  const [words, setWords] = useState<Record<string, number>>({});
  const runtime = useRef(new Map<string, BeatRuntime>());

  const markCues = useCallback(() => {
    for (const rt of runtime.current.values()) if (rt.el && rt.style === "script") applyContdCues(rt.el);
  }, []);

  const commit = useCallback((id: string) => {
    const rt = runtime.current.get(id);
    if (!rt || !rt.el) return;
    if (rt.timer) clearTimeout(rt.timer);
    rt.timer = null;
    const html = finalizeNoteHtml(removeEditorDecorations(rt.el.innerHTML), rt.beatId, rt.hadId);
    if (html !== noteAt(boardRef.current, rt.slot, rt.stack)) propsRef.current.onNoteChange(rt.slot, rt.stack, html);
  }, []);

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
        afterCommit.current();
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

  useEffect(
    () => () => {
      for (const [id, rt] of runtime.current) if (rt.timer) commit(id);
    },
    [commit],
  );

  const editors = useCallback(() => beatsRef.current.map((b) => runtime.current.get(b.id)?.el).filter((e): e is HTMLElement => !!e), []);

  const beatOfNode = (node: Node): string | null => {
    for (const [id, rt] of runtime.current) if (rt.el?.contains(node)) return id;
    return null;
  };

  return {
    runtime,
    beatsRef,
    words,
    commit,
    commitPending,
    commitAll,
    recount,
    attach,
    onInput,
    onPaste,
    onBeatKeyDown,
    editors,
    beatOfNode,
  };
}

/** The beat editors as the view's other parts use them. */
export type BeatEditors = ReturnType<typeof useBeatEditors>;
