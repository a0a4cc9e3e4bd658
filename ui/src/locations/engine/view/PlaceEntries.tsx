// The new-entry row (a field, its question, "+ Add Location Entry") and the
// entries grouped by field. Removing an entry takes effect at once; the
// panel offers to undo it.

import { useState } from "react";
import { withLink } from "../../../characters/engine/model";
import { ENTRY_FIELDS, type EntryField, type LocationEntry, type LocationProfile } from "../../model";
import { entriesByField, profileOf, withEntry, withNewEntry, withoutEntry } from "../model";
import type { LocationEngineProps, OrphanSceneMade } from "./engineProps";
import { PlaceEntry } from "./PlaceEntry";

export interface EntryForm {
  field: EntryField;
  text: string;
}

export interface PlaceEntriesProps {
  engine: LocationEngineProps;
  name: string;
  form: EntryForm;
  onForm(form: EntryForm): void;
  /** The notebook as it was before an entry was removed. */
  onRemoved(before: LocationProfile): void;
}

export function PlaceEntries({ engine, name, form, onForm, onRemoved }: PlaceEntriesProps) {
  const [expanded, setExpanded] = useState<string | null>(null);
  const profile = profileOf(engine.profiles, name);
  const field = ENTRY_FIELDS.find((f) => f.id === form.field) ?? ENTRY_FIELDS[0];
  const add = () => {
    if (form.text.trim() === "") return;
    const text = form.text;
    engine.onProfile(name, (p) => withNewEntry(p, form.field, text));
    onForm({ ...form, text: "" });
  };
  const change = (next: LocationEntry) => engine.onProfile(name, (p) => withEntry(p, next));
  const orphan = (entry: LocationEntry) => {
    const made = engine.onOrphanScene({
      name: `${name}: ${entry.text}`,
      premise: entry.text,
      chars: [],
      date: typeof entry.date === "string" && entry.date !== "" ? entry.date : null,
    });
    const linkTo = (scene: OrphanSceneMade | null) => {
      if (scene === null) return;
      const link = { slot: scene.slot, stack: null, uid: scene.uid };
      engine.onProfile(name, (p) => {
        const now = p.entries.find((e) => e.id === entry.id);
        return now ? withEntry(p, withLink(now as unknown as Record<string, unknown>, link) as unknown as LocationEntry) : p;
      });
    };
    // A host in another window answers once the planner has made the scene.
    if (made instanceof Promise) void made.then(linkTo);
    else linkTo(made);
  };
  return (
    <section className="qm-le-entries" aria-label="Profile entries">
      <div className="qm-le-addform">
        <select
          className="qm-le-select"
          aria-label="Entry field"
          value={form.field}
          style={{ color: field.colour }}
          onChange={(e) => onForm({ ...form, field: e.target.value as EntryField })}
        >
          {ENTRY_FIELDS.map((f) => (
            <option key={f.id} value={f.id} style={{ color: f.colour }}>
              {f.label}
            </option>
          ))}
        </select>
        <input
          className="qm-le-input"
          aria-label="New entry"
          placeholder={`${field.question}…`}
          value={form.text}
          onChange={(e) => onForm({ ...form, text: e.target.value })}
          onKeyDown={(e) => {
            if (e.key === "Enter") {
              e.preventDefault();
              add();
            }
          }}
        />
        <button type="button" className="qm-button qm-button-primary" disabled={form.text.trim() === ""} onClick={add}>
          + Add Location Entry
        </button>
      </div>
      {profile.entries.length === 0 ? (
        <div className="qm-le-empty">
          <p>No entries yet.</p>
          <p className="qm-le-muted">Select a category and describe this location.</p>
        </div>
      ) : (
        entriesByField(profile.entries).map((g) => (
          <div key={g.field.id} className="qm-le-group">
            <h5 style={{ color: g.field.colour }}>{g.field.label}</h5>
            <ul className="qm-le-entrylist">
              {g.entries.map((e) => (
                <PlaceEntry
                  key={e.id}
                  engine={engine}
                  entry={e}
                  expanded={expanded === e.id}
                  onExpand={(open) => setExpanded(open ? e.id : null)}
                  onChange={change}
                  onOrphanScene={() => orphan(e)}
                  onRemove={() => {
                    const before = profileOf(engine.profiles, name);
                    engine.onProfile(name, (p) => withoutEntry(p, e.id));
                    setExpanded(null);
                    onRemoved(before);
                  }}
                />
              ))}
            </ul>
          </div>
        ))
      )}
    </section>
  );
}
