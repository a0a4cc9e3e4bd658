// What the reading views need to know of each arc kind: its types with their
// labels and colours, its role words, its closed status and its untitled name.

import type { ArcKind } from "../../../../planner/model";

/** The colour of an arc's end, and of a closed arc. */
export const DONE_SAGE = "#99b898";
/** The colour of a step between start and end. */
export const STEP_GREY = "#8b93a3";

/** One type of an arc kind. */
export interface ArcTypeInfo {
  readonly id: string;
  readonly label: string;
  readonly color: string;
}

/** One arc kind's words and types. */
export interface ArcKindInfo {
  readonly types: readonly ArcTypeInfo[];
  /** The colour of a type this kind does not know. */
  readonly fallbackColor: string;
  readonly closedStatus: string;
  readonly untitled: string;
  /** The role words of a row: start, step, end. */
  readonly words: readonly [string, string, string];
  /** The field holding the arc's name. */
  readonly nameField: "text" | "name";
}

const types = (rows: readonly (readonly [string, string, string])[]): ArcTypeInfo[] =>
  rows.map(([id, label, color]) => ({ id, label, color }));

/** The three kinds, as the Arcs panel lists them. */
export const ARC_KIND_INFO: Readonly<Record<ArcKind, ArcKindInfo>> = Object.freeze({
  sq: {
    types: types([
      ["central", "Central", "#f59e0b"],
      ["theme", "Theme", "#fb7185"],
      ["subplot", "Sub Plot", "#64748b"],
      ["character", "Character", "#3b82f6"],
    ]),
    fallbackColor: "#f59e0b",
    closedStatus: "answered",
    untitled: "Untitled question",
    words: ["Raised", "Active", "Answered"],
    nameField: "text",
  },
  pp: {
    types: types([
      ["object", "Object", "#0d9488"],
      ["phrase", "Phrase", "#ea580c"],
      ["information", "Information", "#3b82f6"],
      ["character", "Character", "#6366f1"],
      ["symbol", "Symbol", "#f43f5e"],
      ["event", "Event", "#ef4444"],
      ["location", "Location", "#10b981"],
    ]),
    fallbackColor: "#0d9488",
    closedStatus: "paid-off",
    untitled: "Untitled plant",
    words: ["Plant", "Appears", "Payoff"],
    nameField: "name",
  },
  kn: {
    types: types([
      ["reveal", "Reveal", "#3b82f6"],
      ["confession", "Confession", "#ec4899"],
      ["realisation", "Realisation", "#f59e0b"],
      ["misdirection", "Misdirection", "#ef4444"],
      ["correction", "Correction", "#22c55e"],
      ["reframe", "Reframe", "#6366f1"],
      ["foreshadowing", "Foreshadowing", "#fb923c"],
      ["unreliable-narrator", "Unreliable Narrator", "#64748b"],
      ["second-read", "Second Read", "#eab308"],
      ["hidden-context", "Hidden Context", "#06b6d4"],
    ]),
    fallbackColor: "#3b82f6",
    closedStatus: "resolved",
    untitled: "Untitled knowledge",
    words: ["Introduced", "Active", "Resolved"],
    nameField: "name",
  },
});

/** True for the statuses that count as closed: any kind's closed status, or "dropped". */
export function isClosedStatus(status: string): boolean {
  return status === "answered" || status === "paid-off" || status === "resolved" || status === "dropped";
}

/** The label and colour of a type; an unknown type shows its own id and the kind's colour, a missing one is the kind's first type. */
export function arcTypeInfo(kind: ArcKind, type: unknown): ArcTypeInfo {
  const info = ARC_KIND_INFO[kind];
  if (typeof type !== "string" || type === "") return info.types[0];
  return info.types.find((t) => t.id === type) ?? { id: type, label: type, color: info.fallbackColor };
}
