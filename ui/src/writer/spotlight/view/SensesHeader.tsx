// The senses row of the Beat Writer's header: a button per sense with its
// count (a click marks that sense alone, a second click clears it), the
// step through one sense's marks, and the warning of no sensory detail.

import type { Sense } from "../model";
import { SenseButton } from "./SenseButton";
import type { SenseHeader } from "./useSenseHeader";
import "./senses.css";

export interface SensesHeaderProps {
  header: SenseHeader;
  marked: ReadonlySet<Sense>;
  onSense(sense: Sense): void;
}

export function SensesHeader({ header, marked, onSense }: SensesHeaderProps) {
  const { tallies, warn, step } = header;
  if (tallies.length === 0) return null;
  return (
    <div className="bw-senses" role="group" aria-label="Senses">
      <span className="bw-senses-label">Senses</span>
      {tallies.map((t) => (
        <SenseButton key={t.sense} tally={t} marked={marked.has(t.sense)} onClick={() => onSense(t.sense)} />
      ))}
      {step ? (
        <span className="bw-senses-step">
          <button type="button" aria-label="Previous mark" onClick={step.onPrev}>
            ‹
          </button>
          <span className="bw-senses-place">{step.label}</span>
          <button type="button" aria-label="Next mark" onClick={step.onNext}>
            ›
          </button>
        </span>
      ) : null}
      {warn ? <span className="bw-senses-warn">· No sensory detail detected</span> : null}
    </div>
  );
}
