// The dock's search results: the tool cards whose names match, techniques
// and psychology cards from the library's searches, each draggable.

import { useEffect, useRef, useState, type MouseEvent } from "react";
import type { LibraryJsonRequest } from "../../../cardvault";
import { psychSummaryOf, techniqueSummaryOf } from "../../view/cards/cardCache";
import type { TechniqueSummary } from "../../model";
import type { TileDrag } from "./DockTiles";
import { PREVIEW_DELAY_MS, SearchPreview } from "./SearchPreview";

/** How long after the last keystroke the library is asked. */
export const SEARCH_DELAY_MS = 250;

/** The request paths of one search; the text is encoded, so "&" or "#" in it stays text. */
export function searchPaths(text: string): { techniques: string; psych: string } {
  const q = encodeURIComponent(text.trim());
  return { techniques: `/api/techniques?search=${q}&limit=10`, psych: `/api/psych-cards/search?search=${q}&limit=6` };
}

interface Found {
  card: TechniqueSummary;
  /** The alias the text matched, when it matched no name. */
  alias: string | null;
}

function dataOf(answer: unknown): unknown[] {
  const data = (answer as { data?: unknown } | null)?.data;
  return Array.isArray(data) ? data : [];
}

function aliasMatch(raw: unknown, name: string, text: string): string | null {
  const needle = text.trim().toLowerCase();
  if (name.toLowerCase().includes(needle)) return null;
  const aliases = (raw as { aliases?: unknown }).aliases;
  if (!Array.isArray(aliases)) return null;
  const hit = aliases.find((a): a is string => typeof a === "string" && a.toLowerCase().includes(needle));
  return hit ?? null;
}

function found(list: unknown[], read: (raw: unknown) => TechniqueSummary | null, text: string): Found[] {
  const out: Found[] = [];
  for (const raw of list) {
    const card = read(raw);
    if (card) out.push({ card, alias: aliasMatch(raw, card.name, text) });
  }
  return out;
}

/** A story-structure or stack template the search offers by name. */
export interface DockTemplate {
  category: "structure" | "scene";
  name: string;
  beats: number;
  genres: readonly string[];
}

/** The first five templates whose names hold the text. */
export function matchingTemplates(list: readonly DockTemplate[], text: string): DockTemplate[] {
  const needle = text.trim().toLowerCase();
  return needle === "" ? [] : list.filter((t) => t.name.toLowerCase().includes(needle)).slice(0, 5);
}

/** Props of `DockSearch`. */
export interface DockSearchProps {
  text: string;
  /** The templates offered, and what a click on one opens. */
  templates?: { list: readonly DockTemplate[]; open(template: DockTemplate): void };
  request: LibraryJsonRequest;
  tools: readonly { card: TechniqueSummary; glyph: string }[];
  isFavourite(card: TechniqueSummary): boolean;
  toggleFavourite(card: TechniqueSummary): void;
  addToTrack(card: TechniqueSummary): void;
  dragOf(card: TechniqueSummary, source: "fav" | "search"): TileDrag;
}

type Results = { status: "searching" } | { status: "done"; techniques: Found[]; psych: Found[] };

/** The grouped results under the search field. */
export function DockSearch(props: DockSearchProps) {
  const { text, request } = props;
  const [results, setResults] = useState<Results>({ status: "searching" });
  useEffect(() => {
    let live = true;
    setResults({ status: "searching" });
    const t = setTimeout(() => {
      const paths = searchPaths(text);
      const ask = (path: string) => request(path).catch(() => null);
      void Promise.all([ask(paths.techniques), ask(paths.psych)]).then(([tech, psych]) => {
        if (!live) return;
        setResults({
          status: "done",
          techniques: found(dataOf(tech), techniqueSummaryOf, text),
          psych: found(dataOf(psych), psychSummaryOf, text),
        });
      });
    }, SEARCH_DELAY_MS);
    return () => {
      live = false;
      clearTimeout(t);
    };
  }, [text, request]);

  // The row the mouse rests on, and where it is, once it has rested long enough.
  const [resting, setResting] = useState<{ card: TechniqueSummary; rect: DOMRect } | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => void (timer.current && clearTimeout(timer.current)), []);
  const hover = (card: TechniqueSummary) => ({
    onMouseEnter(e: MouseEvent<HTMLElement>) {
      const rect = e.currentTarget.getBoundingClientRect();
      if (timer.current) clearTimeout(timer.current);
      timer.current = setTimeout(() => setResting({ card, rect }), PREVIEW_DELAY_MS);
    },
    onMouseLeave() {
      if (timer.current) clearTimeout(timer.current);
      setResting(null);
    },
  });

  const needle = text.trim().toLowerCase();
  const tools = props.tools.filter((t) => t.card.name.toLowerCase().includes(needle));
  const templates = props.templates ? matchingTemplates(props.templates.list, text) : [];
  const done = results.status === "done" ? results : null;
  const none = done !== null && tools.length === 0 && templates.length === 0 && done.techniques.length === 0 && done.psych.length === 0;
  return (
    <div className="qm-dock-results" role="listbox">
      {tools.length > 0 ? (
        <section>
          <div className="qm-dock-label">Tool Cards</div>
          {tools.map((t) => (
            <div key={t.card.id} className="qm-dock-result" onClick={() => props.addToTrack(t.card)} {...props.dragOf(t.card, "fav")}>
              <span className="qm-dock-badge">Tool</span>
              <span className="qm-dock-result-name">
                {t.glyph} {t.card.name}
              </span>
              <span className="qm-dock-result-meta">Structural · Tool Card</span>
            </div>
          ))}
        </section>
      ) : null}
      {templates.length > 0 ? (
        <section>
          <div className="qm-dock-label">Templates</div>
          {templates.map((tpl) => (
            <div
              key={`${tpl.category}:${tpl.name}`}
              className="qm-dock-result qm-dock-result-click"
              onClick={() => props.templates?.open(tpl)}
            >
              <span className="qm-dock-badge">{tpl.category === "structure" ? "S" : "Sc"}</span>
              <span className="qm-dock-result-name">{tpl.name}</span>
              <span className="qm-dock-result-meta">
                {tpl.category === "structure" || tpl.genres.length === 0 ? `${tpl.beats} beats` : `${tpl.genres[0]} · ${tpl.beats} beats`}
              </span>
              <span className="qm-dock-result-actions">{tpl.category === "structure" ? "Story Structure" : "Stack Template"}</span>
            </div>
          ))}
        </section>
      ) : null}
      {results.status === "searching" ? <div className="qm-dock-searching">Searching…</div> : null}
      {done && done.techniques.length > 0 ? (
        <section>
          <div className="qm-dock-label">Techniques</div>
          {done.techniques.map(({ card, alias }) => (
            <div key={card.id} className="qm-dock-result" {...props.dragOf(card, "search")} {...hover(card)}>
              <span className="qm-dock-result-name">{card.name}</span>
              <span className="qm-dock-result-meta">{alias ? `aka ${alias}` : `${card.techniqueNumber} · ${card.categoryName}`}</span>
              <span className="qm-dock-result-actions">
                Add to:
                <button type="button" className="qm-dock-mini" onClick={() => props.toggleFavourite(card)}>
                  {props.isFavourite(card) ? "♥ Saved" : "♡ Favourites"}
                </button>
                <button type="button" className="qm-dock-mini" onClick={() => props.addToTrack(card)}>
                  + Track
                </button>
                <span className="qm-dock-result-meta">or drag</span>
              </span>
            </div>
          ))}
        </section>
      ) : null}
      {done && done.psych.length > 0 ? (
        <section>
          <div className="qm-dock-label">Psychology</div>
          {done.psych.map(({ card, alias }) => (
            <div
              key={card.id}
              className="qm-dock-result"
              onClick={() => props.toggleFavourite(card)}
              {...props.dragOf(card, "search")}
              {...hover(card)}
            >
              <span className="qm-dock-result-name">{card.name}</span>
              <span className="qm-dock-result-meta">{alias ? `aka ${alias}` : `${card.techniqueNumber} · ${card.categoryName}`}</span>
              <span className="qm-dock-result-actions">{props.isFavourite(card) ? "♥ saved" : "♡ save"}</span>
            </div>
          ))}
        </section>
      ) : null}
      {none ? <div className="qm-dock-searching">No results found.</div> : null}
      {resting ? <SearchPreview card={resting.card} rect={resting.rect} request={request} /> : null}
    </div>
  );
}
