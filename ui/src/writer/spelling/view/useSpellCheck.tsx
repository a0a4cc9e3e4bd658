// Spell checking for one editor: the underlines (checked 700 ms after the
// last input, at once on opening and when the language changes) and the
// popover of a right-click on an underlined word. Where the page has no
// custom highlights, it does nothing.

import { useCallback, useEffect, useRef, useState, type MouseEvent as ReactMouseEvent, type ReactNode, type RefObject } from "react";
import { pageSpelling } from "../pageSpelling";
import { pageHighlights, spellUnderliner, type SpellUnderliner } from "../underline";
import { SpellPopover } from "./SpellPopover";

export interface SpellCheck {
  /** Call after every input of the editor. */
  edited(): void;
  /** The editor's context-menu handler. */
  onContextMenu(e: ReactMouseEvent): void;
  /** The open popover, if any, to render beside the editor. */
  popover: ReactNode;
}

interface Open {
  range: Range;
  word: string;
  at: { left: number; top: number; above: number };
  suggestions: Promise<string[]>;
}

function caretAt(x: number, y: number): { node: Node; offset: number } | null {
  const doc = document as Document & { caretRangeFromPoint?(x: number, y: number): Range | null };
  const r = doc.caretRangeFromPoint?.(x, y);
  return r ? { node: r.startContainer, offset: r.startOffset } : null;
}

function insideSelection(node: Node, offset: number): boolean {
  const sel = window.getSelection();
  if (!sel || sel.isCollapsed || sel.rangeCount === 0) return false;
  return sel.getRangeAt(0).isPointInRange(node, offset);
}

export function useSpellCheck(editor: RefObject<HTMLElement | null>, lang: unknown): SpellCheck {
  const underliner = useRef<SpellUnderliner | null>(null);
  const langRef = useRef(lang);
  const [open, setOpen] = useState<Open | null>(null);

  useEffect(() => {
    const root = editor.current;
    const host = pageHighlights();
    if (!root || !host) return;
    const u = spellUnderliner(root, pageSpelling(), () => langRef.current, host);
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

  const edited = useCallback(() => underliner.current?.schedule(), []);
  const close = useCallback(() => setOpen(null), []);

  const onContextMenu = useCallback((e: ReactMouseEvent) => {
    const u = underliner.current;
    const point = u ? caretAt(e.clientX, e.clientY) : null;
    if (!u || !point || insideSelection(point.node, point.offset)) return;
    const range = u.underlinedAt(point.node, point.offset);
    if (!range) return;
    e.preventDefault();
    const rect = range.getBoundingClientRect();
    const word = range.toString();
    setOpen({
      range,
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

  const popover = open ? <SpellPopover at={open.at} suggestions={open.suggestions} onChoose={choose} onAdd={add} onClose={close} /> : null;
  return { edited, onContextMenu, popover };
}
