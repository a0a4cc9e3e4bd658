// The side panel with one relationship selected: its type, label, members,
// arc ends, moments, its scene and the scenes its pair shares.

import { useEffect, useState } from "react";
import { pairKey } from "../../model";
import {
  RELATIONSHIP_TYPES,
  REL_TREE_LIMITS,
  deleteRelationship,
  relationshipScene,
  relationshipType,
  setRelationshipArc,
  setRelationshipLabel,
  setRelationshipMembers,
  toggleMember,
  setRelationshipType,
  sharedScenesText,
  slotsWithAll,
  type Relationship,
} from "../../mapmodel";
import type { MapPanelProps } from "./panelProps";
import { MomentsSection } from "./MomentsSection";
import { PairStrip } from "./PairStrip";
import type { MapTimeline } from "../model";
import { SceneList, Section } from "./PanelParts";

function TextField(p: { label: string; value: string; limit: number; placeholder?: string; onSave(text: string): void }) {
  const [text, setText] = useState(p.value);
  useEffect(() => setText(p.value), [p.value]);
  return (
    <label className="qm-charmap-field">
      {p.label}
      <input
        className="qm-charmap-input"
        value={text}
        maxLength={p.limit}
        placeholder={p.placeholder}
        onChange={(e) => setText(e.target.value)}
        onBlur={() => text !== p.value && p.onSave(text)}
        onKeyDown={(e) => e.key === "Enter" && e.currentTarget.blur()}
      />
    </label>
  );
}

/** The members as chips; while editing, each can leave (two always stay) and others can join. */
function MembersRow(p: MapPanelProps & { rel: Relationship; onEditMembers(): void; editingMembers: boolean }) {
  const { m, rel } = p;
  const others = m.inputs.cast.filter((n) => !rel.chars.includes(n));
  const setMembers = (chars: readonly string[]) => m.commit(setRelationshipMembers(m.tree, rel.id, chars));
  return (
    <>
      {p.editingMembers && <h3 className="qm-charmap-subhead">Relationship details</h3>}
      <div className="qm-charmap-chips">
        {rel.chars.map((n) => (
          <span key={n} className="qm-charmap-chip" style={{ borderColor: m.inputs.colourOf(n) }}>
            {n}
            {p.editingMembers && rel.chars.length > 2 && (
              <button
                type="button"
                className="qm-charmap-chip-x"
                aria-label={`Take ${n} out`}
                onClick={() => setMembers(toggleMember(rel.chars, n))}
              >
                ×
              </button>
            )}
          </span>
        ))}
        <button type="button" className="qm-charmap-link" onClick={p.onEditMembers}>
          {p.editingMembers ? "Done" : "Edit"}
        </button>
      </div>
      {p.editingMembers && (
        <>
          <p className="qm-charmap-hint">Click characters on the canvas to add or remove them. At least 2 required.</p>
          {others.length === 0 ? (
            <p className="qm-charmap-hint">All characters already linked.</p>
          ) : (
            <select
              className="qm-charmap-input"
              aria-label="Add character"
              value=""
              onChange={(e) => e.target.value && setMembers(toggleMember(rel.chars, e.target.value))}
            >
              <option value="">Add character</option>
              {others.map((n) => (
                <option key={n} value={n}>
                  {n}
                </option>
              ))}
            </select>
          )}
        </>
      )}
    </>
  );
}

export function RelationshipPanel(
  p: MapPanelProps & {
    rel: Relationship;
    onEditMembers(): void;
    editingMembers: boolean;
    atStep: { timeline: MapTimeline; step: number } | null;
  },
) {
  const { m, rel } = p;
  const { tree, inputs } = m;
  const type = relationshipType(rel.type);
  const slots = slotsWithAll(inputs.slotCasts, rel.chars);
  const two = rel.chars.length === 2;
  const told =
    two &&
    (inputs.sceneCounts.get(rel.chars[0]) ?? 0) > 0 &&
    (inputs.sceneCounts.get(rel.chars[1]) ?? 0) > 0 &&
    (inputs.pairCounts.get(pairKey(rel.chars[0], rel.chars[1])) ?? 0) === 0;
  return (
    <>
      <div className="qm-charmap-relhead">
        <span className="qm-charmap-swatch" style={{ background: type.color }} />
        <span>{rel.type === "other" && rel.customTypeLabel ? rel.customTypeLabel : type.label}</span>
        <button
          type="button"
          className="qm-charmap-danger"
          onClick={() => {
            m.commit(deleteRelationship(tree, rel.id));
            p.selectRel(null);
          }}
        >
          Delete this relationship
        </button>
      </div>
      <TextField
        label="Label"
        value={rel.label}
        limit={REL_TREE_LIMITS.label}
        onSave={(t) => m.commit(setRelationshipLabel(tree, rel.id, t), false)}
      />
      <MembersRow {...p} />
      <div className="qm-charmap-arcends">
        <TextField
          label="Starts:"
          value={rel.arcStart ?? ""}
          limit={REL_TREE_LIMITS.arcEnd}
          placeholder="e.g. Strangers"
          onSave={(t) => m.commit(setRelationshipArc(tree, rel.id, "arcStart", t), false)}
        />
        <TextField
          label="Ends:"
          value={rel.arcEnd ?? ""}
          limit={REL_TREE_LIMITS.arcEnd}
          placeholder="e.g. Allies"
          onSave={(t) => m.commit(setRelationshipArc(tree, rel.id, "arcEnd", t), false)}
        />
      </div>
      <div className="qm-charmap-pills" role="group" aria-label="Type">
        {RELATIONSHIP_TYPES.map((t) => (
          <button
            key={t.id}
            type="button"
            aria-pressed={rel.type === t.id}
            onClick={() => m.commit(setRelationshipType(tree, rel.id, t.id), false)}
          >
            <span className="qm-charmap-swatch" style={{ background: t.color }} />
            {t.label}
          </button>
        ))}
      </div>
      <MomentsSection {...p} rel={rel} />
      <button type="button" className="qm-charmap-link" onClick={() => p.context.controller.addOrphanScene(relationshipScene(rel))}>
        + Create Scene with these characters
      </button>
      {told && <p className="qm-charmap-hint">They are never on a scene card together: the relationship is told, not shown.</p>}
      {two && p.atStep && <PairStrip timeline={p.atStep.timeline} a={rel.chars[0]} b={rel.chars[1]} colour={type.color} />}
      <Section title={sharedScenesText(slots.length)}>
        <SceneList slots={slots} boards={p.boards} onOpen={(s) => p.context.controller.openBeatWriterAt(s)} />
      </Section>
    </>
  );
}
