// What the reading views need to know of each arc kind: its types with their
// labels and colours, its role words, its closed status and its untitled name.

import type { ArcKind } from "../../../../planner/model";
import { ARC_KIND_META } from "../../model";

export { DONE_SAGE, isClosedStatus } from "../../model";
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

// The types are the records' own (the tagging vocabularies), so every arc screen shows one colour per type.
const types = (kind: ArcKind): ArcTypeInfo[] => ARC_KIND_META[kind].types.map((t) => ({ id: t.type, label: t.label, color: t.color }));

/** The three kinds, as the Arcs panel lists them. */
export const ARC_KIND_INFO: Readonly<Record<ArcKind, ArcKindInfo>> = Object.freeze({
  sq: {
    types: types("sq"),
    fallbackColor: "#f59e0b",
    closedStatus: "answered",
    untitled: "Untitled question",
    words: ["Raised", "Active", "Answered"],
    nameField: "text",
  },
  pp: {
    types: types("pp"),
    fallbackColor: "#0d9488",
    closedStatus: "paid-off",
    untitled: "Untitled plant",
    words: ["Plant", "Appears", "Payoff"],
    nameField: "name",
  },
  kn: {
    types: types("kn"),
    fallbackColor: "#3b82f6",
    closedStatus: "resolved",
    untitled: "Untitled knowledge",
    words: ["Introduced", "Active", "Resolved"],
    nameField: "name",
  },
});

/** The label and colour of a type; an unknown type shows its own id and the kind's colour, a missing one is the kind's first type. */
export function arcTypeInfo(kind: ArcKind, type: unknown): ArcTypeInfo {
  const info = ARC_KIND_INFO[kind];
  if (typeof type !== "string" || type === "") return info.types[0];
  return info.types.find((t) => t.id === type) ?? { id: type, label: type, color: info.fallbackColor };
}
