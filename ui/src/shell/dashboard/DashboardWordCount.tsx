// The Word Count panel as the Dashboard shows it: the board's written words
// against its target, and each card's words and target, each target editable.

import { useState } from "react";
import type { DashboardMessage, DashboardState } from "../../schedule";

export interface DashboardWordCountProps {
  state: DashboardState;
  /** Changes the mirror first, then sends the edit to the planner. */
  edit(change: (s: DashboardState) => DashboardState, message: DashboardMessage): void;
}

/** A target typed into a field: a whole number of words, none when blank or 0, undefined when unreadable. */
function typedTarget(text: string): number | null | undefined {
  const t = text.trim().replace(/[,\s]/g, "");
  if (t === "") return null;
  if (!/^\d{1,9}$/.test(t)) return undefined;
  const n = Number(t);
  return n > 0 ? n : null;
}

interface TargetFieldProps {
  label: string;
  value: number | null;
  onCommit(value: number | null): void;
}

function TargetField({ label, value, onCommit }: TargetFieldProps) {
  const [draft, setDraft] = useState<string | null>(null);
  const commit = () => {
    if (draft === null) return;
    const n = typedTarget(draft);
    setDraft(null);
    if (n !== undefined && n !== value) onCommit(n);
  };
  return (
    <input
      className="qm-dash-wc-target"
      inputMode="numeric"
      aria-label={label}
      placeholder="—"
      value={draft ?? (value === null ? "" : String(value))}
      onChange={(e) => setDraft(e.target.value)}
      onBlur={commit}
      onKeyDown={(e) => {
        if (e.key === "Enter") commit();
        if (e.key === "Escape") setDraft(null);
      }}
    />
  );
}

const sum = (list: readonly number[]) => list.reduce((a, b) => a + b, 0);

export function DashboardWordCount({ state, edit }: DashboardWordCountProps) {
  const written = sum(state.slotActualWordCounts) + sum(state.stackActualWordCounts.map(sum));
  const target = state.targetWordCount;
  const share = target ? Math.min(1, written / target) : 0;
  const words = (n: number) => n.toLocaleString();
  const title = (t: string, i: number) => t.trim() || `Card ${i + 1}`;
  return (
    <section className="qm-dash-wc" aria-label="Word Count">
      <header className="qm-dash-panel-head">
        <h2>Word Count</h2>
      </header>
      <div className="qm-dash-wc-summary">
        <p className="qm-dash-wc-total">
          {words(written)}
          {target ? ` of ${words(target)}` : ""} words
        </p>
        {target ? (
          <div className="qm-dash-wc-bar" role="progressbar" aria-valuenow={Math.round(share * 100)} aria-valuemin={0} aria-valuemax={100}>
            <span style={{ width: `${share * 100}%` }} />
          </div>
        ) : null}
        <label className="qm-dash-wc-row">
          Target for the board
          <TargetField
            label="Target for the board"
            value={target}
            onCommit={(n) => edit((s) => ({ ...s, targetWordCount: n }), { type: "wc-target", value: n })}
          />
        </label>
        {state.targetDeadline ? (
          <p className="qm-dash-wc-meta">
            Due {new Date(`${state.targetDeadline}T12:00:00`).toLocaleDateString(undefined, { dateStyle: "medium" })}
          </p>
        ) : null}
      </div>
      <ol className="qm-dash-wc-list">
        {state.slotTitles.map((t, i) =>
          state.nonNullMask[i] ? (
            <li key={i}>
              <div className="qm-dash-wc-row">
                <span className="qm-dash-wc-title">{title(t, i)}</span>
                <span className="qm-dash-wc-written">{words(state.slotActualWordCounts[i] ?? 0)}</span>
                <TargetField
                  label={`Target for ${title(t, i)}`}
                  value={state.slotWordCounts[i] ?? null}
                  onCommit={(n) =>
                    edit((s) => ({ ...s, slotWordCounts: s.slotWordCounts.map((v, k) => (k === i ? n : v)) }), {
                      type: "wc-slot",
                      index: i,
                      value: n,
                    })
                  }
                />
              </div>
              {(state.stackTitles[i] ?? []).map((st, j) => (
                <div key={j} className="qm-dash-wc-row qm-dash-wc-stacked">
                  <span className="qm-dash-wc-title">{st.trim() || `${title(t, i)}, stacked ${j + 1}`}</span>
                  <span className="qm-dash-wc-written">{words(state.stackActualWordCounts[i]?.[j] ?? 0)}</span>
                  <TargetField
                    label={`Target for ${st.trim() || `${title(t, i)}, stacked ${j + 1}`}`}
                    value={state.stackWordCounts[i]?.[j] ?? null}
                    onCommit={(n) =>
                      edit(
                        (s) => ({
                          ...s,
                          stackWordCounts: s.stackWordCounts.map((row, k) => (k === i ? row.map((v, m) => (m === j ? n : v)) : row)),
                        }),
                        { type: "wc-stack", slotIndex: i, stackIndex: j, value: n },
                      )
                    }
                  />
                </div>
              ))}
            </li>
          ) : null,
        )}
      </ol>
    </section>
  );
}
