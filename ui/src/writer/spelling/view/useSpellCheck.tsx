// Spell checking for one editor: the underlines (checked 700 ms after the
// text last changed, at once on opening and when the language changes) and the
// popover of a right-click on an underlined word. Where the page has no
// custom highlights, it does nothing.

import { caretAtPoint } from "../../../kit/caretAtPoint";
import { useCallback, useEffect, useRef, useState, type MouseEvent as ReactMouseEvent, type ReactNode, type RefObject } from "react";
import { updateSettings } from "../../../settings";
import type { SpellLang } from "../model";
import { pageSpelling } from "../pageSpelling";
import { pageHighlights, spellUnderliner, type HighlightHost, type SpellUnderliner } from "../underline";
import { SpellCheckPanel } from "./SpellCheckPanel";
import { SpellPopover } from "./SpellPopover";

export interface SpellCheck {
  /** The editor's context-menu handler. */
  onContextMenu(e: ReactMouseEvent): void;
  /** The open popover and panel, if any, to render beside the editor. */
  overlay: ReactNode;
  /** The Spell Check panel is open. */
  panelOpen: boolean;
  togglePanel(): void;
}

// Without custom highlights the panel still works; there is just nothing to paint.
const NO_HIGHLIGHTS: HighlightHost = { add: () => undefined, remove: () => undefined };

/** What to show under the spelling popover for a word at a text position (a Line Editing flag there), or null. */
export type SpellUnder = (node: Node, offset: number, close: () => void) => ReactNode;

interface Open {
  range: Range;
  point: { node: Node; offset: number };
  word: string;
  at: { left: number; top: number; above: number };
  suggestions: Promise<string[]>;
}

function insideSelection(node: Node, offset: number): boolean {
  const sel = window.getSelection();
  if (!sel || sel.isCollapsed || sel.rangeCount === 0) return false;
  return sel.getRangeAt(0).isPointInRange(node, offset);
}

export function useSpellCheck(editor: RefObject<HTMLElement | null>, lang: SpellLang, under?: SpellUnder): SpellCheck {
  const underliner = useRef<SpellUnderliner | null>(null);
  const highlights = useRef(false);
  const langRef = useRef(lang);
  const [open, setOpen] = useState<Open | null>(null);
  const [panelOpen, setPanelOpen] = useState(false);

  useEffect(() => {
    const root = editor.current;
    if (!root) return;
    const host = pageHighlights();
    highlights.current = host !== null;
    const u = spellUnderliner(root, pageSpelling(), () => langRef.current, host ?? NO_HIGHLIGHTS);
    underliner.current = u;
    return () => {
      u.dispose();
      underliner.current = null;
    };
  }, [editor]);

  useEffect(() => {
    langRef.current = lang;
    void underliner.current?.checkNow();
  }, [lang]);

  const close = useCallback(() => setOpen(null), []);

  const onContextMenu = useCallback((e: ReactMouseEvent) => {
    const u = highlights.current ? underliner.current : null;
    const point = u ? caretAtPoint(e.clientX, e.clientY) : null;
    if (!u || !point || insideSelection(point.node, point.offset)) return;
    const range = u.underlinedAt(point.node, point.offset);
    if (!range) return;
    e.preventDefault();
    const rect = range.getBoundingClientRect();
    const word = range.toString();
    setOpen({
      range,
      point,
      word,
      at: { left: rect.left, top: rect.bottom + 4, above: rect.top - 4 },
      suggestions: pageSpelling().suggestionsFor(word, langRef.current),
    });
  }, []);

  const choose = (suggestion: string) => {
    if (!open) return;
    // The word changed while the popover was open: replacing the range now would replace something else.
    if (open.range.toString() !== open.word) return setOpen(null);
    const sel = window.getSelection();
    sel?.removeAllRanges();
    sel?.addRange(open.range);
    // Typed in the word's place, so the editor's own input handling (undo, commit) sees it.
    document.execCommand("insertText", false, suggestion);
    setOpen(null);
  };

  const add = () => {
    if (!open) return;
    setOpen(null);
    void pageSpelling()
      .addCustomWord(open.word)
      .then(() => underliner.current?.checkNow());
  };

  const togglePanel = useCallback(() => setPanelOpen((o) => !o), []);
  const closePanel = useCallback(() => {
    setPanelOpen(false);
    editor.current?.focus();
  }, [editor]);
  const check = useCallback(async () => (await underliner.current?.checkNow()) ?? null, []);
  const suggest = useCallback((word: string) => pageSpelling().suggestionsFor(word, langRef.current), []);
  const addWord = useCallback((word: string) => pageSpelling().addCustomWord(word), []);
  const onLang = useCallback((l: SpellLang) => void updateSettings((s) => ({ ...s, general: { ...s.general, spellLang: l } })), []);

  const root = editor.current;
  const overlay = (
    <>
      {open ? (
        <SpellPopover at={open.at} suggestions={open.suggestions} onChoose={choose} onAdd={add} onClose={close}>
          {under?.(open.point.node, open.point.offset, close)}
        </SpellPopover>
      ) : null}
      {panelOpen && root ? (
        <SpellCheckPanel
          editor={root}
          lang={lang}
          check={check}
          suggestionsFor={suggest}
          addWord={addWord}
          onLang={onLang}
          onClose={closePanel}
        />
      ) : null}
    </>
  );
  return { onContextMenu, overlay, panelOpen, togglePanel };
}
