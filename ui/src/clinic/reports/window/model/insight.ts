// A report's reading: one line of four kinds, a bold lead and a sentence.

export type InsightKind = "good" | "info" | "warning" | "critical";

export interface Insight {
  kind: InsightKind;
  lead: string;
  text: string;
  /** The slot the line names, when clicking it opens that scene. */
  slot?: number;
}

/** "1 scene has" / "3 scenes have": a count with its noun and verb agreeing. */
export function countPhrase(n: number, one: string, many: string): string {
  return `${n} ${n === 1 ? one : many}`;
}
