// "Scenes" / "Days": whether a tab's columns are the board's scenes or its
// story days. Offered only when the scenes carry at least two story days.

import type { CustodyMode } from "..";

const MODES = [
  ["scenes", "Scenes"],
  ["days", "Days"],
] as const;

export function ColumnsToggle({ mode, onMode }: { mode: CustodyMode; onMode(mode: CustodyMode): void }) {
  return (
    <div className="qm-objects-segmented" role="group" aria-label="Columns">
      {MODES.map(([id, label]) => (
        <button key={id} type="button" aria-pressed={mode === id} onClick={() => onMode(id)}>
          {label}
        </button>
      ))}
    </div>
  );
}
