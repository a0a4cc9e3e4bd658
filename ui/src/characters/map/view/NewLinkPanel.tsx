// The "+ Link" form: characters chosen on the canvas, then the label, type,
// arc ends and, for two, one way with "Flip".

import { useState } from "react";
import {
  RELATIONSHIP_TYPES,
  REL_TREE_LIMITS,
  addRelationship,
  deviceIds,
  flipped,
  relationshipFromForm,
  type RelationshipForm,
} from "../../mapmodel";
import type { MapPanelProps } from "./panelProps";

export function NewLinkPanel(
  p: MapPanelProps & { chars: readonly string[]; setChars(c: string[]): void; onDone(id: string | null): void },
) {
  const { m, chars } = p;
  const [form, setForm] = useState<Omit<RelationshipForm, "chars">>({
    label: "",
    type: "other",
    customTypeLabel: "",
    arcStart: "",
    arcEnd: "",
    directed: false,
  });
  const add = () => {
    const rel = relationshipFromForm({ ...form, chars }, deviceIds);
    if (!rel) return;
    m.commit(addRelationship(m.tree, rel));
    p.onDone(rel.id);
  };
  const text = (key: "arcStart" | "arcEnd", label: string, placeholder: string) => (
    <label className="qm-charmap-field">
      {label}
      <input
        className="qm-charmap-input"
        placeholder={placeholder}
        value={form[key]}
        maxLength={REL_TREE_LIMITS.arcEnd}
        onChange={(e) => setForm({ ...form, [key]: e.target.value })}
      />
    </label>
  );
  return (
    <div className="qm-charmap-form">
      <h2 className="qm-charmap-heading">New relationship</h2>
      <p className="qm-charmap-hint">
        {chars.length === 0
          ? "Click characters on the canvas (up to 10)."
          : `${chars.length} selected. Click more or tap a character again to remove.`}
      </p>
      {chars.length > 0 && (
        <div className="qm-charmap-chips">
          {chars.map((n) => (
            <span key={n} className="qm-charmap-chip" style={{ borderColor: m.inputs.colourOf(n) }}>
              {n}
            </span>
          ))}
        </div>
      )}
      {chars.length >= 2 && (
        <>
          <label className="qm-charmap-field">
            Relationship label
            <input
              className="qm-charmap-input"
              value={form.label}
              maxLength={REL_TREE_LIMITS.label}
              placeholder={chars.join(", ")}
              onChange={(e) => setForm({ ...form, label: e.target.value })}
            />
          </label>
          <label className="qm-charmap-field">
            Type
            <select
              className="qm-charmap-input"
              value={form.type}
              onChange={(e) => setForm({ ...form, type: e.target.value as RelationshipForm["type"] })}
            >
              {RELATIONSHIP_TYPES.map((t) => (
                <option key={t.id} value={t.id}>
                  {t.label}
                </option>
              ))}
            </select>
          </label>
          {form.type === "other" && (
            <input
              className="qm-charmap-input"
              placeholder="Custom type name…"
              value={form.customTypeLabel}
              maxLength={REL_TREE_LIMITS.customTypeLabel}
              onChange={(e) => setForm({ ...form, customTypeLabel: e.target.value })}
            />
          )}
          <div className="qm-charmap-arcends">
            {text("arcStart", "Arc start", "e.g. Strangers")}
            {text("arcEnd", "Arc end", "e.g. Allies")}
          </div>
          {chars.length === 2 && (
            <div className="qm-charmap-directed">
              <label>
                <input type="checkbox" checked={form.directed} onChange={(e) => setForm({ ...form, directed: e.target.checked })} />
                Asymmetric: one way only (shows moving arrows)
              </label>
              {form.directed && (
                <button type="button" className="qm-charmap-link" onClick={() => p.setChars(flipped(chars))}>
                  Flip
                </button>
              )}
            </div>
          )}
          <button type="button" className="qm-charmap-primary" onClick={add}>
            Add Connection ({chars.length} characters)
          </button>
        </>
      )}
      <button type="button" className="qm-charmap-link" onClick={() => p.onDone(null)}>
        Cancel
      </button>
    </div>
  );
}
