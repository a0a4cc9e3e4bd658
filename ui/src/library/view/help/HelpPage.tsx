// The Help page ("/help"): the online service's help articles by section,
// each article's HTML sanitised before it is shown. Without a service the
// page says so at once and offers the How-to Guide instead.

import DOMPurify from "dompurify";
import { useCallback, useEffect, useState } from "react";
import { openGuideWindow } from "../../../bridge";
import type { LibraryFetch } from "../../../cardvault";
import { helpArticleHtmlOf, helpArticlePath, helpSectionsOf, type HelpArticle, type HelpSection } from "../../model";
import { LibraryHeader } from "../chrome/LibraryHeader";
import { LibraryLoading } from "../chrome/LibraryStates";
import { useLibraryFetch } from "../data/LibraryData";
import "./helpPage.css";

/** Props of `HelpPage`. */
export interface HelpPageProps {
  pathname: string;
  /** Sections known already; without them the page asks the service. */
  sections?: readonly HelpSection[];
  openGuide?: () => void;
}

/** Why a request gave no answer: the copy knows no service, or the service failed. */
class HelpFailure extends Error {
  constructor(
    message: string,
    readonly offline = false,
  ) {
    super(message);
  }
}

async function askHelp(fetch: LibraryFetch, path: string): Promise<unknown> {
  let response: Response;
  try {
    response = await fetch(path);
  } catch (err) {
    throw new HelpFailure(`The help service could not be reached${err instanceof Error && err.message ? ` (${err.message})` : ""}.`);
  }
  if (response.status === 503 && (await offlineReason(response))) throw new HelpFailure("offline", true);
  if (!response.ok) throw new HelpFailure(`The help service answered with status ${response.status}.`);
  try {
    return (await response.json()) as unknown;
  } catch {
    throw new HelpFailure("The help service sent an answer that could not be read.");
  }
}

/** True for the answer the application makes itself when it knows no online service. */
async function offlineReason(response: Response): Promise<boolean> {
  try {
    const body = (await response.clone().json()) as { reason?: unknown };
    return body.reason === "offline";
  } catch {
    return false;
  }
}

type SectionsState =
  { status: "loading" } | { status: "ready"; sections: readonly HelpSection[] } | { status: "failed"; failure: HelpFailure };
type ArticleState = { status: "loading" } | { status: "ready"; html: string } | { status: "failed"; failure: HelpFailure };

const unreadable = () => new HelpFailure("The help service sent an answer that could not be read.");

/** The help page. */
export function HelpPage({ pathname, sections: given, openGuide = () => void openGuideWindow() }: HelpPageProps) {
  const fetch = useLibraryFetch();
  const [sections, setSections] = useState<SectionsState>(given ? { status: "ready", sections: given } : { status: "loading" });
  const [attempt, setAttempt] = useState(0);
  const [current, setCurrent] = useState<HelpArticle | null>(given?.[0]?.articles[0] ?? null);
  const [article, setArticle] = useState<ArticleState>({ status: "loading" });
  const [articleAttempt, setArticleAttempt] = useState(0);

  useEffect(() => {
    if (given) return;
    let live = true;
    setSections({ status: "loading" });
    askHelp(fetch, "/api/help")
      .then((json) => {
        const read = helpSectionsOf(json);
        if (!live) return;
        if (!read) return setSections({ status: "failed", failure: unreadable() });
        setSections({ status: "ready", sections: read });
        setCurrent(read[0]?.articles[0] ?? null);
      })
      .catch((err: unknown) => {
        if (live) setSections({ status: "failed", failure: err instanceof HelpFailure ? err : unreadable() });
      });
    return () => {
      live = false;
    };
  }, [fetch, given, attempt]);

  useEffect(() => {
    if (!current) return;
    if (current.html !== undefined) return setArticle({ status: "ready", html: current.html });
    let live = true;
    setArticle({ status: "loading" });
    askHelp(fetch, helpArticlePath(current.id))
      .then((json) => {
        const html = helpArticleHtmlOf(json);
        if (live) setArticle(html === null ? { status: "failed", failure: unreadable() } : { status: "ready", html });
      })
      .catch((err: unknown) => {
        if (live) setArticle({ status: "failed", failure: err instanceof HelpFailure ? err : unreadable() });
      });
    return () => {
      live = false;
    };
  }, [fetch, current, articleAttempt]);

  const retrySections = useCallback(() => setAttempt((n) => n + 1), []);

  return (
    <div className="qm-lib-page qm-help-page">
      <LibraryHeader pathname={pathname} title="Help" hideNav />
      <main className="qm-lib-main qm-help-main">
        {sections.status === "loading" ? <LibraryLoading /> : null}
        {sections.status === "failed" ? <HelpUnavailable failure={sections.failure} onRetry={retrySections} openGuide={openGuide} /> : null}
        {sections.status === "ready" ? (
          <div className="qm-help-layout">
            <nav className="qm-help-sidebar" aria-label="Help articles">
              {sections.sections.map((s) => (
                <section key={s.id} className="qm-help-section">
                  <h2 className="qm-help-section-label">{s.label}</h2>
                  <ul>
                    {s.articles.map((a) => (
                      <li key={a.id}>
                        <button
                          type="button"
                          className={`qm-help-link${current?.id === a.id ? " is-current" : ""}`}
                          aria-current={current?.id === a.id ? "page" : undefined}
                          onClick={() => setCurrent(a)}
                        >
                          {a.label}
                        </button>
                      </li>
                    ))}
                  </ul>
                </section>
              ))}
            </nav>
            <article className="qm-help-article">
              {current ? <h1 className="qm-help-title">{current.label}</h1> : null}
              {current && article.status === "loading" ? <LibraryLoading /> : null}
              {current && article.status === "failed" ? (
                <HelpUnavailable failure={article.failure} onRetry={() => setArticleAttempt((n) => n + 1)} openGuide={openGuide} />
              ) : null}
              {current && article.status === "ready" ? (
                // Sanitised with the sanitiser's defaults: no script, no handlers, whatever the service sends.
                <div className="qm-help-body" dangerouslySetInnerHTML={{ __html: DOMPurify.sanitize(article.html) }} />
              ) : null}
            </article>
          </div>
        ) : null}
      </main>
    </div>
  );
}

function HelpUnavailable({ failure, onRetry, openGuide }: { failure: HelpFailure; onRetry(): void; openGuide(): void }) {
  if (failure.offline)
    return (
      <div className="qm-help-offline" role="status">
        <h2>Help articles come from the online service.</h2>
        <p>This copy of Quillmere is not connected to it. The How-to Guide is built in and walks through the planner step by step.</p>
        <button type="button" className="qm-button qm-button-primary" onClick={openGuide}>
          Open the How-to Guide
        </button>
      </div>
    );
  return (
    <div className="qm-lib-failure" role="alert">
      <h2>Unable to load help.</h2>
      <p>{failure.message}</p>
      <button type="button" className="qm-button qm-button-primary" onClick={onRetry}>
        Try again
      </button>
    </div>
  );
}
