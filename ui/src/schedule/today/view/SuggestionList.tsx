// What the board suggests doing, each placed on a day with one choice.

import { useState } from "react";
import { addDays, shortDate, type Suggestion } from "../../model";
import { addJob } from "../../store";
import { titleTag } from "./JobRow";

export interface SuggestionListProps {
  suggestions: readonly Suggestion[];
  projectId: string;
  today: string;
}

function plan(s: Suggestion, projectId: string, date: string): void {
  addJob({
    projectId,
    kind: s.kind,
    title: s.title,
    date,
    minutes: s.minutes,
    cardUid: s.cardUid,
    startStage: s.startStage,
    source: s.key,
  });
}

export function SuggestionList({ suggestions, projectId, today }: SuggestionListProps) {
  const [picking, setPicking] = useState<string | null>(null);
  return (
    <ul className="qm-today-list qm-today-suggestions">
      {suggestions.map((s) => {
        const { tag, text } = titleTag(s.title);
        return (
          <li key={s.key} className="qm-today-suggestion">
            <div className="qm-today-job-title">
              {tag ? <span className="qm-today-tag qm-today-tag-plain">{tag}</span> : null}
              <span>{text}</span>
            </div>
            <div className="qm-today-meta">
              {s.reason}
              {s.date && s.date > today ? ` · best from ${shortDate(s.date)}` : ""}
            </div>
            <div className="qm-today-row">
              <button type="button" className="qm-today-link" onClick={() => plan(s, projectId, today)}>
                Today
              </button>
              <button type="button" className="qm-today-link" onClick={() => plan(s, projectId, addDays(today, 1))}>
                Tomorrow
              </button>
              {picking === s.key ? (
                <input
                  type="date"
                  aria-label="Pick a day"
                  min={today}
                  onChange={(e) => {
                    if (e.target.value >= today) {
                      plan(s, projectId, e.target.value);
                      setPicking(null);
                    }
                  }}
                />
              ) : (
                <button type="button" className="qm-today-link" onClick={() => setPicking(s.key)}>
                  Pick a day…
                </button>
              )}
            </div>
          </li>
        );
      })}
    </ul>
  );
}
