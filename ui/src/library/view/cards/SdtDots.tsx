// Three short columns of dots, one per measure, filled from the bottom up to
// the measure's step; a measure without a step is left out.

import { SDT, type SdtSteps } from "../../sdt";
import "./cards.css";

const COLUMNS = [
  { key: "speed", measure: SDT.S },
  { key: "demand", measure: SDT.D },
  { key: "tension", measure: SDT.T },
] as const;

/** Props of `SdtDots`. */
export interface SdtDotsProps {
  steps: SdtSteps;
  /** Every column, also those at step 0 (the popover's button). */
  all?: boolean;
}

/** The dot columns of a card's Speed, Demand and Tension. */
export function SdtDots({ steps, all = false }: SdtDotsProps) {
  const columns = COLUMNS.filter((c) => all || steps[c.key] > 0);
  if (columns.length === 0) return null;
  return (
    <span className="qm-sdt-dots" data-testid="sdt-dots">
      {columns.map(({ key, measure }) => (
        <span key={key} className="qm-sdt-col" title={measure.name} data-measure={key} data-step={steps[key]}>
          {[3, 2, 1].map((i) => (
            <span
              key={i}
              className="qm-sdt-dot"
              style={i <= steps[key] ? { background: measure.color, borderColor: measure.color } : undefined}
            />
          ))}
        </span>
      ))}
    </span>
  );
}
