// Craft Deployment: the techniques and categories across the book, the
// clusters of one move repeated, and the readings.

import { useMemo } from "react";
import { BarRow, EmptyState, InsightList, Section, Tile, Tiles, percent } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { NO_TECHNIQUES, craftDeployment } from "../model";

function CountBars({ title, counts }: { title: string; counts: readonly { name: string; count: number }[] }) {
  const top = Math.max(1, counts[0]?.count ?? 1);
  return (
    <Section title={title}>
      <ul className="qm-rp-bars">
        {counts.map((t) => (
          <BarRow key={t.name} label={t.name} value={(100 * t.count) / top} note={`${t.count} sc`} />
        ))}
      </ul>
    </Section>
  );
}

/** The Craft Deployment report. */
export function CraftReport({ data, onScene }: ReportProps) {
  const c = useMemo(() => craftDeployment(data.rows, data.techniques), [data]);
  if (!c) return <EmptyState>{NO_TECHNIQUES}</EmptyState>;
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
        <CountBars title="Most used techniques" counts={c.techniques} />
        <CountBars title="By category" counts={c.categories} />
      </div>
      <InsightList insights={c.insights} onScene={onScene} />
    </div>
  );
}
