// What a side panel lists: its arcs filtered by type, characters and status,
// then laid out in status sections. Questions and plants put their
// character-type arcs after the others, grouped by the character they are
// about, so a cast member's arcs read together.

import { ARC_KIND_META, isArcEntry, type ArcKind } from "../../model";
import type { ArcItem } from "../../../../planner/model";

/** The status buttons: every arc, the open ones, the closed ones, the dropped ones. */
export type SideStatusFilter = "all" | "open" | "closed" | "dropped";

export interface SideFilters {
  /** A type id, or "all". */
  type: string;
  /** Chosen characters: an arc with any of them is listed. */
  chars: readonly string[];
  status: SideStatusFilter;
}

export const NO_SIDE_FILTERS: SideFilters = { type: "all", chars: [], status: "all" };

/** A listed arc: its record with a readable id. */
export type SideArc = ArcItem & { id: string };

/** The characters tagged on an arc. */
export function arcChars(arc: ArcItem): string[] {
  return Array.isArray(arc.charNames) ? arc.charNames.filter((c): c is string => typeof c === "string" && c !== "") : [];
}

/** An arc's status bucket: open, closed (the kind's closed status) or dropped. */
export function statusBucket(kind: ArcKind, status: unknown): "open" | "closed" | "dropped" {
  if (status === "dropped") return "dropped";
  return status === ARC_KIND_META[kind].closedStatus ? "closed" : "open";
}

/** The kind's arcs the filters let through, in list order; entries that are not readable records are skipped. */
export function filterSideArcs(kind: ArcKind, list: readonly unknown[], filters: SideFilters): SideArc[] {
  return list.filter((a): a is SideArc => {
    if (!isArcEntry(a)) return false;
    if (filters.type !== "all" && a.type !== filters.type) return false;
    if (filters.chars.length > 0 && !arcChars(a).some((c) => filters.chars.includes(c))) return false;
    return filters.status === "all" || statusBucket(kind, a.status) === filters.status;
  });
}

/** The character-type arcs of a section under one character (null: "Unassigned"). */
export interface CharacterGroup {
  name: string | null;
  arcs: SideArc[];
}

/** One section of the list. */
export interface SideSection {
  /** "open", "closed", "dropped", or "all" for the one list of a filtered plants panel. */
  id: "open" | "closed" | "dropped" | "all";
  /** Null for the one list, which has no heading. */
  label: string | null;
  arcs: SideArc[];
  /** Character-type arcs under "By Character" (questions and plants). */
  byCharacter: CharacterGroup[];
}

const SECTION_LABEL: Readonly<Record<ArcKind, readonly [string, string, string]>> = {
  sq: ["Open", "Answered", "Dropped"],
  pp: ["Open", "Paid Off", "Dropped"],
  kn: ["Open", "Resolved", "Dropped"],
};

function splitByCharacter(kind: ArcKind, arcs: SideArc[]): { arcs: SideArc[]; byCharacter: CharacterGroup[] } {
  if (kind === "kn") return { arcs, byCharacter: [] };
  const plain = arcs.filter((a) => a.type !== "character");
  const groups = new Map<string | null, SideArc[]>();
  for (const a of arcs) {
    if (a.type !== "character") continue;
    const name = arcChars(a)[0] ?? null;
    if (name !== null) groups.set(name, [...(groups.get(name) ?? []), a]);
  }
  const unassigned = arcs.filter((a) => a.type === "character" && arcChars(a).length === 0);
  const byCharacter: CharacterGroup[] = [...groups].map(([name, list]) => ({ name, arcs: list }));
  if (unassigned.length > 0) byCharacter.push({ name: null, arcs: unassigned });
  return { arcs: plain, byCharacter };
}

/** The filtered arcs in the panel's sections; empty sections are left out. */
export function sideSections(kind: ArcKind, arcs: readonly SideArc[], status: SideStatusFilter): SideSection[] {
  if (kind === "pp" && status !== "all") return [{ id: "all", label: null, ...splitByCharacter(kind, [...arcs]) }];
  const labels = SECTION_LABEL[kind];
  const ids = ["open", "closed", "dropped"] as const;
  return ids
    .map((id, i) => ({
      id,
      label: labels[i],
      ...splitByCharacter(
        kind,
        arcs.filter((a) => statusBucket(kind, a.status) === id),
      ),
    }))
    .filter((s) => s.arcs.length > 0 || s.byCharacter.length > 0);
}

/** The number of open arcs in a list (neither closed nor dropped). */
export function openArcCount(kind: ArcKind, list: readonly unknown[]): number {
  let n = 0;
  for (const a of list) if (isArcEntry(a) && statusBucket(kind, a.status) === "open") n++;
  return n;
}

/** The types the type filter offers, in the kind's order. */
export function typeChoices(kind: ArcKind): { type: string; label: string }[] {
  return ARC_KIND_META[kind].types.map((t) => ({ type: t.type, label: t.label }));
}

/** The next status of a question's status mark: open → answered → dropped → open. */
export function cycleQuestionStatus(status: unknown): string {
  if (status === "answered") return "dropped";
  if (status === "dropped") return "open";
  return "answered";
}
