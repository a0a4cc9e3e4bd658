// The Locations panel of the Dashboard: every place, a new place, and for one
// place the answers of its notebook, each sent to the planner after a pause.

import { useState } from "react";
import { ENTRY_FIELDS } from "../../../locations";
import { newPrefixedId } from "../../../kit/ids";
import { AddName } from "./AddName";
import { DraftTextArea } from "./DraftText";
import type { DashboardFormProps } from "./formTypes";
import { useLaterSend } from "./useLaterSend";

type Entry = { id: string; field: string; text: string } & Record<string, unknown>;

function entriesOf(profile: Record<string, unknown> | undefined): Entry[] {
  const list = profile && Array.isArray(profile.entries) ? profile.entries : [];
  return list.filter((e): e is Entry => typeof e === "object" && e !== null && typeof (e as Entry).id === "string");
}

export function PlacesForm({ link }: DashboardFormProps) {
  const { state } = link;
  const later = useLaterSend(link.send);
  const [chosen, setChosen] = useState<string | null>(null);
  const selected = chosen !== null && state.allLocations.includes(chosen) ? chosen : null;

  if (selected === null) {
    return (
      <section className="qm-dash-form" aria-label="Locations">
        <header className="qm-dash-panel-head">
          <h2>Locations</h2>
        </header>
        <AddName
          label="New location"
          placeholder="Name a new location"
          onAdd={(name) => {
            if (state.allLocations.includes(name)) return setChosen(name);
            link.edit((s) => ({ ...s, allLocations: [...s.allLocations, name] }), { type: "loc-add", name });
          }}
        />
        {state.allLocations.length === 0 ? <p className="qm-dash-empty">No locations yet.</p> : null}
        <ul className="qm-dash-list">
          {state.allLocations.map((name) => (
            <li key={name}>
              <button type="button" className="qm-dash-list-row" onClick={() => setChosen(name)}>
                <span className="qm-dash-list-name">{name}</span>
                <span className="qm-dash-list-meta">{entriesOf(state.locationProfiles[name]).length || ""}</span>
              </button>
            </li>
          ))}
        </ul>
      </section>
    );
  }

  const name = selected;
  const profile = state.locationProfiles[name] ?? { notes: "", photo: null, entries: [] };
  const entries = entriesOf(profile);
  const setEntries = (next: Entry[]) => {
    const nextProfile = { ...profile, entries: next };
    link.change((s) => ({ ...s, locationProfiles: { ...s.locationProfiles, [name]: nextProfile } }));
    later(`place:${name}`, { type: "loc-profile", name, profile: nextProfile });
  };
  const textOf = (field: string) => entries.find((e) => e.field === field)?.text ?? "";
  const setField = (field: string, text: string) => {
    const at = entries.findIndex((e) => e.field === field);
    if (at >= 0) setEntries(entries.map((e, i) => (i === at ? { ...e, text } : e)));
    else
      setEntries([
        ...entries,
        { id: newPrefixedId("le-"), field, text, sceneRefs: [], sceneRefStacks: [], sceneRefUids: [], sceneRefBoardIds: [] },
      ]);
  };
  return (
    <section className="qm-dash-form" aria-label="Locations">
      <header className="qm-dash-panel-head qm-dash-form-head">
        <button type="button" className="qm-dash-back" onClick={() => setChosen(null)}>
          ‹ Locations
        </button>
      </header>
      <div className="qm-dash-form-title">
        <h3>{name}</h3>
      </div>
      <ul className="qm-dash-entries">
        {ENTRY_FIELDS.map((f) => (
          <li key={f.id}>
            <span className="qm-dash-entry-type" style={{ color: f.colour }}>
              {f.label}
            </span>
            <DraftTextArea
              aria-label={`${f.label} of ${name}`}
              placeholder={f.question}
              rows={2}
              value={textOf(f.id)}
              onText={(text) => setField(f.id, text)}
            />
          </li>
        ))}
      </ul>
    </section>
  );
}
