// A sense's button with its count, tinted in the sense's colour while marked.

import { senseButtonTitle, senseColour, type SenseTally } from "../model";

export function SenseButton({ tally, marked, onClick }: { tally: SenseTally; marked: boolean; onClick(): void }) {
  return (
    <button
      type="button"
      className={`bw-sense${marked ? " is-on" : ""}`}
      style={marked ? { background: senseColour(tally.sense, true) } : undefined}
      aria-pressed={marked}
      title={senseButtonTitle(tally, marked)}
      onClick={onClick}
    >
      {tally.label}
      <span className="bw-sense-count">{tally.count}</span>
    </button>
  );
}
