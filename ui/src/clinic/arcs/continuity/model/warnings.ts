// What the continuity checks say, kind by kind.

export type WarningKind = "flashback-date" | "flashforward-date" | "goes-back" | "day-back" | "day-date" | "zone-day" | "same-time" | "age";

export interface ContinuityWarning {
  id: string;
  kind: WarningKind;
  /** The card concerned first, then the card it conflicts with; empty for an age. */
  uids: string[];
  message: string;
  offer?: "flashback";
}

/** "<n> day" or "<n> days". */
export const dayCount = (n: number): string => `${n} ${n === 1 ? "day" : "days"}`;
