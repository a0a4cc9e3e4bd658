// The index beside the Manuscript: chapters with their word counts, each
// beat with its chapter label, title and words; the current beat shows its
// synopsis, and with Days on each story day's first beat is headed by it.

import { Fragment } from "react";
import type { ManuscriptBeat, ManuscriptChapter } from "../model/manuscriptBeats";
import { shortChapterLabel } from "../model/manuscriptLayout";

/** What the index is given. */
export interface BeatIndexProps {
  chapters: ManuscriptChapter[];
  beats: ManuscriptBeat[];
  words: Readonly<Record<string, number>>;
  current: number;
  width: number;
  labelOf(beat: ManuscriptBeat): string | null;
  days: boolean;
  dayLabels: readonly (string | null)[];
  onBeat(beat: ManuscriptBeat): void;
}

/** The chapters and beats, each beat a button that goes to it. */
export function BeatIndex({ chapters, beats, words, current, width, labelOf, days, dayLabels, onBeat }: BeatIndexProps) {
  return (
    <nav className="qm-ms-index" style={{ width }} aria-label="Chapters and beats">
      {chapters.map((c) =>
        c.beats.length === 0 ? null : (
          <div key={c.name} className="qm-ms-index-chapter">
            <div className="qm-ms-index-head">
              <span>{c.name}</span>
              <span>{c.beats.reduce((n, b) => n + (words[b.id] ?? 0), 0)}</span>
            </div>
            {c.beats.map((b) => {
              const i = beats.indexOf(b);
              const label = labelOf(b);
              return (
                <Fragment key={b.id}>
                  <button
                    type="button"
                    className={`qm-ms-index-beat${i === current ? " is-current" : ""}`}
                    aria-current={i === current ? "true" : undefined}
                    onClick={() => onBeat(b)}
                  >
                    <span className="qm-ms-index-label">{shortChapterLabel(label)}</span>
                    <span className="qm-ms-index-title">{b.title}</span>
                    <span className="qm-ms-index-words">{words[b.id] ?? 0}</span>
                  </button>
                  {days && dayLabels[i] !== null && (i === 0 || dayLabels[i] !== dayLabels[i - 1]) && (
                    <span className="qm-ms-index-day">{dayLabels[i]}</span>
                  )}
                  {i === current && b.stackIdx === null && b.synopsis && <p className="qm-ms-index-synopsis">{b.synopsis}</p>}
                </Fragment>
              );
            })}
          </div>
        ),
      )}
    </nav>
  );
}
