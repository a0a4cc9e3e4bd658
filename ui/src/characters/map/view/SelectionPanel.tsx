// The side panel with several characters selected: their chips, their
// relationships, a new one between them, a scene with them all, and the
// scenes they share.

import { relationshipsOfSelection, selectionScene, slotsWithAll } from "../../mapmodel";
import type { MapPanelProps } from "./panelProps";
import { RelationshipRow, SceneList, Section } from "./PanelParts";

function sharedTitle(names: readonly string[], n: number): string {
  if (names.length === 2) return n === 0 ? "No shared scenes yet." : n === 1 ? "1 shared scene" : `${n} shared scenes`;
  return n === 0 ? "They are never all in one scene together." : `${n} scenes with all ${names.length}`;
}

export function SelectionPanel(p: MapPanelProps) {
  const { m, selection } = p;
  const rels = relationshipsOfSelection(selection, m.tree.relationships);
  const slots = slotsWithAll(m.inputs.slotCasts, selection);
  return (
    <>
      <div className="qm-charmap-chips">
        {selection.map((n) => (
          <button
            key={n}
            type="button"
            className="qm-charmap-chip"
            style={{ borderColor: m.inputs.colourOf(n) }}
            title="Remove from the selection"
            onClick={() => p.setSelection(selection.filter((x) => x !== n))}
          >
            {n} ×
          </button>
        ))}
      </div>
      <Section title="Relationships">
        {rels.map((r) => (
          <RelationshipRow key={r.id} rel={r} onClick={() => p.selectRel(r.id)} />
        ))}
        <button type="button" className="qm-charmap-link" onClick={() => p.startLink(selection)}>
          {rels.length > 0 ? "+ Add another relationship between them" : "+ Link these characters"}
        </button>
      </Section>
      <button type="button" className="qm-charmap-link" onClick={() => p.context.controller.addOrphanScene(selectionScene(selection))}>
        + Create Scene with these characters
      </button>
      <Section title={sharedTitle(selection, slots.length)}>
        <SceneList slots={slots} boards={p.boards} onOpen={(s) => p.context.controller.openBeatWriterAt(s)} />
      </Section>
    </>
  );
}
