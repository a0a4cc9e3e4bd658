// One row that sets what a route runs on: the way, its era when it has
// several, and a canal's locks in the narrowboat era.

import type { Surface } from "../../model";
import { chooseEra, chooseWay, eraOf, eraOptions, showsLocks, wayOptions, withLocks } from "../model";

export interface WayEditorProps {
  surface: Surface | null;
  mode: string | null;
  onSurface(next: Surface | null): void;
}

export function WayEditor({ surface, mode, onSurface }: WayEditorProps) {
  const eras = eraOptions(surface);
  return (
    <div className="qm-place-way">
      <select
        aria-label="Way"
        title="What the way runs on: it sets how fast each way of travel goes along it, where a speed is published"
        value={surface?.id ?? ""}
        onChange={(e) => onSurface(chooseWay(e.target.value))}
      >
        <option value="">Way…</option>
        {wayOptions(mode).map((w) => (
          <option key={w.id} value={w.id} disabled={w.disabled}>
            {w.text}
          </option>
        ))}
      </select>
      {surface && eras.length > 0 && (
        <select
          aria-label="Era"
          title="When: speeds changed with the age"
          value={eraOf(surface)}
          onChange={(e) => onSurface(chooseEra(surface, e.target.value))}
        >
          {eras.map((e) => (
            <option key={e.id} value={e.id}>
              {e.label}
            </option>
          ))}
        </select>
      )}
      {surface && showsLocks(surface) && (
        <span className="qm-place-locks">
          <input
            aria-label="Locks"
            inputMode="numeric"
            placeholder="0"
            value={surface.locks ? String(surface.locks) : ""}
            onChange={(e) => onSurface(withLocks(surface, e.target.value))}
          />
          locks
        </span>
      )}
    </div>
  );
}
