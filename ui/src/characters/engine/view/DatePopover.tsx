// The date and age of an entry: "Calendar" with a date input and the quick
// choices, "Age" from the bio's current age, and "Clear".

import { useState } from "react";
import type { ProfileEntry } from "../..";
import { QUICK_DATES, ageGapText, ageOf, bioOf, calendarLabel, daysBefore, withEntryAge, withEntryDate, withoutEntryDate } from "../model";
import { EnginePopover } from "./EnginePopover";
import { Segmented } from "./Segmented";
import type { EngineData } from "./useEngineData";

export interface DatePopoverProps {
  data: EngineData;
  name: string;
  entry: ProfileEntry;
  onChange(entry: ProfileEntry): void;
  onClose(): void;
}

const DATE_TABS = [
  { id: "calendar", label: "Calendar" },
  { id: "age", label: "Age" },
] as const;

function AgeTab({ data, name, entry, onChange }: Omit<DatePopoverProps, "onClose">) {
  const bio = bioOf(data.records.charBios[name]);
  const current = ageOf(bio.age);
  const [text, setText] = useState(typeof entry.ageAtEvent === "number" ? String(entry.ageAtEvent) : "");
  if (current === null)
    return (
      <div className="qm-engine-agetab">
        <p>Set {name ? `${name}'s` : "this character's"} current age to use this feature.</p>
        <label className="qm-engine-field">
          <span className="qm-engine-fieldlabel">Current age</span>
          <input className="qm-engine-input" type="number" min={0} max={150} value={text} onChange={(e) => setText(e.target.value)} />
        </label>
        <button
          type="button"
          className="qm-button"
          disabled={ageOf(text) === null}
          onClick={() => {
            const age = ageOf(text);
            if (age !== null) data.edits.setBio(name, { ...bio, age: String(age) });
            setText("");
          }}
        >
          Save to Bio
        </button>
      </div>
    );
  const age = ageOf(text);
  const usable = age !== null && age <= current;
  return (
    <div className="qm-engine-agetab">
      <p>Current age: {current}</p>
      <label className="qm-engine-field">
        <span className="qm-engine-fieldlabel">Age when it happened:</span>
        <input
          className="qm-engine-input"
          type="number"
          min={0}
          max={current}
          placeholder={`0 – ${current}`}
          value={text}
          onChange={(e) => setText(e.target.value)}
        />
      </label>
      {usable ? <p className="qm-engine-muted">{ageGapText(current, age)}</p> : null}
      <button
        type="button"
        className="qm-button"
        disabled={!usable}
        onClick={() => usable && onChange(withEntryAge(entry, current, age, new Date()))}
      >
        Set
      </button>
    </div>
  );
}

export function DatePopover({ data, name, entry, onChange, onClose }: DatePopoverProps) {
  const [tab, setTab] = useState<"calendar" | "age">("calendar");
  const date = typeof entry.date === "string" ? entry.date : "";
  return (
    <EnginePopover label="Date or age" className="qm-engine-datepop" onClose={onClose}>
      <Segmented label="Date or age" options={DATE_TABS} value={tab} onChoose={(t) => setTab(t)} />
      {tab === "calendar" ? (
        <div className="qm-engine-calendar">
          <p className="qm-engine-chosen">{calendarLabel(date) ?? "Choose a date…"}</p>
          <input
            className="qm-engine-input"
            type="date"
            aria-label="Date"
            value={/^\d{4}-\d{2}-\d{2}$/.test(date) ? date : ""}
            onChange={(e) => onChange(withEntryDate(entry, e.target.value === "" ? null : e.target.value))}
          />
          <div className="qm-engine-quick">
            {QUICK_DATES.map((q) => (
              <button
                key={q.label}
                type="button"
                className="qm-engine-chip"
                onClick={() => onChange(withEntryDate(entry, daysBefore(new Date(), q.days)))}
              >
                {q.label}
              </button>
            ))}
          </div>
        </div>
      ) : (
        <AgeTab data={data} name={name} entry={entry} onChange={onChange} />
      )}
      <button
        type="button"
        className="qm-engine-link"
        onClick={() => {
          onChange(withoutEntryDate(entry));
          onClose();
        }}
      >
        Clear
      </button>
    </EnginePopover>
  );
}
