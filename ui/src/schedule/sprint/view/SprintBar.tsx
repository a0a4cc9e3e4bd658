import "./sprint.css";
import { useEffect, useRef, useState } from "react";
import { useNumberEntry } from "../../../kit/useNumberEntry";
import { BREAK_RANGE, CHAIN_RANGE, lengthsText, presetLabel, SPRINT_MODES, statsItems, WORK_RANGE } from "../model";
import { PhaseClock } from "./DotClock";
import { Fireworks } from "./Fireworks";
import { useSprintState, type PageSprint } from "./usePageSprint";

export interface SprintBarProps {
  sprint: PageSprint;
  /** Where the bar stands: above the board, or over the foot of the Manuscript view. */
  place: "planner" | "manuscript";
  /** The large clock over the waveform shows the time, so the bar leaves its own out. */
  bigClock?: boolean;
}

const GOAL_RANGE = { min: 0, max: 100000 };

/** The sprint timer's bar: lengths and goal while idle, the clock and its controls while a sprint runs, the check-in after. */
export function SprintBar({ sprint, place, bigClock = false }: SprintBarProps) {
  const { timer } = sprint;
  const s = useSprintState(timer);
  const idle = s.phase === "idle";
  const work = useNumberEntry(s.workMin, WORK_RANGE.min, WORK_RANGE.max, (n) => timer.setWorkMin(n));
  const rest = useNumberEntry(s.breakMin, BREAK_RANGE.min, BREAK_RANGE.max, (n) => timer.setBreakMin(n));
  const chain = useNumberEntry(s.chainTotal, CHAIN_RANGE.min, CHAIN_RANGE.max, (n) => timer.setChainTotal(n));
  const goal = useNumberEntry(s.goalWords ?? 0, GOAL_RANGE.min, GOAL_RANGE.max, (n) => timer.setGoalWords(n > 0 ? n : null));
  const checkinRef = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (s.phase === "checkin") checkinRef.current?.focus();
  }, [s.phase]);
  const stats = statsItems(s);
  // The cheer runs once each time a work phase reaches its goal.
  const [cheer, setCheer] = useState(false);
  useEffect(() => {
    if (s.goalReached) setCheer(true);
  }, [s.goalReached]);

  return (
    <section
      className={`qm-sprint is-${s.phase}${s.paused ? " is-paused" : ""}`}
      data-place={place}
      aria-label="Sprint Timer"
      data-tour="sprint-bar"
    >
      <div className="qm-sprint-row">
        <div className="qm-sprint-presets" role="group" aria-label="Sprint length">
          {SPRINT_MODES.map((m) => (
            <button
              key={m.id}
              type="button"
              className={m.id === s.mode ? "is-on" : undefined}
              aria-pressed={m.id === s.mode}
              disabled={!idle}
              onClick={() => timer.setMode(m.id)}
            >
              {presetLabel(m.id)}
            </button>
          ))}
        </div>
        {s.mode === "custom" && idle ? (
          <span className="qm-sprint-lengths">
            <input type="number" aria-label="Work minutes" min={WORK_RANGE.min} max={WORK_RANGE.max} {...work} /> work /
            <input type="number" aria-label="Break minutes" min={BREAK_RANGE.min} max={BREAK_RANGE.max} {...rest} /> break
          </span>
        ) : (
          <span className="qm-sprint-lengths">{lengthsText(s)}</span>
        )}

        <label className="qm-sprint-goal">
          Goal
          <input
            type="number"
            placeholder="words"
            min={0}
            disabled={!idle}
            {...goal}
            value={s.goalWords === null && idle ? "" : goal.value}
          />
        </label>
        <label className="qm-sprint-chain">
          ×
          <input type="number" aria-label="Sprints in a row" min={CHAIN_RANGE.min} max={CHAIN_RANGE.max} disabled={!idle} {...chain} />
          {s.chainTotal === 1 ? "sprint" : "sprints"}
        </label>
        <button
          type="button"
          className={`qm-sprint-lock${s.locked ? " is-on" : ""}`}
          aria-pressed={s.locked}
          title={s.locked ? "Lock mode on: no stopping mid-sprint" : "Lock mode off"}
          disabled={!idle}
          onClick={() => timer.setLocked(!s.locked)}
        >
          {s.locked ? "🔒" : "🔓"}
        </button>

        {idle && (
          <span className="qm-sprint-actions">
            <button type="button" className="qm-sprint-start" onClick={sprint.start}>
              START
            </button>
            <button type="button" className="qm-sprint-close" aria-label="Close the Sprint Timer" title="Close" onClick={sprint.close}>
              ✕
            </button>
          </span>
        )}
      </div>

      {!idle && (
        <div className="qm-sprint-row qm-sprint-run">
          {!bigClock && <PhaseClock state={s} dot={4} grid={6} />}
          {s.phase === "work" && s.goalWords !== null && (
            <span className={`qm-sprint-progress${s.goalReached ? " is-met" : ""}`}>
              {s.sprintWords}/{s.goalWords}
            </span>
          )}
          {s.phase === "break" && !bigClock && (
            <span className="qm-sprint-quote">
              “{s.quote.text}” · {s.quote.author}
            </span>
          )}
          <span className="qm-sprint-actions">
            {(s.phase === "work" || s.phase === "break") && (
              <button type="button" onClick={() => timer.pauseResume()}>
                {s.paused ? "▶ Resume" : "⏸ Pause"}
              </button>
            )}
            {s.phase === "work" && !s.locked && (
              <button type="button" onClick={() => timer.abandon()}>
                Abandon
              </button>
            )}
            {s.phase === "break" && (
              <button type="button" onClick={() => timer.stop()}>
                End
              </button>
            )}
            {s.phase === "checkin" && <span className="qm-sprint-done">Sprint complete. Log your words ↓</span>}
          </span>
        </div>
      )}

      {s.phase === "checkin" && (
        <form
          className="qm-sprint-row qm-sprint-checkin"
          onSubmit={(e) => {
            e.preventDefault();
            timer.submitCheckin();
          }}
        >
          <label>
            How many words did you write?
            <input
              ref={checkinRef}
              type="text"
              inputMode="numeric"
              placeholder="e.g. 312"
              value={s.checkinText}
              onChange={(e) => timer.setCheckinText(e.target.value)}
            />
          </label>
          <button type="submit" className="qm-sprint-start">
            Save &amp; Break
          </button>
          <button type="button" onClick={() => timer.skipCheckin()}>
            Skip
          </button>
        </form>
      )}

      {cheer && <Fireworks onDone={() => setCheer(false)} />}

      {stats.length > 0 && (
        <div className="qm-sprint-row qm-sprint-stats">
          {stats.map((t) => (
            <span key={t}>{t}</span>
          ))}
        </div>
      )}
    </section>
  );
}
