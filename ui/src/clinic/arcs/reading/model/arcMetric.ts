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
