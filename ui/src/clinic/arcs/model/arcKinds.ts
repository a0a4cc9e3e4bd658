// What each arc kind calls things: its types (label, short form, colour), its
// statuses and their colours, its role words and the name of an untitled arc.
// The type tables are the tagging vocabularies, so the prose tools and the arc
// screens never disagree about a colour.

import type { ArcKind } from "../../../planner/model";
import { BW_KN_TYPE_CONFIGS, PP_TYPE_META, SQ_TYPE_META, type TagKind } from "../../../writer/tagging/model";

export type { ArcKind };

/** An arc's status: open, its kind's closed status, or dropped. */
export type ArcStatus = "open" | "answered" | "paid-off" | "resolved" | "dropped";

/** A step's role in its arc. */
export type ArcRole = "start" | "mid" | "end";

/** The colour of a closed arc and of an arc's end. */
export const DONE_SAGE = "#99b898";
/** The colour of a dropped arc and of an unknown type. */
export const DROPPED_GREY = "#64748b";

/** Everything a kind names. */
export interface ArcKindMeta {
  readonly types: readonly TagKind[];
  /** The type of a new record. */
  readonly newType: string;
  readonly closedStatus: Exclude<ArcStatus, "open" | "dropped">;
  /** The colour of an open arc. */
  readonly openColor: string;
  readonly closedLabel: string;
  /** The role words of menus and labels: start, step, end. */
  readonly roleWords: Readonly<Record<ArcRole, string>>;
  readonly untitled: string;
  /** The colour of a row whose type is unknown. */
  readonly rowColor: string;
}

export const ARC_KIND_META: Readonly<Record<ArcKind, ArcKindMeta>> = {
  sq: {
    types: SQ_TYPE_META,
    newType: "central",
    closedStatus: "answered",
    openColor: "#365690",
    closedLabel: "✓ Answered",
    roleWords: { start: "Raised", mid: "Active", end: "Answered" },
    untitled: "Untitled question",
    rowColor: "#f59e0b",
  },
  pp: {
    types: PP_TYPE_META,
    newType: "object",
    closedStatus: "paid-off",
    openColor: "#0d9488",
    closedLabel: "✓ Paid Off",
    roleWords: { start: "Planted", mid: "Appears", end: "Paid Off" },
    untitled: "Untitled plant",
    rowColor: "#0d9488",
  },
  kn: {
    types: BW_KN_TYPE_CONFIGS,
    newType: "reveal",
    closedStatus: "resolved",
    openColor: "#a86e2d",
    closedLabel: "✓ Resolved",
    roleWords: { start: "Introduced", mid: "Active", end: "Resolved" },
    untitled: "Untitled knowledge",
    rowColor: "#3b82f6",
  },
};

/** The short forms of question and plant types (knowledge types have none). */
export const ARC_TYPE_ABBREVIATIONS: Readonly<Partial<Record<ArcKind, Readonly<Record<string, string>>>>> = {
  sq: { central: "Cn", theme: "Th", subplot: "SP", character: "Ca" },
  pp: { object: "Ob", phrase: "Ph", information: "In", character: "Ch", symbol: "Sy", event: "Ev", location: "Lo" },
};

/** A type's label and colour; an unknown type shows its own id in grey. */
export function arcTypeOf(kind: ArcKind, type: unknown): { type: string; label: string; color: string; known: boolean } {
  const id = typeof type === "string" ? type : "";
  const found = ARC_KIND_META[kind].types.find((t) => t.type === id);
  return found
    ? { type: id, label: found.label, color: found.color, known: true }
    : { type: id, label: id, color: DROPPED_GREY, known: false };
}

/** True for a status that ends an arc: any kind's closed status, or dropped. */
export function isClosedStatus(status: unknown): boolean {
  return status === "answered" || status === "paid-off" || status === "resolved" || status === "dropped";
}

/** The label of a status: "◌ Open", the kind's closed label, or "– Dropped". */
export function arcStatusLabel(kind: ArcKind, status: unknown): string {
  if (status === "dropped") return "– Dropped";
  return status === ARC_KIND_META[kind].closedStatus ? ARC_KIND_META[kind].closedLabel : "◌ Open";
}

/** The colour of a status: the kind's own colour while open. */
export function arcStatusColor(kind: ArcKind, status: unknown): string {
  if (status === "dropped") return DROPPED_GREY;
  return status === ARC_KIND_META[kind].closedStatus ? DONE_SAGE : ARC_KIND_META[kind].openColor;
}

/** An arc's name as shown: the question's text or the item's name, else the kind's untitled name. */
export function arcDisplayName(kind: ArcKind, item: Readonly<Record<string, unknown>>): string {
  const raw = kind === "sq" ? item.text : item.name;
  const name = typeof raw === "string" ? raw.trim() : "";
  return name !== "" ? name : ARC_KIND_META[kind].untitled;
}

/**
 * The status after an end was set or cleared: dropped stays dropped; setting
 * an end closes an open arc; clearing the end that was there reopens it.
 */
export function arcStatusAfterEnd(status: string, hadEnd: boolean, hasEnd: boolean, closed: string): string {
  if (status === "dropped") return status;
  if (hasEnd && status === "open") return closed;
  if (!hasEnd && hadEnd && status === closed) return "open";
  return status;
}
