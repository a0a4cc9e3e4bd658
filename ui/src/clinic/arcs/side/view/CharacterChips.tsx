// Character chips in cast rank: six at most until "+ {n} more", the chosen ones always.

import { useState } from "react";
import { visibleChips } from "../model";

export interface CharacterChipsProps {
  cast: readonly string[];
  chosen: readonly string[];
  colorOf(name: string): string;
  onToggle(name: string): void;
  label: string;
}

export function CharacterChips({ cast, chosen, colorOf, onToggle, label }: CharacterChipsProps) {
  const [expanded, setExpanded] = useState(false);
  const { shown, more } = visibleChips(cast, chosen, expanded);
  return (
    <div className="qm-arcside-chips" role="group" aria-label={label}>
      {shown.map((name) => {
        const on = chosen.includes(name);
        return (
          <button
            key={name}
            type="button"
            className={`qm-arcside-chip${on ? " is-on" : ""}`}
            style={on ? { background: colorOf(name), borderColor: colorOf(name) } : { borderColor: colorOf(name) }}
            aria-pressed={on}
            onClick={() => onToggle(name)}
          >
            {name}
          </button>
        );
      })}
      {more > 0 ? (
        <button type="button" className="qm-arcside-more" onClick={() => setExpanded(true)}>
          + {more} more
        </button>
      ) : expanded ? (
        <button type="button" className="qm-arcside-more" onClick={() => setExpanded(false)}>
          Show fewer
        </button>
      ) : null}
    </div>
  );
}
