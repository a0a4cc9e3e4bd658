// The small Speed, Demand and Tension summary of a full card: a button of
// dots that opens, on hover or click, what each step means.

import { useCallback, useRef, useState } from "react";
import { usePressOutside } from "../../../kit/usePressOutside";
import { SDT, SDT_MEANINGS, type SdtSteps } from "../../sdt";
import { SdtDots } from "./SdtDots";
import "./cards.css";

const ROWS = [
  { key: "speed", code: "S", measure: SDT.S },
  { key: "demand", code: "D", measure: SDT.D },
  { key: "tension", code: "T", measure: SDT.T },
] as const;

/** Props of `SdtPopover`. */
export interface SdtPopoverProps {
  steps: SdtSteps;
}

/** The SDT summary; nothing when all three steps are 0. */
export function SdtPopover({ steps }: SdtPopoverProps) {
  const [open, setOpen] = useState(false);
  const ref = useRef<HTMLSpanElement>(null);

  const close = useCallback(() => setOpen(false), []);
  usePressOutside(ref, open, close);

  if (steps.speed === 0 && steps.demand === 0 && steps.tension === 0) return null;
  return (
    <span className="qm-sdt-pop-host" ref={ref} onMouseEnter={() => setOpen(true)} onMouseLeave={() => setOpen(false)}>
      <button
        type="button"
        className="qm-sdt-pop-button"
        aria-label="View Speed, Demand and Tension"
        aria-expanded={open}
        onClick={(e) => {
          e.stopPropagation();
          setOpen((o) => !o);
        }}
      >
        <SdtDots steps={steps} all />
      </button>
      {open ? (
        <span className="qm-sdt-pop" role="dialog" aria-label="Speed, Demand and Tension">
          {ROWS.map(({ key, code, measure }) => {
            const step = steps[key];
            if (step === 0) return null;
            const meaning = SDT_MEANINGS[code][step];
            return (
              <span key={key} className="qm-sdt-pop-row">
                <SdtDots steps={{ speed: 0, demand: 0, tension: 0, [key]: step }} />
                <span className="qm-sdt-pop-text">
                  <strong style={{ color: measure.color }}>
                    {measure.name}: {meaning.label}
                  </strong>
                  <span>{meaning.sentence}</span>
                </span>
              </span>
            );
          })}
          <span className="qm-sdt-pop-foot">These guide technique placement in the Planner</span>
        </span>
      ) : null}
    </span>
  );
}
