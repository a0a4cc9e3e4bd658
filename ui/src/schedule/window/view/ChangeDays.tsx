// Changing the chosen days from today on: days off, or different hours, as
// one range with an optional label.

import { useState } from "react";
import { useNumberEntry } from "../../../kit/useNumberEntry";
import type { PlanContext } from "../../model";
import { addBlock } from "../../store";
import { plannedOn } from "../model/dayCells";
import { changeButtonLabel, daysOf, DAY_MINUTES, fromToday, rangeOfChange, type ChangeMode, type Stretch } from "../model/selection";

export interface ChangeDaysProps {
  ctx: PlanContext;
  stretch: Stretch;
}

export function ChangeDays({ ctx, stretch }: ChangeDaysProps) {
  const [mode, setMode] = useState<ChangeMode>("off");
  const [minutes, setMinutes] = useState<number>(DAY_MINUTES.initial);
  const [label, setLabel] = useState("");
  const entry = useNumberEntry(minutes, DAY_MINUTES.min, DAY_MINUTES.max, setMinutes);
  const ahead = fromToday(stretch, ctx.today);
  if (!ahead) return null;
  const many = ahead.from !== ahead.to;
  const words = Math.round(daysOf(ahead).reduce((sum, d) => sum + plannedOn(ctx, d), 0));
  const effect =
    mode === "off"
      ? `${words.toLocaleString()} planned words move to the days around ${many ? "them" : "it"}.`
      : `The ${words.toLocaleString()} words planned here are worked out again for the new hours.`;
  const apply = () => {
    const range = rangeOfChange(stretch, ctx.today, mode, minutes);
    if (range) addBlock(range.from, range.to, label.slice(0, 80), range.hours);
    setLabel("");
  };
  return (
    <section className="qm-sched-pane-part" aria-label={many ? "Change these days" : "Change this day"}>
      <h4>{many ? "Change these days" : "Change this day"}</h4>
      <div className="qm-sched-seg" role="radiogroup" aria-label="Change">
        <button type="button" role="radio" aria-checked={mode === "off"} onClick={() => setMode("off")}>
          {many ? "Days off" : "Day off"}
        </button>
        <button type="button" role="radio" aria-checked={mode === "hours"} onClick={() => setMode("hours")}>
          Different hours
        </button>
      </div>
      {mode === "hours" ? (
        <label className="qm-sched-field">
          <span>Writing time each day</span>
          <span>
            <input type="number" min={DAY_MINUTES.min} max={DAY_MINUTES.max} step={15} aria-label="Writing time each day" {...entry} />{" "}
            minutes
          </span>
        </label>
      ) : null}
      <label className="qm-sched-field">
        <span>Label</span>
        <input
          type="text"
          maxLength={80}
          value={label}
          placeholder={mode === "off" ? "Holiday, Broken hand, Edits back" : "Retreat, Busy week"}
          onChange={(e) => setLabel(e.target.value)}
        />
        <span className="qm-sched-quiet">Optional. It shows on the calendar.</span>
      </label>
      <p className="qm-sched-quiet">{effect}</p>
      <button type="button" className="qm-button qm-button-primary" onClick={apply}>
        {changeButtonLabel(stretch, ctx.today, mode)}
      </button>
    </section>
  );
}
