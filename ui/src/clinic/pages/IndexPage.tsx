// The Index ("/archive"): every technique and psychology card, browsed by
// lens family and category or by psychology area and lens, searched, and
// narrowed by the techniques' powers or the cards' levels.

import { useEffect, useState } from "react";
import {
  askLibrary,
  LibraryHeader,
  LibraryLoading,
  PsychCardOverlay,
  PsychTile,
  SearchField,
  useLibraryAnswer,
  useLibraryFetch,
  type LibraryPageProps,
} from "../../library/view";
import { readList, readPsychCard, readTechnique, type PsychRecord, type TechniqueRecord } from "../../library/model";
import {
  changeQuery,
  emptyText,
  indexRequests,
  indexSummary,
  isTechniqueSelection,
  readIndexMeta,
  readPaged,
  START_QUERY,
  type IndexQuery,
} from "../model";
import { IndexSidebar, IndexSelect } from "./IndexSidebar";
import { PowerFiltersPanel, LevelPills } from "./IndexFilters";
import { TechniqueList } from "./TechniqueList";
import { ViewSwitch, type ListView } from "./ViewSwitch";
import { useModalWalk } from "./useModalWalk";
import "./clinic.css";

/** The Index; a `q` in the address fills the search. */
export function IndexPage({ pathname, search }: LibraryPageProps) {
  const q = new URLSearchParams(search).get("q") ?? "";
  return <IndexView key={q} pathname={pathname} initialSearch={q} />;
}

interface Results {
  techniques: TechniqueRecord[];
  psych: PsychRecord[];
  total: number;
  pages: number;
}

const NO_RESULTS: Results = { techniques: [], psych: [], total: 0, pages: 0 };

/** Every request of the query at once; a failed one leaves its list empty. */
function useIndexResults(query: IndexQuery): { results: Results; loading: boolean } {
  const fetch = useLibraryFetch();
  const [state, setState] = useState<{ results: Results; loading: boolean }>({ results: NO_RESULTS, loading: true });
  const paths = indexRequests(query);
  const key = paths.join("\n");
  useEffect(() => {
    let live = true;
    setState((s) => ({ results: s.results, loading: true }));
    const asked = key.split("\n").map((path) =>
      askLibrary(fetch, path)
        .then((json) => ({ path, ...readPaged(json) }))
        .catch(() => ({ path, items: [] as unknown[], total: 0, pages: 0 })),
    );
    void Promise.all(asked).then((answers) => {
      if (!live) return;
      const results: Results = { techniques: [], psych: [], total: 0, pages: 0 };
      for (const a of answers) {
        if (a.path.startsWith("/api/psych-cards/")) results.psych = readList(a.items, readPsychCard);
        else results.techniques = readList(a.items, readTechnique);
        results.total += a.total;
        results.pages = Math.max(results.pages, a.pages);
      }
      setState({ results, loading: false });
    });
    return () => {
      live = false;
    };
  }, [fetch, key]);
  return state;
}

function IndexView({ pathname, initialSearch }: { pathname: string; initialSearch: string }) {
  const meta = useLibraryAnswer("/api/archive/meta", readIndexMeta);
  const [query, setQuery] = useState<IndexQuery>({ ...START_QUERY, search: initialSearch });
  const [view, setView] = useState<ListView>("grid");
  const [openPsych, setOpenPsych] = useState<number | null>(null);
  const { results, loading } = useIndexResults(query);
  const walk = useModalWalk(results.techniques);
  const change = (c: Partial<IndexQuery>) => setQuery((q) => changeQuery(q, c));

  const searching = query.search.trim() !== "";
  const techniqueKind = isTechniqueSelection(query.selection);
  const shownView = techniqueKind ? view : "grid";
  const metaData = meta.status === "ready" ? meta.data : null;

  const techniqueList =
    results.techniques.length === 0 ? null : <TechniqueList techniques={results.techniques} view={shownView} onOpen={walk.open} />;
  const psychList =
    results.psych.length === 0 ? null : (
      <div className="qm-ptile-grid">
        {results.psych.map((c) => (
          <PsychTile key={c.id} card={c} onOpen={setOpenPsych} />
        ))}
      </div>
    );
  const empty = searching ? techniqueList === null && psychList === null : techniqueKind ? techniqueList === null : psychList === null;

  return (
    <div className="qm-lib-page qm-index-page">
      <LibraryHeader pathname={pathname} />
      {meta.status === "loading" ? (
        <main className="qm-lib-main">
          <LibraryLoading text="Loading index…" />
        </main>
      ) : (
        <div className="qm-index-body">
          <IndexSidebar meta={metaData} selection={query.selection} onSelect={(selection) => change({ selection })} />
          <main className="qm-lib-main qm-index-main">
            <div className="qm-clinic-intro">
              <h2>Index</h2>
              <p className="qm-muted">Explore the complete database of narrative physics.</p>
            </div>
            <IndexSelect meta={metaData} selection={query.selection} onSelect={(selection) => change({ selection })} />
            <div className="qm-index-tools">
              <SearchField
                value={query.search}
                onChange={(search) => change({ search })}
                placeholder="Search techniques and psychology cards…"
                className="qm-index-search"
              />
              <ViewSwitch value={shownView} onChange={setView} full={techniqueKind} />
            </div>
            {techniqueKind && !searching ? <PowerFiltersPanel filters={query.filters} onChange={(filters) => change({ filters })} /> : null}
            {!techniqueKind && !searching ? <LevelPills level={query.level} onChange={(level) => change({ level })} /> : null}
            {loading ? (
              <LibraryLoading />
            ) : (
              <>
                <p className="qm-count-line">
                  {indexSummary(query, {
                    techniquesShown: results.techniques.length,
                    psychShown: results.psych.length,
                    total: results.total,
                  })}
                </p>
                {empty ? <p className="qm-empty-note">{emptyText(query)}</p> : null}
                {searching ? (
                  <>
                    {techniqueList ? (
                      <section className="qm-index-section">
                        <h3>Techniques · {results.techniques.length}</h3>
                        {techniqueList}
                      </section>
                    ) : null}
                    {psychList ? (
                      <section className="qm-index-section">
                        <h3>Psychology · {results.psych.length}</h3>
                        {psychList}
                      </section>
                    ) : null}
                  </>
                ) : techniqueKind ? (
                  techniqueList
                ) : (
                  psychList
                )}
                {!searching && results.pages > 1 ? (
                  <nav className="qm-index-pages" aria-label="Pages">
                    <button type="button" className="qm-button" disabled={query.page <= 1} onClick={() => change({ page: query.page - 1 })}>
                      ← Previous
                    </button>
                    <span>
                      Page {query.page} of {results.pages}
                    </span>
                    <button
                      type="button"
                      className="qm-button"
                      disabled={query.page >= results.pages}
                      onClick={() => change({ page: query.page + 1 })}
                    >
                      Next →
                    </button>
                  </nav>
                ) : null}
              </>
            )}
          </main>
        </div>
      )}
      {walk.modal}
      {openPsych !== null ? <PsychCardOverlay id={openPsych} onClose={() => setOpenPsych(null)} /> : null}
    </div>
  );
}
