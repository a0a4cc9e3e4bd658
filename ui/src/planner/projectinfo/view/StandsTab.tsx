// "Where it stands": the project's figures, the first book against its
// target, the draft stages, a row per board, threads and the first writing.

import type { ReactNode } from "react";
import type { Board } from "../../model";
import type { ProjectFacts } from "../model";
import { NotYet, Row, Section } from "./infoParts";

const num = (n: number) => n.toLocaleString("en-US");
const count = (n: number, word: string) => `${num(n)} ${word}${n === 1 ? "" : "s"}`;

const STAGES = [
  ["notStarted", "Not started"],
  ["wip", "WIP"],
  ["drafting", "Drafting"],
  ["done", "Done"],
] as const;

/** Days as "12 March 2024". */
export function dayText(day: string): string {
  const d = new Date(`${day}T12:00:00`);
  return Number.isNaN(d.getTime()) ? day : d.toLocaleDateString("en-GB", { day: "numeric", month: "long", year: "numeric" });
}

/** The second tab. */
export function StandsTab({
  facts,
  boards,
  threads,
  schedule,
}: {
  facts: ProjectFacts;
  /** What the writer's Schedule says of the project, handed in by the page: the first book's likely finish and the last day worked on. */
  schedule?: { likelyDone: ReactNode; lastWorked: ReactNode };
  boards: readonly Board[];
  threads: { open: number; closed: number } | null;
}) {
  const stages = facts.stages;
  const total = stages.notStarted + stages.wip + stages.drafting + stages.done;
  const firstBook = facts.books[0];
  const firstBoard = boards.find((b) => b.id === firstBook?.id);
  const target = firstBook?.pages ? null : (firstBoard?.targetWordCount ?? null);
  return (
    <div className="qm-info-tab">
      <div className="qm-info-figures">
        <div>
          <strong>{num(facts.rows.length)}</strong>
          <span>
            {facts.rows.length === 1 ? "board" : "boards"}
            {facts.backstage > 0 ? ` · ${facts.backstage} backstage` : ""}
          </span>
        </div>
        <div>
          <strong>{num(facts.totals.chapters)}</strong>
          <span>chapters</span>
        </div>
        <div>
          <strong>{num(facts.totals.scenes)}</strong>
          <span>scenes</span>
        </div>
        <div>
          <strong>{num(facts.totals.words)}</strong>
          <span>words</span>
        </div>
      </div>
      {firstBook && typeof target === "number" && target > 0 ? (
        <Row label="Against the target">
          <span>
            {num(firstBook.words)} of {num(target)} words
          </span>
          {schedule?.likelyDone}
          <div className="qm-info-bar" aria-hidden="true">
            <span style={{ width: `${Math.min(100, (firstBook.words / target) * 100)}%` }} />
          </div>
        </Row>
      ) : null}
      <Section title="Draft stages">
        <div className="qm-info-stages" aria-hidden="true">
          {STAGES.map(([key]) => (stages[key] > 0 ? <span key={key} className={`is-${key}`} style={{ flexGrow: stages[key] }} /> : null))}
          {total === 0 ? <span className="is-empty" style={{ flexGrow: 1 }} /> : null}
        </div>
        <ul className="qm-info-legend">
          {STAGES.map(([key, label]) => (
            <li key={key}>
              <span className={`qm-info-dot is-${key}`} aria-hidden="true" />
              {label} <strong>{num(stages[key])}</strong>
            </li>
          ))}
        </ul>
      </Section>
      <Section title="Boards">
        <ul className="qm-info-boards">
          {facts.rows.map((r) => (
            <li key={r.id}>
              <span className="qm-info-board-name">{r.name.trim() || "Board"}</span>
              <span className="qm-info-muted">
                {r.backstage
                  ? `${r.style} · ${count(r.cards, "card")}`
                  : `${r.style} · ${count(r.chapters, "chapter")} · ${count(r.scenes, "scene")}`}
              </span>
              <span className="qm-info-board-words">{r.backstage ? "Backstage" : count(r.words, "word")}</span>
            </li>
          ))}
        </ul>
        <p className="qm-info-muted">A board’s format is changed in the Boards menu.</p>
      </Section>
      <Row label="Threads" hint="Open questions, plants and knowledge">
        {threads ? (
          <span>
            {num(threads.open)} open · {num(threads.closed)} closed
          </span>
        ) : (
          <NotYet what="Counting threads" />
        )}
      </Row>
      <Row label="Last worked on">{schedule ? schedule.lastWorked : <NotYet what="The Schedule" />}</Row>
      <Row label="First writing">
        <span>{facts.firstWriting ? dayText(facts.firstWriting) : "—"}</span>
      </Row>
    </div>
  );
}
