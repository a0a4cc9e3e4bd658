// What the card's Plants and Questions choosers list: the arcs linked to the
// card, the suggested questions (scored by the card's characters, location
// and title words), the rest grouped by type, each row with the state of its
// three toggles, under the chooser's filter.

import type { ArcItem } from "../../../../planner/model";
import { ARC_KIND_META, arcDisplayName, arcIsOnCard, arcTypeOf, isArcEntry, type ArcKind } from "../../model";
import type { ArcCardRef } from "./cardArcs";
import { cardHolds } from "./cardLinks";

/** One row of a chooser. */
export interface ChooserRow {
  id: string;
  /** The name cut to the chooser's length, with "…". */
  label: string;
  fullName: string;
  type: string;
  typeLabel: string;
  color: string;
  /** Whether the card is the arc's start, one of its steps, its end. */
  start: boolean;
  mid: boolean;
  end: boolean;
}

/** The longest name a row shows: plants 40, questions 46 characters. */
export const CHOOSER_NAME_MAX: Readonly<Record<ArcKind, number>> = { pp: 40, sq: 46, kn: 46 };

/** More entries than this, and the chooser offers a filter. */
export const FILTER_FROM = 3;

export function cutName(text: string, max: number): string {
  const chars = [...text];
  return chars.length > max ? `${chars.slice(0, max).join("")}…` : text;
}

function rowOf(kind: ArcKind, arc: ArcItem & { id: string }, card: ArcCardRef): ChooserRow {
  const name = arcDisplayName(kind, arc);
  const type = arcTypeOf(kind, arc.type);
  return {
    id: arc.id,
    label: cutName(name, CHOOSER_NAME_MAX[kind]),
    fullName: name,
    type: type.type,
    typeLabel: type.label,
    color: type.color,
    start: cardHolds(kind, arc, card, "start"),
    mid: cardHolds(kind, arc, card, "mid"),
    end: cardHolds(kind, arc, card, "end"),
  };
}

function matches(kind: ArcKind, arc: ArcItem, filter: string): boolean {
  const f = filter.trim().toLowerCase();
  return f === "" || arcDisplayName(kind, arc).toLowerCase().includes(f);
}

/** The linked arcs and the others a chooser lists. */
export interface LinkedAndOther {
  linked: ChooserRow[];
  other: ChooserRow[];
}

/** Plants and knowledge: those linked to the card, then the others: plants not dropped, knowledge still open. */
export function linkedAndOther(kind: ArcKind, list: readonly ArcItem[], card: ArcCardRef, filter: string): LinkedAndOther {
  const out: LinkedAndOther = { linked: [], other: [] };
  for (const arc of list) {
    if (!isArcEntry(arc) || !matches(kind, arc, filter)) continue;
    if (arcIsOnCard(kind, arc, card.slot, card.stack, card.uid)) out.linked.push(rowOf(kind, arc, card));
    else if (kind === "kn" ? (arc.status ?? "open") === "open" : arc.status !== "dropped") out.other.push(rowOf(kind, arc, card));
  }
  return out;
}

/** How well an open question fits the card: its characters, its location and the longer words of its title named in it. */
export function questionScore(text: string, card: ArcCardRef): number {
  const t = text.toLowerCase();
  let score = 0;
  for (const c of card.chars) if (c.trim() !== "" && t.includes(c.toLowerCase())) score += 10;
  if (card.location && card.location.trim() !== "" && t.includes(card.location.toLowerCase())) score += 5;
  for (const w of card.title.split(/\s+/)) if (w.length > 3 && t.includes(w.toLowerCase())) score += 1;
  return score;
}

/** The Questions tab. */
export interface QuestionSections {
  linked: ChooserRow[];
  /** Best first; empty while a filter is typed. */
  suggested: ChooserRow[];
  /** The remaining open questions by type, in the types' order. */
  groups: { type: string; label: string; rows: ChooserRow[] }[];
  /** The number of open questions (the filter shows from four on). */
  open: number;
}

export function questionSections(list: readonly ArcItem[], card: ArcCardRef, filter: string): QuestionSections {
  const linked: ChooserRow[] = [];
  const candidates: { row: ChooserRow; score: number; i: number }[] = [];
  let open = 0;
  const typed = filter.trim() !== "";
  list.forEach((arc, i) => {
    if (!isArcEntry(arc)) return;
    const isOpen = arc.status === "open" || arc.status === undefined;
    if (isOpen) open++;
    if (!matches("sq", arc, filter)) return;
    if (arcIsOnCard("sq", arc, card.slot, card.stack, card.uid)) linked.push(rowOf("sq", arc, card));
    else if (isOpen) candidates.push({ row: rowOf("sq", arc, card), score: typed ? 0 : questionScore(arcDisplayName("sq", arc), card), i });
  });
  const suggested = candidates.filter((c) => c.score > 0).sort((a, b) => b.score - a.score || a.i - b.i);
  const rest = candidates.filter((c) => c.score <= 0).map((c) => c.row);
  const known = ARC_KIND_META.sq.types;
  const groups = known.map((t) => ({ type: t.type, label: t.label, rows: rest.filter((r) => r.type === t.type) }));
  const unknown = rest.filter((r) => !known.some((t) => t.type === r.type));
  if (unknown.length > 0) groups.push({ type: "", label: "Other", rows: unknown });
  return { linked, suggested: suggested.map((c) => c.row), groups: groups.filter((g) => g.rows.length > 0), open };
}
