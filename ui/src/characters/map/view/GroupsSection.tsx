// "Groups": the form that makes or edits a group (name, colour, members) and
// a row per group with edit and delete.

import { useState } from "react";
import { CLUSTER_COLOURS, REL_TREE_LIMITS, addCluster, deleteCluster, groupFormReady, updateCluster, type GroupForm } from "../../mapmodel";
import type { MapPanelProps } from "./panelProps";
import { Section } from "./PanelParts";

const blank = (): GroupForm => ({ name: "", chars: [], color: CLUSTER_COLOURS[0] });

export function GroupsSection({ m }: MapPanelProps) {
  const { tree, inputs } = m;
  const [form, setForm] = useState<GroupForm | null>(null);
  const [editing, setEditing] = useState<string | null>(null);
  const close = () => {
    setForm(null);
    setEditing(null);
  };
  const save = () => {
    if (!form) return;
    const next = editing ? updateCluster(tree, editing, form) : addCluster(tree, form);
    if (next) {
      m.commit(next);
      close();
    }
  };
  return (
    <Section
      title="Groups"
      aside={
        <button type="button" className="qm-charmap-link" onClick={() => (form ? close() : setForm(blank()))}>
          {form ? "Cancel" : "+ Group"}
        </button>
      }
    >
      {form && (
        <div className="qm-charmap-form">
          <label>
            Group name
            <input value={form.name} maxLength={REL_TREE_LIMITS.clusterName} onChange={(e) => setForm({ ...form, name: e.target.value })} />
          </label>
          <div className="qm-charmap-colours" role="radiogroup" aria-label="Group colour">
            {CLUSTER_COLOURS.map((c) => (
              <button
                key={c}
                type="button"
                role="radio"
                aria-checked={form.color === c}
                aria-label={c}
                className="qm-charmap-colour"
                style={{ background: c }}
                onClick={() => setForm({ ...form, color: c })}
              />
            ))}
          </div>
          <div className="qm-charmap-checks">
            {inputs.cast.map((n) => (
              <label key={n}>
                <input
                  type="checkbox"
                  checked={form.chars.includes(n)}
                  onChange={(e) => setForm({ ...form, chars: e.target.checked ? [...form.chars, n] : form.chars.filter((x) => x !== n) })}
                />
                {n}
              </label>
            ))}
          </div>
          <button type="button" className="qm-charmap-primary" disabled={!groupFormReady(form)} onClick={save}>
            {editing ? "Save Changes" : "Create Group"}
          </button>
        </div>
      )}
      {tree.clusters.length === 0 && !form && <p className="qm-charmap-hint">Click + Group to zone characters together on the canvas.</p>}
      <ul className="qm-charmap-grouprows">
        {tree.clusters.map((c) => (
          <li key={c.id}>
            <span className="qm-charmap-swatch" style={{ background: c.color }} />
            <span className="qm-charmap-grouprow-name">{c.name}</span>
            <span className="qm-charmap-muted">{c.chars.length}</span>
            <button
              type="button"
              aria-label={`Edit ${c.name}`}
              onClick={() => {
                setEditing(c.id);
                setForm({ name: c.name, chars: [...c.chars], color: c.color });
              }}
            >
              ✎
            </button>
            <button type="button" aria-label={`Delete ${c.name}`} onClick={() => m.commit(deleteCluster(tree, c.id))}>
              ×
            </button>
          </li>
        ))}
      </ul>
    </Section>
  );
}
