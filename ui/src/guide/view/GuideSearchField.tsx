// The header's search field: ⌘F or Ctrl+F anywhere on the page focuses it,
// Escape clears it and leaves it, "×" clears it.

import { useEffect, useRef } from "react";

/** Props of `GuideSearchField`. */
export interface GuideSearchFieldProps {
  query: string;
  onQuery(query: string): void;
}

/** The search field. */
export function GuideSearchField({ query, onQuery }: GuideSearchFieldProps) {
  const input = useRef<HTMLInputElement>(null);
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if ((e.metaKey || e.ctrlKey) && !e.altKey && e.key.toLowerCase() === "f") {
        e.preventDefault();
        input.current?.focus();
        input.current?.select();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);
  return (
    <div className="qm-guide-search" role="search">
      <input
        ref={input}
        className="qm-guide-search-input"
        type="search"
        placeholder="Search every guide and step"
        aria-label="Search every guide and step"
        value={query}
        onChange={(e) => onQuery(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Escape") {
            e.preventDefault();
            onQuery("");
            e.currentTarget.blur();
          }
        }}
      />
      {query ? (
        <button type="button" className="qm-guide-search-clear" aria-label="Clear the search" onClick={() => onQuery("")}>
          ×
        </button>
      ) : null}
    </div>
  );
}
