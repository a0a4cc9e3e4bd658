// How the merge dialog files the change list: six groups in a fixed order,
// the badge of each kind, and the sub-headings of kinds listed more than once.

import type { ChangeItem, ChangeKind } from "./changeList";

export type MergeAction = "add" | "update" | "replace" | "remove";

export interface MergeGroup {
  id: "boards" | "characters" | "locations" | "story" | "timeline" | "removed";
  title: string;
  color: string;
  kinds: readonly ChangeKind[];
}

export const MERGE_GROUPS: readonly MergeGroup[] = [
  {
    id: "boards",
    title: "Boards",
    color: "#f59e0b",
    kinds: ["board-new", "slot-added", "slot-changed", "card-dots", "board-structure", "board-settings", "elements-moved", "beat-versions"],
  },
  {
    id: "characters",
    title: "Characters",
    color: "#3b82f6",
    kinds: [
      "char-new",
      "char-entries",
      "char-bio",
      "char-facts",
      "char-backstory",
      "char-notes",
      "char-color",
      "char-tier",
      "char-photo",
      "char-refs",
    ],
  },
  {
    id: "locations",
    title: "Locations",
    color: "#10b981",
    kinds: ["loc-new", "loc-entries", "loc-notes", "loc-photo", "loc-refs", "loc-map"],
  },
  {
    id: "story",
    title: "Story Elements",
    color: "#8b5cf6",
    kinds: [
      "sq-new",
      "sq-changed",
      "pp-new",
      "pp-changed",
      "obj-new",
      "obj-changed",
      "cmm-group-new",
      "cmm-link-new",
      "cmm-focus-new",
      "rel-changed",
      "ki-new",
      "ki-changed",
      "arc-groups",
      "note-new",
      "note-changed",
    ],
  },
  { id: "timeline", title: "Timeline & Structure", color: "#ef4444", kinds: ["timeline", "chapter-act-map"] },
  {
    id: "removed",
    title: "Deleted in their copy",
    color: "#ef4444",
    kinds: ["sq-removed", "pp-removed", "ki-removed", "note-removed", "obj-removed"],
  },
];

const ADD: ReadonlySet<ChangeKind> = new Set<ChangeKind>([
  "char-new",
  "char-entries",
  "char-facts",
  "char-backstory",
  "char-refs",
  "loc-new",
  "loc-entries",
  "loc-refs",
  "sq-new",
  "pp-new",
  "cmm-group-new",
  "cmm-link-new",
  "cmm-focus-new",
  "ki-new",
  "note-new",
  "board-new",
  "obj-new",
  "slot-added",
  "beat-versions",
]);
const UPDATE: ReadonlySet<ChangeKind> = new Set<ChangeKind>(["slot-changed", "elements-moved", "card-dots"]);
const REMOVE: ReadonlySet<ChangeKind> = new Set<ChangeKind>(["sq-removed", "pp-removed", "ki-removed", "note-removed", "obj-removed"]);

/** The badge of a kind. */
export function actionOf(kind: ChangeKind): MergeAction {
  if (ADD.has(kind)) return "add";
  if (UPDATE.has(kind)) return "update";
  if (REMOVE.has(kind)) return "remove";
  return "replace";
}

export const ACTION_BADGES: Readonly<Record<MergeAction, { text: string; legend: string; color: string }>> = {
  add: { text: "ADD", legend: "New data added", color: "#16a34a" },
  update: { text: "UPDATE", legend: "Named scenes overwritten", color: "#d97706" },
  replace: { text: "REPLACE", legend: "Your version replaced", color: "#ea580c" },
  remove: { text: "REMOVE", legend: "Deleted, only if ticked", color: "#ea580c" },
};

/** Sub-heading of the rows of a kind shown more than once; kinds sharing a heading are listed together. */
const SUB_HEADINGS: Partial<Record<ChangeKind, string>> = {
  "sq-new": "New story questions",
  "sq-changed": "Story questions",
  "sq-removed": "Story questions",
  "pp-new": "New plants & payoffs",
  "pp-changed": "Plants & payoffs",
  "pp-removed": "Plants & payoffs",
  "ki-new": "New knowledge items",
  "ki-changed": "Knowledge items",
  "ki-removed": "Knowledge items",
  "obj-new": "New objects",
  "obj-changed": "Objects",
  "obj-removed": "Objects",
  "note-changed": "Notes",
  "note-removed": "Notes",
  "beat-versions": "Drafts and takes",
  "note-new": "New notes",
  "char-new": "New characters",
  "char-entries": "Character motivations",
  "char-bio": "Character bios",
  "char-facts": "Character facts",
  "char-backstory": "Character backstory",
  "char-notes": "Character notes",
  "char-color": "Character colours",
  "char-photo": "Character photos",
  "char-refs": "Character reference photos",
  "char-tier": "Character tiers",
  "arc-groups": "Arc groups",
  "loc-new": "New locations",
  "loc-entries": "Location details",
  "loc-notes": "Location notes",
  "loc-photo": "Location photos",
  "loc-refs": "Location reference photos",
  "cmm-group-new": "New motivation groups",
  "cmm-link-new": "New motivation links",
  "cmm-focus-new": "New focus items",
};

export function subHeadingOf(kind: ChangeKind): string | null {
  return SUB_HEADINGS[kind] ?? null;
}

export function groupOf(kind: ChangeKind): MergeGroup {
  return MERGE_GROUPS.find((g) => g.kinds.includes(kind)) ?? MERGE_GROUPS[3];
}

/** A board row's board: its id, else (older lists) its name. */
export function boardKeyOf(item: ChangeItem): string {
  return item.boardId ?? `name:${item.board ?? ""}`;
}
