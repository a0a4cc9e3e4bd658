// A figure of the Debt and Load views, with its label and the line under it.

import type { ArcMetric } from "../model";

/** Props of a tile. */
export interface ArcMetricTileProps {
  metric: ArcMetric;
}

/** One tile: the label, the figure large, and its line, coloured by its accent. */
export function ArcMetricTile({ metric }: ArcMetricTileProps) {
  const accent = metric.accent ? ` qm-arcr-tile-${metric.accent}` : "";
  return (
    <div className={`qm-arcr-tile${accent}`}>
      <div className="qm-arcr-tile-label">{metric.label}</div>
      <div className="qm-arcr-tile-value">{metric.value}</div>
      <div className="qm-arcr-tile-sub">{metric.sub}</div>
    </div>
  );
}

/** The row of a view's tiles. */
export function ArcMetricTiles({ metrics }: { metrics: readonly ArcMetric[] }) {
  return (
    <div className="qm-arcr-tiles">
      {metrics.map((m) => (
        <ArcMetricTile key={m.label} metric={m} />
      ))}
    </div>
  );
}
