// The list of every location: rows with filter boxes, pins, names and
// badges, comma groups, and "+ Add Location".

import { useState } from "react";
import { filterBoxTitle, locationRows, locationUses, profileOf, type LocationRow } from "../model";
import type { LocationEngineProps } from "./engineProps";

export interface LocationListProps {
  engine: LocationEngineProps;
  selected: string | null;
  onSelect(name: string): void;
}

function AddLocation({ engine }: { engine: LocationEngineProps }) {
  const [text, setText] = useState<string | null>(null);
  if (text === null)
    return (
      <button type="button" className="qm-le-add" onClick={() => setText("")}>
        + Add Location
      </button>
    );
  const commit = () => {
    const name = text.trim();
    if (name !== "" && !engine.locations.includes(name)) engine.onAdd(name);
    setText(null);
  };
  return (
    <input
      className="qm-le-input"
      autoFocus
      aria-label="New location"
      placeholder="Location name…"
      value={text}
      onChange={(e) => setText(e.target.value)}
      onBlur={commit}
      onKeyDown={(e) => {
        if (e.key === "Enter") commit();
        else if (e.key === "Escape") {
          e.stopPropagation();
          setText(null);
        }
      }}
    />
  );
}

function Row({ engine, row, selected, onSelect }: { row: LocationRow } & LocationListProps) {
  const key = row.kind === "group" ? row.head : row.name;
  const filterBox = (
    <input
      type="checkbox"
      className="qm-le-filterbox"
      title={filterBoxTitle(row, engine.filter)}
      aria-label={filterBoxTitle(row, engine.filter)}
      checked={engine.filter === key}
      onChange={() => engine.onToggleFilter(key)}
    />
  );
  if (row.kind === "group")
    return (
      <li className="qm-le-row qm-le-grouphead">
        {filterBox}
        <span className="qm-le-rowname">{row.head}</span>
      </li>
    );
  const profile = profileOf(engine.profiles, row.name);
  const scenes = locationUses(row.name, engine.board, engine.otherBoards).total;
  return (
    <li className={`qm-le-row${row.member ? " is-member" : ""}${selected === row.name ? " is-on" : ""}`}>
      {filterBox}
      <button type="button" className="qm-le-rowbody" onClick={() => onSelect(row.name)}>
        {engine.pinned(row.name) ? (
          <span className="qm-le-pin" title="On the map" aria-label="On the map">
            ⌖
          </span>
        ) : null}
        <span className="qm-le-rowname">{row.label}</span>
        {profile.photo ? (
          <span className="qm-le-badge" title="Has a main photo">
            ▣
          </span>
        ) : null}
        {profile.entries.length > 0 ? (
          <span className="qm-le-badge" title="Profile entries">
            {profile.entries.length}
          </span>
        ) : null}
        {scenes > 0 ? (
          <span className="qm-le-badge qm-le-scenes" title="Scenes">
            {scenes}
          </span>
        ) : null}
      </button>
    </li>
  );
}

export function LocationList(props: LocationListProps) {
  const { engine } = props;
  const rows = locationRows(engine.locations);
  return (
    <section className="qm-le-list" aria-label="Locations">
      <div className="qm-le-sectionhead">
        <h3>Locations</h3>
        {engine.filter !== null ? (
          <button type="button" className="qm-le-link" onClick={() => engine.onToggleFilter(null)}>
            Clear filter
          </button>
        ) : null}
      </div>
      {rows.length === 0 ? (
        <p className="qm-le-empty">Add a location to any scene card to get started, or use the button below.</p>
      ) : (
        <ul className="qm-le-rows">
          {rows.map((row) => (
            <Row key={row.kind === "group" ? `group:${row.head}` : row.name} row={row} {...props} />
          ))}
        </ul>
      )}
      <AddLocation engine={engine} />
    </section>
  );
}
