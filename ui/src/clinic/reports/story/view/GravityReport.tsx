// Character Gravity & Absence: the cast's share of the page, POV time and
// longest absence.

import { useMemo } from "react";
import { BarRow, EmptyState, InsightList, Section, Tile, Tiles, percent } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { characterGravity } from "../model";

/** The Character Gravity report. */
export function GravityReport({ data, onScene }: ReportProps) {
  const g = useMemo(() => characterGravity(data.rows), [data]);
  if (!g) {
    return (
      <EmptyState>
        No characters are tagged to scenes yet. Tag characters to the scenes they appear in, and set a POV character, to see the ensemble
        balance here.
      </EmptyState>
    );
  }
  const lead = g.cast[0];
  return (
    <div className="qm-rp-report">
      <Tiles>
        <Tile label="Cast on the page" value={g.cast.length} />
        <Tile label="Lead presence" value={`${Math.round(lead.share * 100)}%`} note={lead.name} />
        <Tile label="POV share" value={`${Math.round(g.povShare * 100)}%`} note="held by the top POV" />
        <Tile
          label="Longest absence"
          value={g.longest && g.longest.gap > 0 ? `${g.longest.gap} sc` : "–"}
          note={g.longest && g.longest.gap > 0 ? g.longest.name : "no long gaps"}
        />
      </Tiles>
      <Section title="Share of the page">
        <ul className="qm-rp-bars">
          {g.cast.map((c) => (
            <BarRow
              key={c.name}
              label={c.name}
              value={percent(c.count, data.rows.length)}
              colour={data.charColors[c.name]}
              note={`${c.count} sc · POV ${c.pov} · gap ${c.gap}`}
            />
          ))}
        </ul>
      </Section>
      <InsightList insights={g.insights} onScene={onScene} />
    </div>
  );
}
