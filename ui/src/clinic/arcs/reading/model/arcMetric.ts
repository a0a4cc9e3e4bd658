// One figure tile of the reading views.

/** How a tile stands out: the warning colour, amber, or not at all. */
export type ArcMetricAccent = "warning" | "amber" | null;

/** A tile: its label, the figure, the line under it and its accent. */
export interface ArcMetric {
  label: string;
  value: string;
  sub: string;
  accent: ArcMetricAccent;
}

/** "{n} {one}" or "{n} {many}". */
export function countText(n: number, one: string, many: string): string {
  return `${n} ${n === 1 ? one : many}`;
}

/** The height of a value in a chart `height` px tall whose highest value `peak` reaches 90% of it. */
export function chartValueHeight(value: number, peak: number, height: number): number {
  return peak > 0 ? (value / peak) * 0.9 * height : 0;
}
