// One profile entry: collapsed, its field, text, date and the number of
// linked scenes; expanded (one at a time), its text, field, linked scenes,
// date, a new orphan scene, removal and "Done".

import { useMemo, useRef, useState } from "react";
import {
  editedText,
  entryDateBadge,
  entryLinks,
  linkCount,
  withLink,
  withoutLink,
  withEntryDate,
  withoutEntryDate,
} from "../../../characters/engine/model";
import { boardPlaceNames, sceneChoices } from "../../../clinic/arcs/side/model";
import { boardLabels } from "../../../planner/chapters";
import { cardPlaces } from "../../../planner/model";
import { ENTRY_FIELDS, type EntryField, type LocationEntry } from "../../model";
import type { LocationEngineProps } from "./engineProps";

export interface PlaceEntryProps {
  engine: LocationEngineProps;
  entry: LocationEntry;
  expanded: boolean;
  onExpand(open: boolean): void;
  onChange(entry: LocationEntry): void;
  onRemove(): void;
  onOrphanScene(): void;
}

// The characters' entry helpers work on any record with the same scene-reference lists.
const asEntry = (e: Record<string, unknown>) => e as unknown as LocationEntry;
const fieldOf = (id: string) => ENTRY_FIELDS.find((f) => f.id === id) ?? ENTRY_FIELDS[0];

function Links({ engine, entry, onChange }: Pick<PlaceEntryProps, "engine" | "entry" | "onChange">) {
  const { board } = engine;
  const names = useMemo(() => boardPlaceNames(board, boardLabels(board)), [board]);
  const places = useMemo(() => cardPlaces(board), [board]);
  const links = entryLinks(entry as unknown as Record<string, unknown>).map((l) => ({
    ...l,
    at: (l.uid ? places.get(l.uid) : undefined) ?? { slot: l.slot, stack: l.stack },
  }));
  const choices = sceneChoices(board, names, (p) => links.some((l) => l.at.slot === p.slot && l.at.stack === p.stack));
  const title = (slot: number, stack: number | null) => names.title(slot, stack) ?? `Scene ${names.label(slot, stack)}`;
  return (
    <div className="qm-le-links">
      {links.map((l) => (
        <span key={`${l.slot}.${l.stack ?? ""}`} className="qm-le-linkchip">
          <button type="button" className="qm-le-link" title="Open this scene" onClick={() => engine.onOpenScene(l.at.slot, l.at.stack)}>
            {title(l.at.slot, l.at.stack)} ↗
          </button>
          <button
            type="button"
            className="qm-le-x"
            title="Unlink this scene"
            aria-label="Unlink this scene"
            onClick={() => onChange(asEntry(withoutLink(entry as unknown as Record<string, unknown>, l)))}
          >
            ✕
          </button>
        </span>
      ))}
      <select
        className="qm-le-select"
        aria-label="Link scene"
        value=""
        onChange={(e) => {
          const c = choices.find((x) => x.value === e.target.value);
          if (c)
            onChange(
              asEntry(withLink(entry as unknown as Record<string, unknown>, { slot: c.place.slot, stack: c.place.stack, uid: c.uid })),
            );
        }}
      >
        <option value="">+ Link scene</option>
        {choices.map((c) => (
          <option key={c.value} value={c.value}>
            {c.label}
          </option>
        ))}
      </select>
    </div>
  );
}

export function PlaceEntry({ engine, entry, expanded, onExpand, onChange, onRemove, onOrphanScene }: PlaceEntryProps) {
  const [text, setText] = useState(entry.text);
  const abandoned = useRef(false);
  const field = fieldOf(entry.field);
  const record = entry as unknown as Record<string, unknown>;
  const badge = entryDateBadge(record, new Date());
  const links = linkCount(record);
  if (!expanded)
    return (
      <li className="qm-le-entry" style={{ borderLeftColor: field.colour }}>
        <button
          type="button"
          className="qm-le-entrybody"
          onClick={() => {
            setText(entry.text);
            abandoned.current = false;
            onExpand(true);
          }}
        >
          <span className="qm-le-entrytext">{entry.text || "Empty"}</span>
          {badge ? <span className="qm-le-badge">{badge}</span> : null}
          {links > 0 ? (
            <span className="qm-le-badge" title={links === 1 ? "1 linked scene" : `${links} linked scenes`}>
              {links}
            </span>
          ) : null}
        </button>
      </li>
    );
  const storeText = () => {
    if (abandoned.current) return;
    const next = editedText(record, text);
    if (next) onChange(asEntry(next));
    else setText(entry.text);
  };
  return (
    <li className="qm-le-entry is-open" style={{ borderLeftColor: field.colour }}>
      <textarea
        className="qm-le-textarea"
        aria-label="Entry text"
        value={text}
        onChange={(e) => setText(e.target.value)}
        onBlur={storeText}
        onKeyDown={(e) => {
          if (e.key === "Escape") {
            e.stopPropagation();
            abandoned.current = true;
            setText(entry.text);
            onExpand(false);
          }
        }}
      />
      <select
        className="qm-le-select"
        aria-label="Category"
        value={entry.field}
        style={{ color: field.colour }}
        onChange={(e) => onChange({ ...entry, field: e.target.value as EntryField })}
      >
        {ENTRY_FIELDS.map((f) => (
          <option key={f.id} value={f.id}>
            {f.label}
          </option>
        ))}
      </select>
      <Links engine={engine} entry={entry} onChange={onChange} />
      <div className="qm-le-entrytools">
        <input
          className="qm-le-input qm-le-date"
          type="date"
          aria-label="Date"
          value={typeof entry.date === "string" && /^\d{4}-\d{2}-\d{2}$/.test(entry.date) ? entry.date : ""}
          onChange={(e) => onChange(asEntry(e.target.value === "" ? withoutEntryDate(record) : withEntryDate(record, e.target.value)))}
        />
        <button type="button" className="qm-le-chip" title="Generate new orphan scene" onClick={onOrphanScene}>
          + New Orphan Scene
        </button>
      </div>
      <div className="qm-le-entryfoot">
        <button type="button" className="qm-le-link qm-le-danger" onClick={onRemove}>
          Delete
        </button>
        <button type="button" className="qm-button qm-button-primary" onClick={() => onExpand(false)}>
          Done
        </button>
      </div>
    </li>
  );
}
