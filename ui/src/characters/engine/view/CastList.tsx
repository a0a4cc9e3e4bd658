// The cast list: "Characters" with its filter and Hierarchy / A-Z switch, the
// rows by tier or alphabetically, and "+ Add Character".

import { useState } from "react";
import { castRows } from "../model";
import { CastRow } from "./CastRow";
import { Segmented } from "./Segmented";
import type { EngineData } from "./useEngineData";

export interface CastListProps {
  data: EngineData;
  onSelect(name: string): void;
  onAlert(text: string): void;
}

const ORDERS = [
  { id: "manual", label: "Hierarchy" },
  { id: "alpha", label: "A-Z" },
] as const;

function AddCharacter({ data }: { data: EngineData }) {
  const [editing, setEditing] = useState(false);
  const [text, setText] = useState("");
  const done = (keep: boolean) => {
    const clean = text.trim();
    if (keep && clean !== "" && !data.allChars.includes(clean)) data.edits.addCharacter(clean);
    setText("");
    setEditing(false);
  };
  if (!editing)
    return (
      <button type="button" className="qm-engine-add" onClick={() => setEditing(true)}>
        + Add Character
      </button>
    );
  return (
    <input
      className="qm-engine-input"
      autoFocus
      aria-label="Character name"
      placeholder="Character name…"
      value={text}
      onChange={(e) => setText(e.target.value)}
      onKeyDown={(e) => {
        if (e.key === "Enter") done(true);
        else if (e.key === "Escape") {
          e.stopPropagation();
          done(false);
        }
      }}
      onBlur={() => done(true)}
    />
  );
}

export function CastList({ data, onSelect, onAlert }: CastListProps) {
  const [dragging, setDragging] = useState<string | null>(null);
  const mode = data.records.charOrder.mode;
  const rows = castRows(mode, data.cast, data.zones);
  const setMode = (m: "manual" | "alpha") => data.edits.setOrder({ ...data.records.charOrder, mode: m });
  return (
    <section className="qm-engine-cast" aria-label="Characters">
      <div className="qm-engine-casthead">
        <h3>Characters</h3>
        {data.filter && data.filter.names.length > 0 ? (
          <button type="button" className="qm-engine-link" onClick={data.filter.clear}>
            Clear filter
          </button>
        ) : null}
        {/* The Hierarchy / A-Z switch is the planner's own; another window's cast keeps the planner's order. */}
        {data.page ? <Segmented label="Order" options={ORDERS} value={mode} onChoose={setMode} /> : null}
      </div>
      {data.cast.length === 0 ? (
        <p className="qm-engine-empty">Add characters to scene cards to get started, or use the button below.</p>
      ) : (
        <ul className="qm-engine-rows">
          {rows.map((r) =>
            r.kind === "heading" ? (
              <li key={`h:${r.label}`} className="qm-engine-tierhead">
                {r.label}
              </li>
            ) : (
              <CastRow
                key={r.name}
                data={data}
                name={r.name}
                tier={r.tier}
                drag={{ dragging, setDragging }}
                onSelect={onSelect}
                onAlert={onAlert}
              />
            ),
          )}
        </ul>
      )}
      <AddCharacter data={data} />
    </section>
  );
}
