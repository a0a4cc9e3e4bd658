// Which arcs a card carries and how its rows read them: the questions, plants
// and knowledge linked to the card (by uid, else by slot), the questions and
// plants that name its title or POV character, each with the card's role in
// it, in the order of its kind's types; and the counts of the footer.

import { ARC_ANCHOR_FIELDS, type ArcCardRef, type ArcItem, type ArcLists } from "../../../../planner/model";
import { ARC_KIND_META, arcDisplayName, arcIsOnCard, arcTypeOf, type ArcKind, type ArcRole } from "../../model";
import { cardArcIndex, slotKey } from "./cardArcIndex";

export type { ArcCardRef };

const uidOf = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);
const stackOf = (v: unknown): number | null => (typeof v === "number" ? v : null);

/** The card's role in an arc: its start, its end, a step, or null when it holds none. */
export function cardRoleIn(kind: ArcKind, arc: ArcItem, card: ArcCardRef): ArcRole | null {
  const f = ARC_ANCHOR_FIELDS[kind];
  if (card.uid) {
    if (uidOf(arc.cardUid) === card.uid) return "start";
    if (uidOf(arc.endCardUid) === card.uid) return "end";
    return Array.isArray(arc.stageCardUids) && arc.stageCardUids.includes(card.uid) ? "mid" : null;
  }
  if (stackOf(arc.stackIdx) !== card.stack) return null;
  if (arc[f.start] === card.slot) return "start";
  if (arc[f.end] === card.slot) return "end";
  return Array.isArray(arc[f.mids]) && (arc[f.mids] as unknown[]).includes(card.slot) ? "mid" : null;
}

/** True when a question or plant names the card's title or its POV character among its characters. */
function namesCard(arc: ArcItem, card: ArcCardRef): boolean {
  if (!Array.isArray(arc.charNames)) return false;
  const names = arc.charNames.filter((n): n is string => typeof n === "string" && n !== "");
  return (card.title !== "" && names.includes(card.title)) || (card.pov !== null && names.includes(card.pov));
}

/** True when the card lists the arc: linked to it, or (questions and plants) naming it. */
export function arcListedOnCard(kind: ArcKind, arc: ArcItem, card: ArcCardRef): boolean {
  if (arcIsOnCard(kind, arc, card.slot, card.stack, card.uid)) return true;
  return kind !== "kn" && namesCard(arc, card);
}

/** One arc row of a card. */
export interface CardArcRow {
  kind: ArcKind;
  id: string;
  name: string;
  typeLabel: string;
  color: string;
  /** The card's role, null for an arc that only names the card. */
  role: ArcRole | null;
  /** The second line: the type, and for plants and knowledge the role word. */
  detail: string;
  /** "✓" closed, "–" dropped, else "". */
  mark: string;
  item: ArcItem;
}

const ROLE_WORD: Readonly<Record<"pp" | "kn", Readonly<Record<ArcRole, string>>>> = {
  pp: { start: "Planted", mid: "Appears", end: "Paid Off" },
  kn: { start: "Introduced", mid: "Active", end: "Resolved" },
};

function markOf(kind: ArcKind, status: unknown): string {
  if (status === ARC_KIND_META[kind].closedStatus) return "✓";
  return status === "dropped" && kind !== "sq" ? "–" : "";
}

function rowOf(kind: ArcKind, arc: ArcItem & { id: string }, card: ArcCardRef): CardArcRow {
  const type = arcTypeOf(kind, arc.type);
  const role = cardRoleIn(kind, arc, card);
  const detail = kind === "sq" ? type.label : `${type.label} · ${ROLE_WORD[kind][role ?? "mid"]}`;
  return {
    kind,
    id: arc.id,
    name: arcDisplayName(kind, arc),
    typeLabel: type.label,
    color: type.color,
    role,
    detail,
    mark: markOf(kind, arc.status),
    item: arc,
  };
}

/** The rank of a type in its kind's order; unknown types after every known one. */
function typeRank(kind: ArcKind, type: unknown): number {
  const i = ARC_KIND_META[kind].types.findIndex((t) => t.type === type);
  return i < 0 ? ARC_KIND_META[kind].types.length : i;
}

/** The arcs of a kind the card lists, in list order. */
export function cardArcs(kind: ArcKind, list: readonly ArcItem[], card: ArcCardRef): (ArcItem & { id: string })[] {
  const index = cardArcIndex(kind, list);
  const found = new Set<number>(card.uid ? (index.byUid.get(card.uid) ?? []) : (index.bySlot.get(slotKey(card.slot, card.stack)) ?? []));
  if (kind !== "kn") {
    if (card.title !== "") for (const i of index.byName.get(card.title) ?? []) found.add(i);
    if (card.pov) for (const i of index.byName.get(card.pov) ?? []) found.add(i);
  }
  return [...found].sort((a, b) => a - b).map((i) => index.entries[i]);
}

/** The arcs of a kind the card lists, as rows in its kind's type order (list order within a type). */
export function cardArcRows(kind: ArcKind, list: readonly ArcItem[], card: ArcCardRef): CardArcRow[] {
  const rows = cardArcs(kind, list, card);
  const ordered =
    kind === "kn"
      ? rows
      : rows
          .map((a, i) => ({ a, i, r: typeRank(kind, a.type) }))
          .sort((x, y) => x.r - y.r || x.i - y.i)
          .map((x) => x.a);
  return ordered.map((a) => rowOf(kind, a, card));
}

/** How many arcs of each kind the card lists. */
export interface CardArcCounts {
  questions: number;
  plants: number;
  knowledge: number;
}

export function cardArcCounts(lists: ArcLists, card: ArcCardRef): CardArcCounts {
  return {
    questions: cardArcs("sq", lists.storyQuestions, card).length,
    plants: cardArcs("pp", lists.plantPayoffs, card).length,
    knowledge: cardArcs("kn", lists.knowledgeItems, card).length,
  };
}

/** The footer's plants button: "+ Plant", "1 Plant", "3 Plants". */
export function plantsButtonLabel(counts: CardArcCounts): string {
  const n = counts.plants;
  return n === 0 ? "+ Plant" : `${n} ${n === 1 ? "Plant" : "Plants"}`;
}

/** The footer's questions button, counting questions and knowledge: "+ Question", "2 Knowledge", "3 Questions". */
export function questionsButtonLabel(counts: CardArcCounts): string {
  const n = counts.questions + counts.knowledge;
  if (n === 0) return "+ Question";
  if (counts.questions === 0) return `${counts.knowledge} Knowledge`;
  return `${n} ${n === 1 ? "Question" : "Questions"}`;
}
