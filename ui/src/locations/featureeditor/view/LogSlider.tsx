// A size on a logarithmic slider with its number field beside it: the field
// takes any positive number (up to its own limit), the slider stays in range.

import { useEffect, useState } from "react";
import { SLIDER_STEPS, fieldText, logCount, logPosition, logValue } from "../model/sliders";

export interface LogSliderProps {
  label: string;
  unit: string;
  value: number;
  lo: number;
  hi: number;
  /** The most the field takes when typed (the slider's top when absent). */
  typedMax?: number;
  /** Shown value = stored value × factor. */
  factor?: number;
  space?: boolean;
  /** People and counts round to nice numbers. */
  count?: boolean;
  disabled?: boolean;
  hint?: string;
  onChange(value: number): void;
}

export function LogSlider(p: LogSliderProps) {
  const factor = p.factor ?? 1;
  const shown = (v: number) => fieldText(v, p.count === true);
  const [text, setText] = useState(shown(p.value * factor));
  useEffect(() => setText(fieldText(p.value * factor, p.count === true)), [p.value, factor, p.count]);
  const commit = () => {
    const n = Number(text.replace(/,/g, ""));
    if (Number.isFinite(n) && n > 0) p.onChange(Math.min(n / factor, p.typedMax ?? p.hi));
    else setText(shown(p.value * factor));
  };
  return (
    <div className={`wf-field${p.disabled ? " is-off" : ""}`}>
      <label>
        <span>{p.label}</span>
        <input
          type="range"
          min={0}
          max={SLIDER_STEPS}
          value={logPosition(p.value, p.lo, p.hi)}
          disabled={p.disabled}
          aria-label={p.label}
          onChange={(e) => {
            const pos = Number(e.target.value);
            p.onChange(p.count ? logCount(pos, p.lo, p.hi) : logValue(pos, p.lo, p.hi, p.space ?? false));
          }}
        />
      </label>
      <span className="wf-number">
        <input
          inputMode="decimal"
          aria-label={`${p.label} (${p.unit})`}
          value={text}
          disabled={p.disabled}
          onChange={(e) => setText(e.target.value)}
          onBlur={commit}
          onKeyDown={(e) => e.key === "Enter" && commit()}
        />
        {p.unit}
      </span>
      {p.hint && <p className="wf-hint">{p.hint}</p>}
    </div>
  );
}
