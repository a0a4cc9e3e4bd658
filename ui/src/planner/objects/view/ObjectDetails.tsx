// The Details tab: description, kind, importance, the kind's detail fields,
// other names (split at commas on leaving the field) and role toggles.

import { OBJECT_KINDS, OBJECT_ROLES, OBJECT_TIERS, kindOf, type ObjectTier, type StoryObject } from "..";

type Edit = (edit: (o: StoryObject) => StoryObject) => void;

export function ObjectDetails({ object, onChange }: { object: StoryObject; onChange: Edit }) {
  const kind = kindOf(object.kind);
  return (
    <div className="qm-objects-details">
      <label className="qm-objects-field">
        <span>Description</span>
        <textarea
          key={object.id}
          rows={3}
          placeholder="What it looks like and what it is."
          defaultValue={object.description}
          onBlur={(e) => e.target.value !== object.description && onChange((o) => ({ ...o, description: e.target.value }))}
        />
      </label>
      <div className="qm-objects-pair">
        <label className="qm-objects-field">
          <span>Kind</span>
          <select value={kind.id} onChange={(e) => onChange((o) => ({ ...o, kind: e.target.value }))}>
            {OBJECT_KINDS.map((k) => (
              <option key={k.id} value={k.id}>
                {k.label}
              </option>
            ))}
          </select>
        </label>
        <label className="qm-objects-field">
          <span>Importance</span>
          <select value={object.tier} onChange={(e) => onChange((o) => ({ ...o, tier: e.target.value as ObjectTier }))}>
            {OBJECT_TIERS.map((t) => (
              <option key={t.id} value={t.id}>
                {t.one}
              </option>
            ))}
          </select>
        </label>
      </div>
      {kind.fields.map((f) => (
        <label key={`${object.id}-${kind.id}-${f.key}`} className="qm-objects-field">
          <span>{f.label}</span>
          <input
            placeholder={f.hint}
            defaultValue={object.details[f.key] ?? ""}
            onBlur={(e) => {
              const value = e.target.value;
              if (value !== (object.details[f.key] ?? "")) onChange((o) => ({ ...o, details: { ...o.details, [f.key]: value } }));
            }}
          />
        </label>
      ))}
      <label className="qm-objects-field">
        <span>Also called</span>
        <input
          key={`${object.id}-aka-${object.aka.join(",")}`}
          placeholder="Other names, with commas"
          defaultValue={object.aka.join(", ")}
          onBlur={(e) => {
            const aka = e.target.value
              .split(",")
              .map((s) => s.trim())
              .filter((s) => s !== "");
            onChange((o) => ({ ...o, aka }));
          }}
        />
      </label>
      <div className="qm-objects-field">
        <span>Role</span>
        <div className="qm-objects-roles">
          {OBJECT_ROLES.map((r) => {
            const on = object.roles.includes(r);
            return (
              <button
                key={r}
                type="button"
                className="qm-objects-role"
                aria-pressed={on}
                onClick={() => onChange((o) => ({ ...o, roles: on ? o.roles.filter((x) => x !== r) : [...o.roles, r] }))}
              >
                {r}
              </button>
            );
          })}
        </div>
      </div>
    </div>
  );
}
