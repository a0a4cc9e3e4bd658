// The Clinic ("/clinic"): story problems under their headings, each leading
// to its prescription ("/clinic?problem=<slug>"), the techniques that treat it.

import { useCallback, useEffect, useState } from "react";
import {
  LibraryHeader,
  LibraryLink,
  LibraryLoading,
  TechniqueTile,
  useLibraryAnswer,
  useLibraryFetch,
  type LibraryPageProps,
} from "../../library/view";
import { readList, readTechnique, type TechniqueRecord } from "../../library/model";
import { cardDescription, groupProblems, prescribedLine, readClinicList, replyError, type ClinicProblemSummary } from "../model";
import { useModalWalk } from "./useModalWalk";
import "./clinic.css";

/** The Clinic, its list or one prescription. */
export function ClinicPage({ pathname, search }: LibraryPageProps) {
  const slug = new URLSearchParams(search).get("problem");
  return (
    <div className="qm-lib-page qm-clinic-page">
      <LibraryHeader pathname={pathname} />
      <main className="qm-lib-main">{slug ? <Prescription key={slug} slug={slug} /> : <ProblemList />}</main>
    </div>
  );
}

type ListState = { status: "loading" } | { status: "ready"; problems: ClinicProblemSummary[] } | { status: "failed"; error: string };

function useClinicList(): [ListState, () => void] {
  const fetch = useLibraryFetch();
  const [state, setState] = useState<ListState>({ status: "loading" });
  const [attempt, setAttempt] = useState(0);
  useEffect(() => {
    let live = true;
    setState({ status: "loading" });
    (async () => {
      const res = await fetch("/api/clinic");
      const json: unknown = await res.json().catch(() => null);
      if (!res.ok) throw new Error(replyError(res.status, json));
      return readClinicList(json);
    })()
      .then((problems) => live && setState({ status: "ready", problems }))
      .catch((err: unknown) => live && setState({ status: "failed", error: err instanceof Error ? err.message : String(err) }));
    return () => {
      live = false;
    };
  }, [fetch, attempt]);
  return [state, useCallback(() => setAttempt((n) => n + 1), [])];
}

function ProblemList() {
  const [state, retry] = useClinicList();
  return (
    <>
      <div className="qm-clinic-intro">
        <h2>The Clinic</h2>
        <p className="qm-muted">Diagnose and resolve narrative issues.</p>
      </div>
      {state.status === "loading" ? <LibraryLoading text="Loading clinic…" /> : null}
      {state.status === "failed" ? (
        <div className="qm-lib-failure" role="alert">
          <h2>Unable to load the clinic. Please try refreshing the page.</h2>
          <p className="qm-muted">{state.error}</p>
          <button type="button" className="qm-button qm-button-primary" onClick={retry}>
            Try again
          </button>
        </div>
      ) : null}
      {state.status === "ready"
        ? groupProblems(state.problems).map((g) => (
            <section key={g.name} className="qm-clinic-group" aria-label={g.name}>
              <h3>{g.name}</h3>
              <div className="qm-clinic-grid">
                {g.problems.map((p) => (
                  <LibraryLink key={p.slug} to={`/clinic?problem=${encodeURIComponent(p.slug)}`} className="qm-clinic-card">
                    <span className="qm-clinic-card-title">{p.title}</span>
                    <span className="qm-clinic-card-text">{cardDescription(p.description)}</span>
                    <span className="qm-clinic-card-foot">
                      {p.techniqueCount} Techniques <span aria-hidden="true">→</span>
                    </span>
                  </LibraryLink>
                ))}
              </div>
            </section>
          ))
        : null}
    </>
  );
}

interface PrescriptionAnswer {
  title: string;
  description: string;
  techniques: TechniqueRecord[];
}

function readPrescription(json: unknown): PrescriptionAnswer | null {
  const data = json !== null && typeof json === "object" ? (json as { data?: { problem?: unknown; techniques?: unknown } }).data : null;
  const problem = data?.problem as { title?: unknown; description?: unknown } | undefined;
  if (!problem || !Array.isArray(data?.techniques)) return null;
  return {
    title: typeof problem.title === "string" ? problem.title : "",
    description: typeof problem.description === "string" ? problem.description : "",
    techniques: readList(data.techniques, readTechnique),
  };
}

function Prescription({ slug }: { slug: string }) {
  // A prescription that cannot be loaded stays on its loading line.
  const answer = useLibraryAnswer(`/api/clinic/${encodeURIComponent(slug)}`, readPrescription);
  const techniques = answer.status === "ready" ? answer.data.techniques : [];
  const walk = useModalWalk(techniques);
  return (
    <>
      <LibraryLink to="/clinic" className="qm-clinic-back">
        <span aria-hidden="true">←</span> Back to Clinic
      </LibraryLink>
      {answer.status !== "ready" ? (
        <LibraryLoading />
      ) : (
        <>
          <section className="qm-clinic-rx" aria-label="Prescription">
            <span className="qm-clinic-rx-label">Prescription</span>
            <h2>{answer.data.title}</h2>
            <p>{answer.data.description}</p>
          </section>
          <p className="qm-count-line">{prescribedLine(techniques.length)}</p>
          {techniques.length === 0 ? (
            <p className="qm-empty-note">No techniques prescribed yet.</p>
          ) : (
            <div className="qm-lib-tile-grid">
              {techniques.map((t, i) => (
                <TechniqueTile key={t.id} technique={t} showFavourite onOpen={() => walk.open(i)} />
              ))}
            </div>
          )}
        </>
      )}
      {walk.modal}
    </>
  );
}
