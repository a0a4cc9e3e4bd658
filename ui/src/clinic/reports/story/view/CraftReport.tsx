// Craft Deployment: the techniques and categories across the book, the
// clusters of one move repeated, and the readings.

import { useMemo } from "react";
import { BarRow, EmptyState, InsightList, Section, Tile, Tiles, percent } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { NO_TECHNIQUES, craftDeployment } from "../model";

/** The Craft Deployment report. */
export function CraftReport({ data, onScene }: ReportProps) {
  const c = useMemo(() => craftDeployment(data.rows, data.techniques), [data]);
  if (!c) return <EmptyState>{NO_TECHNIQUES}</EmptyState>;
  const topTech = Math.max(1, c.techniques[0]?.count ?? 1);
  const topCat = Math.max(1, c.categories[0]?.count ?? 1);
  return (
    <div className="qm-rp-report">
      <Tiles>
        <Tile label="Scenes with a technique" value={`${c.used}/${c.total}`} note={`${percent(c.used, c.total)}% covered`} />
        <Tile label="Distinct techniques" value={c.distinct} />
        <Tile label="Variety" value={`${Math.round(c.variety * 100)}%`} note="unique per tagged scene" />
        <Tile
          label="Clusters"
          value={c.clusters.length}
          note={c.clusters.length === 0 ? "none repeat 3+" : "same move, 3+ in a row"}
          tone={c.clusters.length > 0 ? "warning" : undefined}
        />
      </Tiles>
      <div className="qm-rp-columns">
        <Section title="Most used techniques">
          <ul className="qm-rp-bars">
            {c.techniques.map((t) => (
              <BarRow key={t.name} label={t.name} value={(100 * t.count) / topTech} note={`${t.count} sc`} />
            ))}
          </ul>
        </Section>
        <Section title="By category">
          <ul className="qm-rp-bars">
            {c.categories.map((t) => (
              <BarRow key={t.name} label={t.name} value={(100 * t.count) / topCat} note={`${t.count} sc`} />
            ))}
          </ul>
        </Section>
      </div>
      <InsightList insights={c.insights} onScene={onScene} />
    </div>
  );
}
