// The side panel with one character selected: its tier with the reason it
// stands there, its title, its relationships and its scenes on this board.

import { useEffect, useState } from "react";
import { setAutomatic, setCharacterZone, toggleProtagonist, type Zone } from "../../model";
import { REL_TREE_LIMITS, characterScenesText, protagonistBlocked, setCharTitle, slotsWithAll, tierHint } from "../../mapmodel";
import { tierOf } from "../model";
import type { MapPanelProps } from "./panelProps";
import { PhotoButton } from "./PhotoButton";
import { RelationshipRow, SceneList, Section } from "./PanelParts";

const ZONE_BUTTONS: { id: Zone; label: string }[] = [
  { id: "main", label: "Main" },
  { id: "secondary", label: "Secondary" },
  { id: "extras", label: "Extras" },
];

/** The tier choices, shared by the panel and the node's menu. */
export function useTierActions(p: Pick<MapPanelProps, "m">) {
  const { m } = p;
  const count = (n: string) => m.inputs.sceneCounts.get(n) ?? 0;
  const store = (charOrder: typeof m.records.charOrder) => m.characters.updateRecords({ charOrder });
  return {
    protagonist(name: string): string | null {
      const blocked = protagonistBlocked(m.inputs.zones, name);
      if (blocked) return blocked;
      store(toggleProtagonist(m.records.charOrder, name, m.inputs.cast, count));
      return null;
    },
    zone: (name: string, zone: Zone) => store(setCharacterZone(m.records.charOrder, name, zone, m.inputs.cast, count)),
    automatic: (name: string) => store(setAutomatic(m.records.charOrder, name)),
  };
}

export function CharacterPanel(p: MapPanelProps & { name: string }) {
  const { m, name } = p;
  const { tree, inputs } = m;
  const tiers = useTierActions(p);
  const [refusal, setRefusal] = useState<string | null>(null);
  const [title, setTitle] = useState(tree.charTitles[name] ?? "");
  useEffect(() => setTitle(tree.charTitles[name] ?? ""), [name, tree.charTitles]);
  useEffect(() => setRefusal(null), [name]);
  const tier = tierOf(inputs.zones, name);
  const onBoard = inputs.boardSceneCounts.get(name) ?? 0;
  const inProject = inputs.sceneCounts.get(name) ?? 0;
  const rels = tree.relationships.filter((r) => r.chars.includes(name));
  const slots = slotsWithAll(inputs.slotCasts, [name]);
  return (
    <>
      <h2 className="qm-charmap-heading">{name}</h2>
      <PhotoButton m={m} name={name} />
      <Section title="Tier">
        <div className="qm-charmap-pills" role="group" aria-label="Tier">
          <button type="button" aria-pressed={tier === "protagonist"} onClick={() => setRefusal(tiers.protagonist(name))}>
            Protagonist
          </button>
          {ZONE_BUTTONS.map((z) => (
            <button key={z.id} type="button" aria-pressed={tier === z.id} onClick={() => tiers.zone(name, z.id)}>
              {z.label}
            </button>
          ))}
          <button type="button" aria-pressed={inputs.zones.auto.has(name) && tier !== "protagonist"} onClick={() => tiers.automatic(name)}>
            Automatic
          </button>
        </div>
        <p className="qm-charmap-hint">{refusal ?? tierHint(inputs.zones, name, inProject)}</p>
      </Section>
      <Section title="Character title">
        <input
          className="qm-charmap-input"
          value={title}
          maxLength={REL_TREE_LIMITS.charTitle}
          placeholder="e.g. The Antagonist, King of Westmarch"
          onChange={(e) => setTitle(e.target.value)}
          onBlur={() => title !== (tree.charTitles[name] ?? "") && m.commit(setCharTitle(tree, name, title), false)}
          onKeyDown={(e) => e.key === "Enter" && e.currentTarget.blur()}
        />
      </Section>
      <Section title="Connections">
        {rels.length === 0 ? (
          <p className="qm-charmap-hint">No relationships yet.</p>
        ) : (
          rels.map((r) => <RelationshipRow key={r.id} rel={r} onClick={() => p.selectRel(r.id)} />)
        )}
      </Section>
      <Section title={characterScenesText(onBoard, inProject)}>
        <SceneList slots={slots} boards={p.boards} onOpen={(s) => p.context.controller.openBeatWriterAt(s)} />
      </Section>
    </>
  );
}
