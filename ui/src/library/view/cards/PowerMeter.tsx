// A power of a card (1 to 5) as five segments with the first n filled.

import "./cards.css";

/** Props of `PowerMeter`. */
export interface PowerMeterProps {
  label: string;
  value: number;
}

/** One five-segment meter with its label. */
export function PowerMeter({ label, value }: PowerMeterProps) {
  const n = Math.max(0, Math.min(5, Math.round(value)));
  return (
    <span className="qm-power" aria-label={`${label}: ${n} of 5`}>
      <span className="qm-power-label">{label}</span>
      <span className="qm-power-segs">
        {[1, 2, 3, 4, 5].map((i) => (
          <span key={i} className={`qm-power-seg${i <= n ? " is-on" : ""}`} />
        ))}
      </span>
    </span>
  );
}
