// An object's facts or its history: the list in one of four orders, an
// entry added with its category, and each entry's text, date and category
// edited in place or the entry deleted.

import { useState } from "react";
import {
  ENTRY_VIEWS,
  FACT_CATEGORIES,
  HISTORY_CATEGORIES,
  newEntryId,
  orderEntries,
  type EntryView,
  type ObjectEntry,
  type StoryObject,
} from "..";

const WORDS = {
  facts: { one: "Fact", add: "Add a fact…", none: "No facts yet. Add one above.", categories: FACT_CATEGORIES },
  history: { one: "History", add: "Add to its history…", none: "No history yet. Add some above.", categories: HISTORY_CATEGORIES },
} as const;

export interface ObjectEntriesProps {
  object: StoryObject;
  list: "facts" | "history";
  onChange(edit: (o: StoryObject) => StoryObject): void;
  /** Makes a new scene in Orphan Scenes from an entry. */
  onNewScene(entry: ObjectEntry): void;
}

export function ObjectEntries({ object, list, onChange, onNewScene }: ObjectEntriesProps) {
  const words = WORDS[list];
  const [view, setView] = useState<EntryView>("Timeline");
  const [adding, setAdding] = useState(false);
  const [category, setCategory] = useState<string>(words.categories[0].id);
  const [text, setText] = useState("");
  const setEntries = (edit: (entries: ObjectEntry[]) => ObjectEntry[]) => onChange((o) => ({ ...o, [list]: edit(o[list]) }));
  const edit = (id: string, change: Partial<ObjectEntry>) => setEntries((es) => es.map((e) => (e.id === id ? { ...e, ...change } : e)));
  const add = () => {
    if (text.trim() === "") return;
    setEntries((es) => [...es, { id: newEntryId(), category, text: text.trim(), date: null, cardUids: [] }]);
    setText("");
  };
  const colourOf = (c: string) => words.categories.find((k) => k.id === c)?.color ?? "#94a3b8";
  return (
    <div className="qm-objects-entries">
      <div className="qm-objects-entries-bar">
        <div className="qm-objects-segmented" role="group" aria-label="Order">
          {ENTRY_VIEWS.map((v) => (
            <button key={v} type="button" aria-pressed={view === v} onClick={() => setView(v)}>
              {v}
            </button>
          ))}
        </div>
        <button type="button" className="qm-text-button" onClick={() => setAdding((a) => !a)}>
          + Add {words.one}
        </button>
      </div>
      {adding ? (
        <div className="qm-objects-entry-add">
          <select aria-label="Category" value={category} onChange={(e) => setCategory(e.target.value)}>
            {words.categories.map((c) => (
              <option key={c.id} value={c.id}>
                {c.label}
              </option>
            ))}
          </select>
          <input
            autoFocus
            placeholder={words.add}
            value={text}
            onChange={(e) => setText(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === "Enter") add();
            }}
          />
          <button type="button" className="qm-button qm-button-primary" onClick={add}>
            + Add {words.one} Entry
          </button>
        </div>
      ) : null}
      {object[list].length === 0 ? <p className="qm-objects-empty">{words.none}</p> : null}
      <ul className="qm-objects-entry-list">
        {orderEntries(object[list], view, words.categories).map((e) => (
          <li key={e.id} className="qm-objects-entry" style={{ borderLeftColor: colourOf(e.category) }}>
            <div className="qm-objects-entry-head">
              <select aria-label="Category" value={e.category} onChange={(ev) => edit(e.id, { category: ev.target.value })}>
                <option value="">No category</option>
                {words.categories.map((c) => (
                  <option key={c.id} value={c.id}>
                    {c.label}
                  </option>
                ))}
              </select>
              <input
                key={`${e.id}-${e.date ?? ""}`}
                className="qm-objects-entry-date"
                aria-label="Date"
                placeholder="Date (when it happened)"
                defaultValue={e.date ?? ""}
                onBlur={(ev) => {
                  const date = ev.target.value.trim() === "" ? null : ev.target.value.trim();
                  if (date !== e.date) edit(e.id, { date });
                }}
              />
              <button
                type="button"
                className="qm-text-button"
                title="Make a new scene in Orphan Scenes from this entry"
                onClick={() => onNewScene(e)}
              >
                + Scene
              </button>
              <button
                type="button"
                className="qm-text-button"
                aria-label="Delete entry"
                onClick={() => setEntries((es) => es.filter((x) => x.id !== e.id))}
              >
                ✕
              </button>
            </div>
            <textarea
              aria-label="Entry text"
              defaultValue={e.text}
              rows={2}
              onBlur={(ev) => ev.target.value !== e.text && edit(e.id, { text: ev.target.value })}
            />
          </li>
        ))}
      </ul>
    </div>
  );
}
