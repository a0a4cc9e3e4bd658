// The scene's story time in the details header: its date (a calendar date
// or a story day) with its clock time, and its story day as the planner
// works it out, with the writer's own day, time of day and flashbacks.

import { useMemo, useState, useSyncExternalStore } from "react";
import type { StoryDayFeed, StoryDayFields } from "../../model";
import {
  TIMES_OF_DAY,
  atStoryDay,
  clockIn,
  dateButtonText,
  dayChoices,
  hasDate,
  hasMoreDays,
  onDate,
  opensOnStoryDays,
  pickerDate,
  stepStoryDay,
  storyDayIn,
  undatedOutOfRunLine,
  withClockTime,
  withDay,
  withOutOfRun,
  withTimeOfDay,
  yearsEarlier,
} from "../model";
import { MenuField } from "./MenuField";
import type { SceneDetails } from "./useSceneDetails";

const YEARS_BACK = [1, 5, 10, 25, 50, 100] as const;
const DAY_TITLE = "The story day this scene happens on, its time of day, and whether it is a flashback or a flash forward";
const FLASHBACK_TITLE = "A flashback sits outside the run of days. Its date should be earlier than the story around it.";
const FLASH_FORWARD_TITLE = "A flash forward sits outside the run of days. Its date should be later than the story before it.";
const TIME_TITLE = "The time it happens, for close events where minutes matter";

interface DayNow {
  entry: StoryDayFields | null;
  resolved: { day: number | null; text: string } | null;
  previous: number | null;
  highest: number;
}

/** The feed's reading, the same object while nothing it holds changes. */
function useStoryDay(feed: StoryDayFeed): DayNow {
  const key = useSyncExternalStore(
    (l) => feed.subscribe(l),
    () => JSON.stringify([feed.entry(), feed.resolved(), feed.previousDay(), feed.highestDay()]),
  );
  return useMemo(() => {
    const [entry, resolved, previous, highest] = JSON.parse(key) as [DayNow["entry"], DayNow["resolved"], number | null, number];
    return { entry, resolved, previous, highest };
  }, [key]);
}

export function StoryDayField({ d }: { d: SceneDetails }) {
  return d.storyDay ? <DayField feed={d.storyDay} date={d.storyDate} /> : null;
}

function DayField({ feed, date }: { feed: StoryDayFeed; date: string | null }) {
  const { entry, resolved, previous, highest } = useStoryDay(feed);
  const [all, setAll] = useState(false);
  const waiting = undatedOutOfRunLine(entry, date);
  return (
    <span className="sd-field-pair sd-day">
      <MenuField label="DAY" value={resolved?.text || "–"} title={DAY_TITLE} className="sd-day-menu">
        {(close) => (
          <>
            {dayChoices(previous, highest, all).map((c) => (
              <button
                key={c.label}
                type="button"
                role="menuitemradio"
                aria-checked={entry?.day === c.day && !entry.flashback && !entry.flashForward}
                className={`sd-row ${entry?.day === c.day ? "sd-row-on" : ""}`}
                onClick={() => (feed.set(withDay(entry, c.day)), close())}
              >
                {c.label}
              </button>
            ))}
            {hasMoreDays(highest) ? (
              <button type="button" className="sd-row sd-more" onClick={() => setAll((a) => !a)}>
                {all ? "Fewer days" : "Another day…"}
              </button>
            ) : null}
            <div className="sd-menu-rule" role="separator" />
            <div className="sd-tods" role="group" aria-label="Time of day">
              {TIMES_OF_DAY.map((t) => (
                <button
                  key={t.id}
                  type="button"
                  className="sd-tod"
                  aria-pressed={entry?.tod === t.id}
                  onClick={() => feed.set(withTimeOfDay(entry, t.id))}
                >
                  {t.label}
                </button>
              ))}
            </div>
            <div className="sd-menu-rule" role="separator" />
            <button
              type="button"
              className="sd-row"
              aria-pressed={entry?.flashback === true}
              title={FLASHBACK_TITLE}
              onClick={() => (feed.set(withOutOfRun(entry, "flashback")), close())}
            >
              Flashback
            </button>
            <button
              type="button"
              className="sd-row"
              aria-pressed={entry?.flashForward === true}
              title={FLASH_FORWARD_TITLE}
              onClick={() => (feed.set(withOutOfRun(entry, "flashForward")), close())}
            >
              Flash forward
            </button>
          </>
        )}
      </MenuField>
      {entry ? (
        <button type="button" className="sd-chip-x" title="Back to automatic" aria-label="Back to automatic" onClick={() => feed.set(null)}>
          ×
        </button>
      ) : null}
      {waiting ? <span className="sd-day-waiting">{waiting}</span> : null}
    </span>
  );
}

export function StoryDateField({ d }: { d: SceneDetails }) {
  const change = d.changeStoryDate;
  if (!change) return null;
  return (
    <span className="sd-field-pair sd-date">
      <MenuField value={dateButtonText(d.storyDate)} title="The story date of this scene" className="sd-date-menu">
        {(close) => <DateChooser value={d.storyDate} boardUsesDays={d.storyDatesAreDays} onChange={change} onClose={close} />}
      </MenuField>
      <TimeField value={d.storyDate} onChange={change} />
    </span>
  );
}

function DateChooser({
  value,
  boardUsesDays,
  onChange,
  onClose,
}: {
  value: string | null;
  boardUsesDays: boolean;
  onChange(value: string | null): void;
  onClose(): void;
}) {
  const [days, setDays] = useState(() => opensOnStoryDays(value, boardUsesDays));
  const day = storyDayIn(value);
  return (
    <>
      <div className="sd-date-tabs" role="tablist">
        <button type="button" role="tab" aria-selected={!days} onClick={() => setDays(false)}>
          Date
        </button>
        <button type="button" role="tab" aria-selected={days} onClick={() => setDays(true)}>
          Story day
        </button>
      </div>
      {days ? (
        <div className="sd-date-day" role="tabpanel">
          <span className="sd-label">Day</span>
          <button
            type="button"
            className="sd-step"
            aria-label="One day earlier"
            disabled={day === null || day <= 1}
            onClick={() => onChange(stepStoryDay(value, -1))}
          >
            −
          </button>
          <input
            className="sd-day-number"
            type="number"
            min={1}
            aria-label="Story day"
            value={day !== null && day >= 1 ? day : ""}
            onChange={(e) => {
              const n = Number(e.target.value);
              if (e.target.value !== "" && Number.isFinite(n)) onChange(atStoryDay(value, n));
            }}
          />
          <button type="button" className="sd-step" aria-label="One day later" onClick={() => onChange(stepStoryDay(value, 1))}>
            +
          </button>
        </div>
      ) : (
        <div className="sd-date-calendar" role="tabpanel">
          <label className="sd-date-pick">
            Choose a date…
            <input
              type="date"
              value={pickerDate(value)}
              onChange={(e) => e.target.value !== "" && onChange(onDate(value, e.target.value))}
            />
          </label>
          {YEARS_BACK.map((n) => (
            <button key={n} type="button" className="sd-row" onClick={() => onChange(yearsEarlier(value, n, new Date()))}>
              {n === 1 ? "1 year earlier" : `${n} years earlier`}
            </button>
          ))}
        </div>
      )}
      <div className="sd-menu-rule" role="separator" />
      <button type="button" className="sd-row" disabled={value === null} onClick={() => (onChange(null), onClose())}>
        Clear date
      </button>
    </>
  );
}

function TimeField({ value, onChange }: { value: string | null; onChange(value: string | null): void }) {
  const clock = clockIn(value);
  if (!hasDate(value)) return null;
  return (
    <MenuField value={clock ?? "Add time…"} title={TIME_TITLE} className="sd-time-menu">
      {(close) => (
        <>
          <input
            className="sd-time-input"
            type="time"
            aria-label="Time"
            autoFocus
            defaultValue={clock ?? ""}
            onChange={(e) => /^\d{2}:\d{2}$/.test(e.target.value) && onChange(withClockTime(value, e.target.value))}
            onKeyDown={(e) => e.key === "Enter" && close()}
          />
          <button
            type="button"
            className="sd-row"
            disabled={clock === null}
            onClick={() => (onChange(withClockTime(value, null)), close())}
          >
            Clear time
          </button>
        </>
      )}
    </MenuField>
  );
}
