// The Characters panel of the Dashboard: the cast, a new character, and for
// one character its colour, its motivations and its notes, each edit sent to
// the planner (text after a pause, the rest at once).

import { useState } from "react";
import { defaultCharacterColour, MOTIVATION_TYPES } from "../../../characters";
import { newPrefixedId } from "../../../kit/ids";
import type { DashboardState } from "../../../schedule";
import { AddName } from "./AddName";
import { DraftTextArea } from "./DraftText";
import type { DashboardFormProps } from "./formTypes";
import { useLaterSend } from "./useLaterSend";

type Entry = Record<string, unknown>;

const typeLabel = (type: unknown) => MOTIVATION_TYPES.find((t) => t.type === type)?.label ?? String(type ?? "");

export function CharactersForm({ link }: DashboardFormProps) {
  const { state, edit } = link;
  const later = useLaterSend(link.send);
  const [chosen, setChosen] = useState<string | null>(null);
  const [newType, setNewType] = useState<string>(MOTIVATION_TYPES[0].type);
  const selected = chosen !== null && state.allChars.includes(chosen) ? chosen : null;
  const colourOf = (name: string) => defaultCharacterColour(name, state.charColors);

  const setEntries = (name: string, entries: Entry[], at: "now" | "later") => {
    const change = (s: DashboardState) => ({ ...s, charProfiles: { ...s.charProfiles, [name]: entries } });
    const message = { type: "char-profile", name, entries } as const;
    link.change(change);
    later(`profile:${name}`, message, at);
  };

  if (selected === null) {
    return (
      <section className="qm-dash-form" aria-label="Characters">
        <header className="qm-dash-panel-head">
          <h2>Characters</h2>
        </header>
        <AddName
          label="New character"
          placeholder="Name a new character"
          onAdd={(name) => {
            if (state.allChars.includes(name)) return setChosen(name);
            edit((s) => ({ ...s, allChars: [...s.allChars, name] }), { type: "char-add", name });
          }}
        />
        {state.allChars.length === 0 ? (
          <p className="qm-dash-empty">No characters yet. Name one above, or tag one on a card in the planner.</p>
        ) : (
          <ul className="qm-dash-list">
            {state.allChars.map((name) => (
              <li key={name}>
                <button type="button" className="qm-dash-list-row" onClick={() => setChosen(name)}>
                  <span className="qm-dash-swatch" style={{ background: colourOf(name) }} aria-hidden="true" />
                  <span className="qm-dash-list-name">{name}</span>
                  <span className="qm-dash-list-meta">{(state.charProfiles[name] ?? []).length || ""}</span>
                </button>
              </li>
            ))}
          </ul>
        )}
      </section>
    );
  }

  const name = selected;
  const entries = state.charProfiles[name] ?? [];
  return (
    <section className="qm-dash-form" aria-label="Characters">
      <header className="qm-dash-panel-head qm-dash-form-head">
        <button type="button" className="qm-dash-back" onClick={() => setChosen(null)}>
          ‹ Characters
        </button>
      </header>
      <div className="qm-dash-form-title">
        <label className="qm-dash-colour" style={{ background: colourOf(name) }} title="Change the colour">
          <input
            type="color"
            aria-label={`Colour of ${name}`}
            value={/^#[0-9a-f]{6}$/i.test(colourOf(name)) ? colourOf(name) : "#888888"}
            onChange={(e) => {
              const color = e.target.value;
              edit((s) => ({ ...s, charColors: { ...s.charColors, [name]: color } }), { type: "char-color", name, color });
            }}
          />
        </label>
        <h3>{name}</h3>
      </div>
      <h4 className="qm-dash-form-sub">Motivations</h4>
      {entries.length === 0 ? <p className="qm-dash-empty">No motivations yet.</p> : null}
      <ul className="qm-dash-entries">
        {entries.map((entry, i) => (
          <li key={String(entry.id ?? i)}>
            <span className="qm-dash-entry-type">{typeLabel(entry.type)}</span>
            <DraftTextArea
              aria-label={`${typeLabel(entry.type)} of ${name}`}
              value={typeof entry.text === "string" ? entry.text : ""}
              rows={2}
              onText={(text) =>
                setEntries(
                  name,
                  entries.map((x, k) => (k === i ? { ...x, text } : x)),
                  "later",
                )
              }
            />
          </li>
        ))}
      </ul>
      <div className="qm-dash-add">
        <select aria-label="Kind of motivation" value={newType} onChange={(e) => setNewType(e.target.value)}>
          {MOTIVATION_TYPES.map((t) => (
            <option key={t.type} value={t.type}>
              {t.label}
            </option>
          ))}
        </select>
        <button
          type="button"
          className="qm-button"
          onClick={() => setEntries(name, [...entries, { id: newPrefixedId("m-"), type: newType, text: "" }], "now")}
        >
          + Add Motivation
        </button>
      </div>
      <h4 className="qm-dash-form-sub">Notes</h4>
      <DraftTextArea
        className="qm-dash-notes"
        aria-label={`Notes on ${name}`}
        rows={5}
        value={state.charNotes[name] ?? ""}
        onText={(notes) => {
          link.change((s) => ({ ...s, charNotes: { ...s.charNotes, [name]: notes } }));
          later(`notes:${name}`, { type: "char-notes", name, notes });
        }}
      />
    </section>
  );
}
