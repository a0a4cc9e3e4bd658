// The Time Craft card's body: its sub-type chooser, dates and notes. The
// title field above it belongs to the card.

import { useEffect, useRef, useState } from "react";
import {
  TIMEFRAME,
  TIME_CRAFT_TYPES,
  chevronWay,
  chooseTimeCraftType,
  dateBlock,
  parseTimeCraft,
  shortDate,
  writeTimeCraft,
  type TimeCraftNote,
} from "../model/timeCraft";

interface Props {
  note: string;
  detailed: boolean;
  onNote(text: string): void;
}

function DateField({ value, onChange }: { value: string; onChange(iso: string): void }) {
  const input = useRef<HTMLInputElement>(null);
  const open = () => {
    const el = input.current;
    if (!el) return;
    try {
      el.showPicker();
    } catch {
      el.focus();
    }
  };
  return (
    <span className="qm-tc-date">
      <button type="button" className="qm-tc-date-text" onClick={open}>
        {value ? shortDate(value) || value : "Add date…"}
      </button>
      <input ref={input} type="date" className="qm-tc-date-input" value={value} tabIndex={-1} onChange={(e) => onChange(e.target.value)} />
      {value ? (
        <button type="button" className="qm-tc-clear" title="Clear date" aria-label="Clear date" onClick={() => onChange("")}>
          ✕
        </button>
      ) : null}
    </span>
  );
}

function DateBlockView({ caption, iso, onClick }: { caption?: string; iso: string; onClick(): void }) {
  const b = dateBlock(iso);
  if (!b) return null;
  return (
    <button type="button" className="qm-tc-block" onClick={onClick} title="Change date">
      {caption ? <span className="qm-tc-block-caption">{caption}</span> : null}
      <span className="qm-tc-weekday">{b.weekday}</span>
      <span className="qm-tc-day">{b.day}</span>
      <span className="qm-tc-year">{b.year}</span>
    </button>
  );
}

const CHEVRONS: Record<string, string> = { left: "‹‹‹", right: "›››", out: "‹‹ ››", in: "›› ‹‹" };

function Notes({ value, onCommit }: { value: string; onCommit(t: string): void }) {
  const [text, setText] = useState(value);
  useEffect(() => setText(value), [value]);
  return (
    <textarea
      className="qm-tc-notes"
      rows={2}
      placeholder="notes…"
      value={text}
      onChange={(e) => setText(e.target.value)}
      onBlur={() => text !== value && onCommit(text)}
    />
  );
}

export function TimeCraftBody({ note, detailed, onNote }: Props) {
  const n = parseTimeCraft(note);
  const [choosing, setChoosing] = useState(false);
  // A date reopened from its block shows its field until it is changed.
  const [reopened, setReopened] = useState<"from" | "to" | null>(null);
  const write = (next: TimeCraftNote) => onNote(writeTimeCraft(next));
  const setDate = (which: "from" | "to", iso: string) => {
    setReopened(null);
    write({ ...n, [which]: iso });
  };

  if (n.type === "" || choosing) {
    return (
      <div className="qm-tc qm-tc-choose">
        <div className="qm-special-caption">Select type</div>
        {TIME_CRAFT_TYPES.map((t) => (
          <button
            key={t}
            type="button"
            className={`qm-special-choice ${t === n.type ? "qm-on" : ""}`}
            onClick={() => {
              setChoosing(false);
              write(chooseTimeCraftType(n, t));
            }}
          >
            {t}
          </button>
        ))}
        {n.type !== "" ? (
          <button type="button" className="qm-text-button" onClick={() => setChoosing(false)}>
            cancel
          </button>
        ) : null}
      </div>
    );
  }

  const range = n.type === TIMEFRAME;
  const showField = (which: "from" | "to") => !detailed || n[which] === "" || reopened === which || dateBlock(n[which]) === null;
  const way = chevronWay(n.type);
  return (
    <div className="qm-tc">
      <div className="qm-tc-dates">
        {range ? (
          <>
            {showField("from") ? (
              <label className="qm-tc-field">
                <span>From</span>
                <DateField value={n.from} onChange={(v) => setDate("from", v)} />
              </label>
            ) : null}
            {showField("to") ? (
              <label className="qm-tc-field">
                <span>Until</span>
                <DateField value={n.to} onChange={(v) => setDate("to", v)} />
              </label>
            ) : null}
          </>
        ) : showField("from") ? (
          <label className="qm-tc-field">
            <span>Date / Time</span>
            <DateField value={n.from} onChange={(v) => setDate("from", v)} />
          </label>
        ) : null}
      </div>
      <div className="qm-tc-notes-row">
        <Notes value={n.notes} onCommit={(t) => write({ ...n, notes: t })} />
      </div>
      {detailed ? (
        <div className="qm-tc-blocks">
          {range ? (
            <>
              {n.from && !showField("from") ? <DateBlockView caption="FROM" iso={n.from} onClick={() => setReopened("from")} /> : null}
              {n.from && n.to && !showField("from") && !showField("to") ? <span className="qm-tc-arrow">→</span> : null}
              {n.to && !showField("to") ? <DateBlockView caption="TO" iso={n.to} onClick={() => setReopened("to")} /> : null}
            </>
          ) : n.from && !showField("from") ? (
            <DateBlockView iso={n.from} onClick={() => setReopened("from")} />
          ) : null}
        </div>
      ) : null}
      {way ? (
        <div className={`qm-tc-chevrons qm-tc-${way}`} aria-hidden="true">
          {CHEVRONS[way]}
        </div>
      ) : null}
      <div className="qm-special-type">
        <span>{n.type}</span>
        <button type="button" className="qm-text-button" onClick={() => setChoosing(true)}>
          change
        </button>
      </div>
    </div>
  );
}
