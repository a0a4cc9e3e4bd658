// The story questions or plants of this slot, filtered by type; choosing one
// ties the phrase to it, and the foot of the list makes a new one.

import { useState } from "react";
import type { PlotTarget, TagKind } from "../model";

export interface PlotItemListProps {
  title: string;
  items: readonly PlotTarget[];
  kinds: readonly TagKind[];
  /** "+ New Story Question…" or "New Plant…", offered where the planner can make one. */
  newLabel?: string;
  onChoose(item: PlotTarget): void;
  /** Opens the new item's form with the type filter (null for "All"). */
  onNew(type: string | null): void;
  onBack(): void;
}

export function PlotItemList(p: PlotItemListProps) {
  const [filter, setFilter] = useState<string | null>(null);
  const shown = filter === null ? p.items : p.items.filter((i) => i.subtype === filter);
  const filterKind = p.kinds.find((k) => k.type === filter);
  return (
    <div className="qm-tag-list">
      <h4>{p.title}</h4>
      <div className="qm-tag-filters" role="group" aria-label="Type">
        {[{ type: null, label: "All" } as const, ...p.kinds].map((k) => (
          <button key={k.type ?? "all"} type="button" aria-pressed={filter === k.type} onClick={() => setFilter(k.type)}>
            {k.label}
          </button>
        ))}
      </div>
      {shown.length === 0 ? (
        <p className="qm-tag-empty">{filterKind ? `No ${filterKind.label} items` : "None defined yet"}</p>
      ) : (
        <ul>
          {shown.map((item) => (
            <li key={item.id}>
              <button type="button" onClick={() => p.onChoose(item)}>
                <span className="qm-tag-dot" style={{ background: item.color }} />
                <span className="qm-tag-abbr">{item.subtype.slice(0, 2).toUpperCase()}</span>
                <span className="qm-tag-label">{item.label}</span>
              </button>
            </li>
          ))}
        </ul>
      )}
      <div className="qm-tag-buttons">
        <button type="button" onClick={p.onBack}>
          Back
        </button>
        {p.newLabel ? (
          <button type="button" className="is-primary" onClick={() => p.onNew(filter)}>
            {p.newLabel}
          </button>
        ) : null}
      </div>
    </div>
  );
}
