// The guide's sidebar: the groups and their guides, or, while a query is
// typed, the guides and steps that match it.

import { hashOf, stepsHeading, type GuideGroup, type GuideSearchResult } from "../model";

/** Props of `GuideSidebar`. */
export interface GuideSidebarProps {
  groups: readonly GuideGroup[];
  currentId: string;
  query: string;
  result: GuideSearchResult | null;
  onChoose(hash: string): void;
}

/** The sidebar. */
export function GuideSidebar({ groups, currentId, query, result, onChoose }: GuideSidebarProps) {
  return (
    <nav className="qm-guide-sidebar" aria-label="Guides">
      {result ? (
        <Results query={query} result={result} onChoose={onChoose} />
      ) : (
        <Contents groups={groups} currentId={currentId} onChoose={onChoose} />
      )}
    </nav>
  );
}

function Contents({ groups, currentId, onChoose }: Pick<GuideSidebarProps, "groups" | "currentId" | "onChoose">) {
  return (
    <>
      {groups.map((group) => (
        <section key={group.id} className="qm-guide-group">
          <h2 className="qm-guide-group-label">{group.label}</h2>
          <ul>
            {group.guides.map((g) => (
              <li key={g.id}>
                <button
                  type="button"
                  className={`qm-guide-link${g.id === currentId ? " is-current" : ""}`}
                  aria-current={g.id === currentId ? "page" : undefined}
                  onClick={() => onChoose(hashOf(g.id))}
                >
                  {g.title}
                </button>
              </li>
            ))}
          </ul>
        </section>
      ))}
    </>
  );
}

function Results({ query, result, onChoose }: { query: string; result: GuideSearchResult; onChoose(hash: string): void }) {
  if (result.guides.length === 0 && result.steps.length === 0)
    return <p className="qm-guide-none">Nothing in the guide matches “{query.trim()}”.</p>;
  return (
    <div className="qm-guide-results">
      {result.guides.length ? (
        <section className="qm-guide-group">
          <h2 className="qm-guide-group-label">Guides</h2>
          <ul>
            {result.guides.map((g) => (
              <li key={g.id}>
                <button type="button" className="qm-guide-link" onClick={() => onChoose(hashOf(g.id))}>
                  {g.title}
                </button>
              </li>
            ))}
          </ul>
        </section>
      ) : null}
      {result.steps.length ? (
        <section className="qm-guide-group">
          <h2 className="qm-guide-group-label">{stepsHeading(result)}</h2>
          <ul>
            {result.steps.map((hit) => (
              <li key={`${hit.guide.id}/${hit.step.id}`}>
                <button type="button" className="qm-guide-hit" onClick={() => onChoose(hashOf(hit.guide.id, hit.step.id))}>
                  <span className="qm-guide-hit-guide">{hit.guide.title}</span>
                  <span className="qm-guide-hit-step">Step {hit.number}</span>
                  <span className="qm-guide-hit-excerpt">
                    {hit.excerpt.map((p, i) => (p.marked ? <mark key={i}>{p.text}</mark> : <span key={i}>{p.text}</span>))}
                  </span>
                </button>
              </li>
            ))}
          </ul>
          {result.more > 0 ? <p className="qm-guide-more">{result.more} more: add a word to narrow it.</p> : null}
        </section>
      ) : null}
    </div>
  );
}
