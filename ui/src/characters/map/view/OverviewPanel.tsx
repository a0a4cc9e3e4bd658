// The side panel with nothing selected: the relationships the story suggests,
// those told but never shown, and every relationship in the chosen order.

import { useMemo, useState } from "react";
import { pairKey } from "../../model";
import {
  LINK_SORTS,
  characterImportance,
  markNotLinked,
  relationshipsAtStep,
  sortRelationships,
  toldNotShown,
  type LinkSort,
  type Suggestion,
} from "../../mapmodel";
import type { MapTimeline } from "../model";
import type { MapPanelProps } from "./panelProps";
import { RelationshipRow, Section } from "./PanelParts";
import { GroupsSection } from "./GroupsSection";

const SHOWN_SUGGESTIONS = 5;

export function OverviewPanel(
  p: MapPanelProps & { suggestions: readonly Suggestion[]; atStep: { timeline: MapTimeline; step: number } | null },
) {
  const { m } = p;
  const { tree, inputs } = m;
  const [sort, setSort] = useState<LinkSort>("hierarchy");
  const [allSuggestions, setAllSuggestions] = useState(false);
  const count = (n: string) => inputs.boardSceneCounts.get(n) ?? 0;
  const sorted = useMemo(() => {
    const importance = characterImportance({
      cast: inputs.cast,
      sceneCount: count,
      relationships: tree.relationships,
      clusters: tree.clusters,
    });
    const shared = (r: { chars: string[] }) => inputs.slotCasts.filter((c) => r.chars.every((n) => c.includes(n))).length;
    return sortRelationships(tree.relationships, sort, importance, shared);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [tree.relationships, tree.clusters, inputs, sort]);
  const told = useMemo(
    () => toldNotShown(tree.relationships, (n) => inputs.sceneCounts.get(n) ?? 0, inputs.pairCounts),
    [tree.relationships, inputs],
  );

  const { steps, unit } = p.atStep?.timeline ?? { steps: [], unit: "chapter" as const };
  const at =
    p.atStep && p.atStep.step >= 0 && p.atStep.step < steps.length
      ? relationshipsAtStep(tree.relationships, steps, p.atStep.step, unit)
      : null;
  if (inputs.cast.length === 0) return <p className="qm-charmap-empty">Add characters in the Character Engine first.</p>;
  const shown = allSuggestions ? p.suggestions : p.suggestions.slice(0, SHOWN_SUGGESTIONS);
  const more = p.suggestions.length - SHOWN_SUGGESTIONS;
  return (
    <>
      {tree.relationships.length === 0 && (
        <p className="qm-charmap-hint">Click + Link then select characters on the canvas to create a relationship.</p>
      )}
      {p.suggestions.length > 0 && (
        <Section title={`Relationships in your story · ${p.suggestions.length}`}>
          <p className="qm-charmap-hint">They share scenes but have no relationship yet.</p>
          <ul className="qm-charmap-suggestions">
            {shown.map((s) => (
              <li key={pairKey(s.a, s.b)}>
                <strong>
                  {s.a} &amp; {s.b}
                </strong>
                <span>In {s.shared} scenes together. No relationship yet.</span>
                <div className="qm-charmap-row-actions">
                  <button type="button" onClick={() => p.startLink([s.a, s.b])}>
                    Add relationship
                  </button>
                  <button
                    type="button"
                    title="They are in scenes together, but there is nothing between them worth mapping: stop suggesting it"
                    onClick={() => m.commit(markNotLinked(tree, s.a, s.b, (n) => inputs.sceneCounts.get(n) ?? 0))}
                  >
                    Not a relationship
                  </button>
                </div>
              </li>
            ))}
          </ul>
          {more > 0 && (
            <button type="button" className="qm-charmap-link" onClick={() => setAllSuggestions(!allSuggestions)}>
              {allSuggestions ? "Show fewer" : `Show ${more} more`}
            </button>
          )}
        </Section>
      )}
      {told.length > 0 && (
        <Section title={`Never in a scene together · ${told.length}`}>
          <ul className="qm-charmap-told">
            {told.map((r) => (
              <li key={r.id}>
                {r.chars[0]} and {r.chars[1]}: their relationship is told, never shown on a card.
              </li>
            ))}
          </ul>
        </Section>
      )}
      {at && (
        <Section title={`In this ${unit} · ${at.present.length}`}>
          {at.present.map((r) => (
            <RelationshipRow key={r.id} rel={r} onClick={() => p.selectRel(r.id)} />
          ))}
        </Section>
      )}
      {at && at.apart.length > 0 && (
        <Section title={`Apart for a while · ${at.apart.length}`}>
          <ul className="qm-charmap-told">
            {at.apart.map((a) => (
              <li key={a.rel.id}>{a.text}</li>
            ))}
          </ul>
        </Section>
      )}
      {tree.relationships.length > 0 && (
        <Section
          title="All links"
          aside={
            <label className="qm-charmap-sort">
              Sort links
              <select value={sort} onChange={(e) => setSort(e.target.value as LinkSort)}>
                {LINK_SORTS.map((s) => (
                  <option key={s.id} value={s.id}>
                    {s.label}
                  </option>
                ))}
              </select>
            </label>
          }
        >
          {sorted.map((r) => (
            <RelationshipRow key={r.id} rel={r} onClick={() => p.selectRel(r.id)} />
          ))}
        </Section>
      )}
      <GroupsSection {...p} />
    </>
  );
}
