// The Index's filters: the techniques' Power Filters (three minimums as five
// dots, Speed and Demand as words) and the psychology cards' level pills.

import { useState } from "react";
import { hasPowerFilter, INDEX_LEVELS, NO_FILTERS, toggleMinimum, toggleWord, type PowerFilters } from "../model";

const MINIMUMS = [
  { key: "minSuspense", label: "Suspense" },
  { key: "minEmpathy", label: "Empathy" },
  { key: "minLogic", label: "Logic" },
] as const;

const WORDS = [
  {
    key: "pacingDelta",
    label: "Speed",
    options: [
      { word: "Acceleration", label: "▲ Acceleration" },
      { word: "Static", label: "– Static" },
      { word: "Deceleration", label: "▼ Deceleration" },
    ],
  },
  {
    key: "cognitiveLoad",
    label: "Demand",
    options: [
      { word: "Low", label: "Low" },
      { word: "Medium", label: "Medium" },
      { word: "High", label: "High" },
    ],
  },
] as const;

/** The collapsible Power Filters; a dot on its header while any is set. */
export function PowerFiltersPanel({ filters, onChange }: { filters: PowerFilters; onChange(f: PowerFilters): void }) {
  const [open, setOpen] = useState(false);
  const set = hasPowerFilter(filters);
  return (
    <section className="qm-pfilter">
      <button type="button" className="qm-pfilter-head" aria-expanded={open} onClick={() => setOpen(!open)}>
        Power Filters
        {set ? <span className="qm-pfilter-dot" aria-label="filters set" /> : null}
        <span aria-hidden="true">{open ? "▲" : "▼"}</span>
      </button>
      {open ? (
        <div className="qm-pfilter-body">
          {MINIMUMS.map(({ key, label }) => (
            <div key={key} className="qm-pfilter-row" role="group" aria-label={label}>
              <span className="qm-pfilter-label">{label}</span>
              {[1, 2, 3, 4, 5].map((k) => (
                <button
                  key={k}
                  type="button"
                  className={`qm-pfilter-pip${(filters[key] ?? 0) >= k ? " is-on" : ""}`}
                  aria-label={`${label} at least ${k}`}
                  aria-pressed={filters[key] === k}
                  onClick={() => onChange({ ...filters, [key]: toggleMinimum(filters[key], k) })}
                />
              ))}
              {filters[key] !== null ? <span className="qm-pfilter-min">≥ {filters[key]}</span> : null}
            </div>
          ))}
          {WORDS.map(({ key, label, options }) => (
            <div key={key} className="qm-pfilter-row" role="group" aria-label={label}>
              <span className="qm-pfilter-label">{label}</span>
              <button
                type="button"
                className={`qm-goal${filters[key] === null ? " is-on" : ""}`}
                onClick={() => onChange({ ...filters, [key]: null })}
              >
                All
              </button>
              {options.map((o) => (
                <button
                  key={o.word}
                  type="button"
                  className={`qm-goal${filters[key] === o.word ? " is-on" : ""}`}
                  aria-pressed={filters[key] === o.word}
                  onClick={() => onChange({ ...filters, [key]: toggleWord(filters[key], o.word) })}
                >
                  {o.label}
                </button>
              ))}
            </div>
          ))}
          <button type="button" className="qm-button" disabled={!set} onClick={() => onChange(NO_FILTERS)}>
            Clear power filters
          </button>
        </div>
      ) : null}
    </section>
  );
}

/** The psychology level pills. */
export function LevelPills({ level, onChange }: { level: string; onChange(level: string): void }) {
  return (
    <div className="qm-goal-pills qm-index-levels" role="group" aria-label="Level">
      {INDEX_LEVELS.map((l) => (
        <button
          key={l.value}
          type="button"
          className={`qm-goal${level === l.value ? " is-on" : ""}`}
          aria-pressed={level === l.value}
          onClick={() => onChange(l.value)}
        >
          {l.label}
        </button>
      ))}
    </div>
  );
}
