// The Spell Check panel: walks through the open editor's misspellings in
// document order, with suggestions, change, ignore once or for all, and add
// to the dictionary; the language switch stores the setting and starts again.

import { useCallback, useEffect, useRef, useState, type KeyboardEvent as ReactKeyboardEvent } from "react";
import { createPortal } from "react-dom";
import type { SpellLang } from "../model";
import "./spellCheckPanel.css";
import { scrollerOf } from "../../../kit/scrollFrames";

export interface SpellCheckPanelProps {
  editor: HTMLElement;
  lang: SpellLang;
  /** Checks the whole editor again: the misspellings in document order, null when the dictionary is unavailable. */
  check(): Promise<Range[] | null>;
  suggestionsFor(word: string): Promise<string[]>;
  addWord(word: string): Promise<void>;
  onLang(lang: SpellLang): void;
  onClose(): void;
}

const EDGE_PX = 64;

/** How many of the ranges start at or before a point (so the walk goes on after it). */
function countUpTo(ranges: Range[], point: Range, inclusive: boolean): number {
  return ranges.filter((r) => {
    const c = r.compareBoundaryPoints(Range.START_TO_START, point);
    return inclusive ? c <= 0 : c < 0;
  }).length;
}

function show(editor: HTMLElement, range: Range): void {
  const sel = window.getSelection();
  sel?.removeAllRanges();
  sel?.addRange(range.cloneRange());
  const box = scrollerOf(editor);
  const r = range.getBoundingClientRect();
  const b = box.getBoundingClientRect();
  if (r.top < b.top + EDGE_PX || r.bottom > b.bottom - EDGE_PX) box.scrollTop += r.top + r.height / 2 - (b.top + b.height / 2);
}

export function SpellCheckPanel({ editor, lang, check, suggestionsFor, addWord, onLang, onClose }: SpellCheckPanelProps) {
  const ref = useRef<HTMLDivElement>(null);
  const ignored = useRef(new Set<string>());
  const [list, setList] = useState<Range[] | null | "failed">(null);
  const [index, setIndex] = useState(0);
  const [suggestions, setSuggestions] = useState<string[] | null>(null);
  const [chosen, setChosen] = useState(0);
  const [saving, setSaving] = useState(false);

  /** Checks again and goes on at the first misspelling after `after` (or from the top). */
  const recheck = useCallback(
    async (after: Range | null, inclusive: boolean) => {
      const found = await check();
      if (!found) return setList("failed");
      const kept = found.filter((r) => !ignored.current.has(r.toString().toLowerCase()));
      setList(kept);
      setIndex(after ? countUpTo(kept, after, inclusive) : 0);
    },
    [check],
  );

  useEffect(() => {
    ignored.current.clear();
    setList(null);
    void recheck(null, false);
  }, [lang, recheck]);

  const current = Array.isArray(list) ? list[index] : undefined;
  const word = current?.toString() ?? "";
  useEffect(() => {
    if (!current) return;
    show(editor, current);
    let live = true;
    setSuggestions(null);
    setChosen(0);
    void suggestionsFor(current.toString()).then((s) => live && setSuggestions(s));
    ref.current?.focus();
    return () => {
      live = false;
    };
  }, [current, editor, suggestionsFor]);

  const change = async () => {
    const s = suggestions?.[chosen];
    if (!current || s === undefined) return;
    const at = current.cloneRange();
    at.collapse(true);
    show(editor, current);
    if (!document.execCommand("insertText", false, s)) {
      current.deleteContents();
      current.insertNode(document.createTextNode(s));
    }
    await recheck(at, true);
  };
  const ignoreOnce = () => setIndex((i) => i + 1);
  const ignoreAll = async () => {
    if (!current) return;
    ignored.current.add(word.toLowerCase());
    await recheck(current, false);
  };
  const add = async () => {
    if (!current) return;
    setSaving(true);
    await addWord(word);
    setSaving(false);
    ignored.current.add(word.toLowerCase());
    await recheck(current, false);
  };

  const onKeyDown = (e: ReactKeyboardEvent) => {
    if (e.key === "Escape") return (e.preventDefault(), onClose());
    if (!current || !suggestions?.length) return;
    if (e.key === "Enter") return (e.preventDefault(), void change());
    if (e.key === "ArrowDown") return (e.preventDefault(), setChosen((c) => Math.min(suggestions.length - 1, c + 1)));
    if (e.key === "ArrowUp") return (e.preventDefault(), setChosen((c) => Math.max(0, c - 1)));
  };

  const page = scrollerOf(editor).getBoundingClientRect();
  const langButton = (value: SpellLang, label: string, title: string) => (
    <button
      type="button"
      className={`qm-spc-lang ${lang === value ? "is-on" : ""}`}
      title={title}
      aria-pressed={lang === value}
      onClick={() => onLang(value)}
    >
      {label}
    </button>
  );
  const body = (() => {
    if (list === null) return <div className="qm-spc-note">Loading dictionary…</div>;
    if (list === "failed") return <div className="qm-spc-note">The dictionary could not be loaded.</div>;
    if (!current)
      return (
        <div className="qm-spc-done">
          <div className="qm-spc-tick">✓</div>
          <div className="qm-spc-done-title">All done</div>
          <div className="qm-spc-note">No spelling issues found.</div>
          <button type="button" className="qm-spc-button is-primary" onClick={onClose}>
            Close
          </button>
        </div>
      );
    return (
      <>
        <div className="qm-spc-label">Misspelled word</div>
        <div className="qm-spc-word">
          <span>{word}</span>
          <span className="qm-spc-count">
            {index + 1} of {list.length}
          </span>
        </div>
        <div className="qm-spc-label">Suggestions</div>
        <div className="qm-spc-suggestions" role="listbox" aria-label="Suggestions">
          {suggestions === null ? <div className="qm-spc-note">Checking…</div> : null}
          {suggestions?.length === 0 ? <div className="qm-spc-note">No suggestions found.</div> : null}
          {suggestions?.map((s, i) => (
            <div
              key={s}
              role="option"
              aria-selected={i === chosen}
              className={`qm-spc-suggestion ${i === chosen ? "is-on" : ""}`}
              onClick={() => setChosen(i)}
            >
              {s}
            </div>
          ))}
        </div>
        <div className="qm-spc-buttons">
          <button type="button" className="qm-spc-button is-primary" disabled={!suggestions?.length} onClick={() => void change()}>
            Change
          </button>
          <button type="button" className="qm-spc-button" onClick={ignoreOnce}>
            Ignore once
          </button>
          <button type="button" className="qm-spc-button" onClick={() => void ignoreAll()}>
            Ignore all
          </button>
          <button type="button" className="qm-spc-button" disabled={saving} onClick={() => void add()}>
            {saving ? "Saving…" : "Add to dictionary"}
          </button>
        </div>
      </>
    );
  })();
  return createPortal(
    <div
      className="qm-spc"
      ref={ref}
      role="dialog"
      aria-label="Spell Check"
      tabIndex={-1}
      style={{ left: page.left + 12, top: page.top + 12 }}
      onKeyDown={onKeyDown}
      onMouseDown={(e) => e.target === e.currentTarget && e.preventDefault()}
    >
      <div className="qm-spc-head">
        <span className="qm-spc-title">Spell Check</span>
        <span className="qm-spc-langs">
          {langButton("en-GB", "GB", "British English")}
          {langButton("en-US", "US", "American English")}
        </span>
        <button type="button" className="qm-spc-close" title="Close (Esc)" aria-label="Close (Esc)" onClick={onClose}>
          ×
        </button>
      </div>
      {body}
    </div>,
    document.body,
  );
}
