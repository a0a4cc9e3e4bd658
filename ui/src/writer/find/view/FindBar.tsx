// The Beat Writer's Find & Replace: a bar over the page that marks every
// occurrence in the editor, steps through them, and replaces one or all.
// Closing it takes the marks out and leaves the prose as it was.

import { useEffect, useRef, useState, type KeyboardEvent, type RefObject } from "react";
import { clearFindMarks, markFindMatches, replaceAllMatches, replaceMatch, setCurrentMatch } from "../model";
import "./findBar.css";

export interface FindBarProps {
  editor: RefObject<HTMLElement | null>;
  /** The text to look for at once (a request that opens the Beat Writer on a found word). */
  initial?: string;
  /** The editor's text changed through a replacement. */
  onEdited(): void;
  onClose(): void;
}

export function FindBar({ editor, initial = "", onEdited, onClose }: FindBarProps) {
  const [query, setQuery] = useState(initial);
  const [replacement, setReplacement] = useState("");
  const [count, setCount] = useState(0);
  const [current, setCurrent] = useState(0);
  const field = useRef<HTMLInputElement>(null);

  const show = (index: number, total: number) => {
    const root = editor.current;
    if (!root || total === 0) return;
    const at = ((index % total) + total) % total;
    setCurrent(at);
    setCurrentMatch(root, at)?.scrollIntoView?.({ block: "nearest", behavior: "smooth" });
  };

  const search = (q: string, keep = 0) => {
    const root = editor.current;
    if (!root) return;
    const total = markFindMatches(root, q);
    setCount(total);
    show(Math.min(keep, Math.max(0, total - 1)), total);
    if (total === 0) setCurrent(0);
  };

  useEffect(() => {
    field.current?.focus();
    field.current?.select();
    if (initial) search(initial);
    const root = editor.current;
    return () => {
      if (root) clearFindMarks(root);
    };
    // The bar searches its opening text once; later searches follow the field.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const replaceOne = () => {
    const root = editor.current;
    if (!root || count === 0 || !replaceMatch(root, current, replacement)) return;
    onEdited();
    search(query, current);
  };

  const replaceAll = () => {
    const root = editor.current;
    if (!root || replaceAllMatches(root, query, replacement) === 0) return;
    onEdited();
    search(query);
  };

  const keys = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === "Escape") {
      e.preventDefault();
      e.stopPropagation();
      onClose();
    } else if (e.key === "Enter" && e.currentTarget === field.current) {
      e.preventDefault();
      show(current + (e.shiftKey ? -1 : 1), count);
    }
  };

  return (
    <div className="bw-find" role="search" aria-label="Find & Replace">
      <input
        ref={field}
        className="bw-find-field"
        placeholder="Find"
        aria-label="Find"
        value={query}
        onChange={(e) => {
          setQuery(e.target.value);
          search(e.target.value);
        }}
        onKeyDown={keys}
      />
      <span className="bw-find-count" aria-live="polite">
        {query.trim() === "" ? "" : count === 0 ? "No matches" : `${current + 1} of ${count}`}
      </span>
      <button type="button" className="bw-tool" title="Previous (⇧↵)" disabled={count === 0} onClick={() => show(current - 1, count)}>
        ↑
      </button>
      <button type="button" className="bw-tool" title="Next (↵)" disabled={count === 0} onClick={() => show(current + 1, count)}>
        ↓
      </button>
      <input
        className="bw-find-field"
        placeholder="Replace with"
        aria-label="Replace with"
        value={replacement}
        onChange={(e) => setReplacement(e.target.value)}
        onKeyDown={keys}
      />
      <button type="button" className="bw-tool" disabled={count === 0} onClick={replaceOne}>
        Replace
      </button>
      <button type="button" className="bw-tool" disabled={count === 0} onClick={replaceAll}>
        All
      </button>
      <button type="button" className="bw-tool bw-find-close" title="Close Find (Esc)" aria-label="Close Find (Esc)" onClick={onClose}>
        ×
      </button>
    </div>
  );
}
