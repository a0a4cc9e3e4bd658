// One of the three entry lists: its views, the add form and the entries; the
// side panel and the wide view's columns share it.

import type { ProfileEntry } from "../..";
import {
  ENTRY_VIEWS,
  entryPasses,
  orderEntries,
  withEntry,
  withNewEntry,
  withoutEntry,
  type EntryKindInfo,
  type LinkFilter,
} from "../model";
import { ChoiceSelect } from "./ChoiceSelect";
import { CollapsibleEntry } from "./CollapsibleEntry";
import { Segmented } from "./Segmented";
import type { EntryUi, EntryUiUpdate } from "./entryUi";
import type { EngineData } from "./useEngineData";

export interface EntryListProps {
  data: EngineData;
  info: EntryKindInfo;
  name: string;
  ui: EntryUi;
  setUi: EntryUiUpdate;
  /** The list as it was before a removal, to bring back from the undo bar. */
  onRemoved(info: EntryKindInfo, name: string, before: ProfileEntry[]): void;
  /** The wide view's filters over the entries. */
  filter?: { text: string; link: LinkFilter };
}

function AddForm({ data, info, name, ui, setUi }: Omit<EntryListProps, "onRemoved" | "filter">) {
  const kind = info.kind;
  const text = ui.texts[kind];
  const choice = ui.choices[kind];
  const placeholder = info.choices.find((c) => c.id === choice)?.placeholder ?? info.choices[0].placeholder;
  const setText = (t: string) => setUi((u) => ({ ...u, texts: { ...u.texts, [kind]: t } }));
  const close = () => setUi((u) => ({ ...u, forms: { ...u.forms, [kind]: false }, texts: { ...u.texts, [kind]: "" } }));
  const add = () => {
    if (text.trim() === "") return;
    const list = data.current()[info.recordKey][name] ?? [];
    data.edits.setEntries(info, name, withNewEntry(list, info, choice, text));
    setText("");
  };
  return (
    <div className="qm-engine-addform">
      <ChoiceSelect
        info={info}
        label="Category"
        value={choice}
        onChoose={(id) => setUi((u) => ({ ...u, choices: { ...u.choices, [kind]: id } }))}
      />
      <textarea
        className="qm-engine-textarea"
        autoFocus
        aria-label={`New ${info.title.toLowerCase()} entry`}
        placeholder={placeholder}
        value={text}
        onChange={(e) => setText(e.target.value)}
        onKeyDown={(e) => {
          if (e.key === "Enter") {
            e.preventDefault();
            add();
          } else if (e.key === "Escape") {
            e.stopPropagation();
            close();
          }
        }}
      />
      <button type="button" className="qm-button qm-button-primary" disabled={text.trim() === ""} onClick={add}>
        {info.submit}
      </button>
    </div>
  );
}

export function EntryList(props: EntryListProps) {
  const { data, info, name, ui, setUi, onRemoved, filter } = props;
  const kind = info.kind;
  const list = data.records[info.recordKey][name] ?? [];
  const shown = filter ? list.filter((e) => entryPasses(e, filter.text, filter.link)) : list;
  const groups = orderEntries(shown, ui.views[kind], info);
  const write = (next: ProfileEntry[]) => data.edits.setEntries(info, name, next);
  const current = () => data.current()[info.recordKey][name] ?? [];
  return (
    <section className="qm-engine-list" aria-label={info.title}>
      <Segmented
        label="View"
        className="qm-engine-views"
        options={ENTRY_VIEWS}
        value={ui.views[kind]}
        onChoose={(view) => setUi((u) => ({ ...u, views: { ...u.views, [kind]: view } }))}
      />
      {ui.forms[kind] ? (
        <AddForm data={data} info={info} name={name} ui={ui} setUi={setUi} />
      ) : (
        <button type="button" className="qm-engine-add" onClick={() => setUi((u) => ({ ...u, forms: { ...u.forms, [kind]: true } }))}>
          {info.addButton}
        </button>
      )}
      {list.length === 0 ? (
        <div className="qm-engine-empty">
          <p>{info.empty}</p>
          {info.emptyHint ? <p className="qm-engine-muted">{info.emptyHint}</p> : null}
        </div>
      ) : shown.length === 0 ? (
        <p className="qm-engine-empty">{info.filteredEmpty}</p>
      ) : (
        groups.map((g, gi) => (
          <div key={g.heading ?? gi} className="qm-engine-group">
            {g.heading ? (
              <h5 className="qm-engine-grouphead" style={{ color: g.color ?? undefined }}>
                {g.heading}
              </h5>
            ) : null}
            <ul className="qm-engine-entries">
              {g.entries.map((e) => (
                <CollapsibleEntry
                  key={String(e.id)}
                  data={data}
                  info={info}
                  name={name}
                  entry={e}
                  expanded={ui.expanded?.kind === kind && ui.expanded.id === e.id}
                  onExpand={(open) => setUi((u) => ({ ...u, expanded: open ? { kind, id: e.id } : null }))}
                  onChange={(next) => write(withEntry(current(), e.id, () => next))}
                  onRemove={() => {
                    const before = current();
                    write(withoutEntry(before, e.id));
                    setUi((u) => ({ ...u, expanded: null }));
                    onRemoved(info, name, before);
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
