// The craft of a space world: the list with their descriptions, and the
// form for a new or changed craft, started blank or from a known one.

import { useState } from "react";
import {
  CRAFT_EDITOR_TEXTS as T,
  CRAFT_KINDS,
  KNOWN_CRAFT,
  brakesValue,
  craftDescription,
  craftEditorError,
  craftFieldText,
  craftFieldValue,
  craftFields,
  craftFromKnown,
  newCraft,
  removeCraftTitle,
  savedCraft,
  type Craft,
} from "../../model";

export interface CraftEditorProps {
  craft: readonly Craft[];
  unitWord: string;
  lyPerUnit: number;
  onChange(next: Craft[]): void;
}

interface Draft {
  craft: Craft;
  texts: Record<string, string>;
  isNew: boolean;
  hint: string | null;
}

const draftOf = (craft: Craft, isNew: boolean, hint: string | null = null): Draft => ({
  craft,
  isNew,
  hint,
  texts: Object.fromEntries(
    (["accelG", "topSpeedC", "timesC", "warp", "jumpRange", "jumpHours", "rechargeHours"] as const).map((k) => [
      k,
      craft[k] === null ? "" : String(craft[k]),
    ]),
  ),
});

export function CraftEditor({ craft, unitWord, lyPerUnit, onChange }: CraftEditorProps) {
  const [draft, setDraft] = useState<Draft | null>(null);
  const save = () => {
    if (!draft || craftEditorError(draft.craft)) return;
    const c = savedCraft(draft.craft);
    onChange(draft.isNew ? [...craft, c] : craft.map((x) => (x.id === c.id ? c : x)));
    setDraft(null);
  };
  const error = draft ? craftEditorError(draft.craft) : null;
  return (
    <section className="qm-locmap-craft" aria-label={T.heading}>
      <h4>{T.heading}</h4>
      <p className="qm-locmap-hint">{T.intro}</p>
      <ul className="qm-locmap-craftlist">
        {craft.map((c) => (
          <li key={c.id}>
            <button type="button" className="qm-locmap-linkish" onClick={() => setDraft(draftOf(c, false))}>
              <strong>{c.name}</strong> <span>{craftDescription(c, unitWord)}</span>
            </button>
            <button
              type="button"
              className="qm-locmap-x"
              title={removeCraftTitle(c.name)}
              onClick={() => onChange(craft.filter((x) => x.id !== c.id))}
            >
              ×
            </button>
          </li>
        ))}
      </ul>
      {!draft && (
        <div className="qm-locmap-row">
          <button type="button" className="qm-button" onClick={() => setDraft(draftOf(newCraft(), true))}>
            {T.add}
          </button>
          <select
            aria-label={T.fromKnown}
            value=""
            onChange={(e) => {
              const known = KNOWN_CRAFT.find((k) => k.craft.id === e.target.value);
              if (known) setDraft(draftOf(craftFromKnown(known, lyPerUnit), true, known.hint));
            }}
          >
            <option value="">{T.fromKnown}</option>
            {KNOWN_CRAFT.map((k) => (
              <option key={k.craft.id} value={k.craft.id}>
                {k.craft.name}
              </option>
            ))}
          </select>
        </div>
      )}
      {draft && (
        <div className="qm-locmap-craftform">
          {draft.hint && <p className="qm-locmap-hint">{draft.hint}</p>}
          <label>
            Name
            <input
              value={draft.craft.name}
              onChange={(e) => setDraft({ ...draft, craft: { ...draft.craft, name: e.target.value } })}
              placeholder="Name of the craft"
            />
          </label>
          <label>
            Kind
            <select value={draft.craft.kind} onChange={(e) => setDraft({ ...draft, craft: { ...draft.craft, kind: e.target.value } })}>
              {CRAFT_KINDS.map((k) => (
                <option key={k.id} value={k.id}>
                  {k.label}
                </option>
              ))}
            </select>
          </label>
          <p className="qm-locmap-hint">{CRAFT_KINDS.find((k) => k.id === draft.craft.kind)?.hint}</p>
          {craftFields(draft.craft.kind, unitWord).map((f) => (
            <label key={f.key}>
              {f.label}
              <input
                inputMode="decimal"
                placeholder={f.placeholder}
                value={draft.texts[f.key] ?? ""}
                onChange={(e) => {
                  const text = craftFieldText(e.target.value);
                  setDraft({
                    ...draft,
                    texts: { ...draft.texts, [f.key]: text },
                    craft: { ...draft.craft, [f.key]: craftFieldValue(text) },
                  });
                }}
              />
            </label>
          ))}
          {draft.craft.kind === "sublight" && draft.craft.accelG !== null && (
            <label className="qm-locmap-check">
              <input
                type="checkbox"
                checked={draft.craft.brakes !== false}
                onChange={(e) => setDraft({ ...draft, craft: { ...draft.craft, brakes: brakesValue(e.target.checked) } })}
              />
              {T.brakes}
            </label>
          )}
          {error && (
            <p className="qm-locmap-error" role="alert">
              {error}
            </p>
          )}
          <div className="qm-locmap-row">
            <button type="button" className="qm-button" onClick={() => setDraft(null)}>
              Cancel
            </button>
            <button type="button" className="qm-button qm-button-primary" disabled={error !== null} onClick={save}>
              {draft.isNew ? T.addButton : T.saveButton}
            </button>
          </div>
        </div>
      )}
    </section>
  );
}
