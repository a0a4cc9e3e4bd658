// The Probe window: a search field over the page, the scenes and character
// entries it finds, and the keys that move through them.

import { useEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import { createPortal } from "react-dom";
import { readableInk } from "../../../kit/palettes";
import {
  CHARACTER_KIND_COLORS,
  FIELD_TAGS,
  footerCounts,
  initialsOf,
  movedHighlight,
  rowAt,
  rowCount,
  searchProbe,
  type CharacterResult,
  type PreparedProbe,
  type SceneResult,
} from "../model";
import "./probe.css";

/** Props of `ProbePalette`. */
export interface ProbePaletteProps {
  prepared: PreparedProbe;
  onScene(result: SceneResult): void;
  onCharacter(result: CharacterResult): void;
  onClose(): void;
}

export const PROBE_PLACEHOLDER = "Probe by title, notes, characters, location, goals, motivations, story questions…";
// The field takes the focus once the window has been laid out.
const FOCUS_DELAY_MS = 50;
const MAX_TAGS = 3;
// Rows are drawn a page at a time, so a one-letter query over a long novel draws a page, not every scene.
const ROW_PAGE = 24;

function Tag({ label, color }: { label: string; color: string }) {
  return (
    <span className="qm-probe-tag" style={{ background: color, color: readableInk(color) }}>
      {label}
    </span>
  );
}

function SceneRow({ r, several, lit, onPick }: { r: SceneResult; several: boolean; lit: boolean; onPick(): void }) {
  return (
    <button type="button" role="option" aria-selected={lit} className={`qm-probe-row${lit ? " is-lit" : ""}`} onClick={onPick}>
      <span className="qm-probe-label">{r.label}</span>
      <span className="qm-probe-main">
        <span className="qm-probe-line">
          <span className="qm-probe-title">{r.title}</span>
          {several ? <span className="qm-probe-where">{r.boardName}</span> : null}
          {r.track !== null ? <span className="qm-probe-where">· {r.track}</span> : null}
        </span>
        {r.snippet !== null ? <span className="qm-probe-snippet">{r.snippet}</span> : null}
      </span>
      <span className="qm-probe-tags">
        {r.fields.slice(0, MAX_TAGS).map((f) => (
          <Tag key={f} {...FIELD_TAGS[f]} />
        ))}
      </span>
    </button>
  );
}

function CharacterRow({ r, lit, onPick }: { r: CharacterResult; lit: boolean; onPick(): void }) {
  return (
    <button type="button" role="option" aria-selected={lit} className={`qm-probe-row${lit ? " is-lit" : ""}`} onClick={onPick}>
      <span className="qm-probe-badge" aria-hidden="true">
        {initialsOf(r.character)}
      </span>
      <span className="qm-probe-main">
        <span className="qm-probe-title">{r.character}</span>
        <span className="qm-probe-snippet">{r.text}</span>
      </span>
      <span className="qm-probe-tags">
        <Tag label={r.kind} color={CHARACTER_KIND_COLORS[r.kind]} />
      </span>
    </button>
  );
}

/** The Probe window over the page; a click on the backdrop or Escape closes it. */
export function ProbePalette({ prepared, onScene, onCharacter, onClose }: ProbePaletteProps) {
  const [query, setQuery] = useState("");
  const [lit, setLit] = useState({ counts: "", at: 0 });
  const [drawn, setDrawn] = useState({ results: null as unknown, rows: ROW_PAGE });
  const field = useRef<HTMLInputElement>(null);
  const list = useRef<HTMLDivElement>(null);
  const results = useMemo(() => searchProbe(prepared, query), [prepared, query]);
  const several = prepared.boards.length > 1;
  const count = rowCount(results);

  // The highlight goes back to the first row whenever the counts change.
  const counts = `${results.scenes.length}:${results.characters.length}`;
  if (lit.counts !== counts) setLit({ counts, at: 0 });
  const at = lit.counts === counts ? lit.at : 0;
  // New results start at one page; the highlight and scrolling to the end draw more.
  if (drawn.results !== results) setDrawn({ results, rows: ROW_PAGE });
  const rows = drawn.results === results ? Math.max(drawn.rows, at + 1) : ROW_PAGE;
  const more = () => setDrawn((d) => (d.results === results ? { results, rows: d.rows + ROW_PAGE } : d));

  useEffect(() => {
    const t = setTimeout(() => field.current?.focus(), FOCUS_DELAY_MS);
    return () => clearTimeout(t);
  }, []);

  // Escape closes also before the field has the focus (just after a click on the toolbar's Probe).
  useEffect(() => {
    const onEscape = (e: globalThis.KeyboardEvent) => {
      if (e.key !== "Escape") return;
      e.preventDefault();
      onClose();
    };
    document.addEventListener("keydown", onEscape);
    return () => document.removeEventListener("keydown", onEscape);
  }, [onClose]);

  useEffect(() => {
    list.current?.querySelector(`[data-row="${at}"]`)?.scrollIntoView?.({ block: "nearest" });
  }, [at, counts]);

  const pick = (index: number) => {
    const row = rowAt(results, index);
    if (!row) return;
    onClose();
    if (row.kind === "scene") onScene(row.scene);
    else onCharacter(row.entry);
  };

  const onKey = (e: KeyboardEvent) => {
    if (e.key === "ArrowDown" || e.key === "ArrowUp") {
      e.preventDefault();
      setLit({ counts, at: movedHighlight(at, e.key === "ArrowDown" ? 1 : -1, count) });
    } else if (e.key === "Enter") {
      e.preventDefault();
      pick(at);
    }
  };

  const trimmed = query.trim();
  const both = results.scenes.length > 0 && results.characters.length > 0;
  const sceneRows = results.scenes.slice(0, rows).map((r, i) => (
    <div key={`${r.boardId}:${r.slot}`} data-row={i}>
      <SceneRow r={r} several={several} lit={i === at} onPick={() => pick(i)} />
    </div>
  ));
  const characterRows = results.characters.slice(0, Math.max(0, rows - results.scenes.length)).map((r, j) => {
    const i = results.scenes.length + j;
    return (
      <div key={`c${j}`} data-row={i}>
        <CharacterRow r={r} lit={i === at} onPick={() => pick(i)} />
      </div>
    );
  });

  return createPortal(
    <div className="qm-probe-backdrop" onMouseDown={(e) => e.target === e.currentTarget && onClose()} onKeyDown={onKey}>
      <div className="qm-probe" role="dialog" aria-label="Probe">
        <div className="qm-probe-search">
          <svg className="qm-probe-glass" viewBox="0 0 24 24" width="18" height="18" aria-hidden="true">
            <circle cx="11" cy="11" r="7" fill="none" stroke="currentColor" strokeWidth="2" />
            <path d="M20 20l-3.5-3.5" stroke="currentColor" strokeWidth="2" strokeLinecap="round" />
          </svg>
          <input
            ref={field}
            className="qm-probe-field"
            type="text"
            value={query}
            placeholder={PROBE_PLACEHOLDER}
            aria-label="Probe"
            spellCheck={false}
            onChange={(e) => setQuery(e.target.value)}
          />
          {query !== "" ? (
            <button
              type="button"
              className="qm-probe-clear"
              aria-label="Clear"
              onClick={() => {
                setQuery("");
                field.current?.focus();
              }}
            >
              ✕
            </button>
          ) : null}
        </div>
        <div
          className="qm-probe-results"
          ref={list}
          role="listbox"
          aria-label="Results"
          onScroll={(e) => {
            const el = e.currentTarget;
            if (rows < count && el.scrollTop + el.clientHeight >= el.scrollHeight - 200) more();
          }}
        >
          {trimmed === "" ? (
            <div className="qm-probe-empty">
              <p className="qm-probe-empty-title">Type to search across all your scenes</p>
              <p>Searches title, characters, location, notes, motivations, facts, backstory, and more</p>
            </div>
          ) : count === 0 ? (
            <div className="qm-probe-empty">
              <p className="qm-probe-empty-title">No results for &quot;{trimmed}&quot;</p>
            </div>
          ) : (
            <>
              {both ? <h3 className="qm-probe-heading">Scenes</h3> : null}
              {sceneRows}
              {both && rows > results.scenes.length ? <h3 className="qm-probe-heading">Characters</h3> : null}
              {characterRows}
            </>
          )}
        </div>
        {count > 0 ? (
          <div className="qm-probe-footer">
            <span>{footerCounts(results)}</span>
            <span>↑↓ navigate · Enter to open</span>
          </div>
        ) : null}
      </div>
    </div>,
    document.body,
  );
}
