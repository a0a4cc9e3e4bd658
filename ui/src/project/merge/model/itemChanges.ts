// The rows of the project's listed items: story questions, plants, board
// notes, the motivation matrix, knowledge, story objects, their removals,
// arc groups, moves and the maps replaced whole.

import { isPlainObject } from "../../../kit/json";
import { get, has, sentSame, sentSameValue, type ChangeRows, type Moves, type Sides } from "./changeRows";
import type { ChangeKind } from "./changeList";
import { arcGroupHash, boardNotesOf, lenientArcGroups, type Fingerprint } from "./fingerprint";
import { CHANGED_SINCE_SENT, counted, cut } from "./mergeTexts";

type Rec = Record<string, unknown>;

function listOf(v: unknown): Rec[] {
  return Array.isArray(v) ? v.filter(isPlainObject) : [];
}

function trimmed(v: unknown): string {
  return typeof v === "string" ? v.trim() : "";
}

/** How one kind of listed item is compared and labelled. */
interface ItemKind {
  prefix: "sq" | "pp" | "ki";
  listKey: string;
  textKey: "text" | "name";
  ids: (f: Fingerprint) => string[];
  hashes: (f: Fingerprint) => Record<string, string>;
  contentHashes: (f: Fingerprint) => Record<string, string>;
  newLabel: (text: string) => string;
  newDetail: boolean;
  untitled: string;
  changedLabel: (text: string) => string;
}

const curly = (text: string) => `“${cut(text, 80)}”`;

const QUESTIONS: ItemKind = {
  prefix: "sq",
  listKey: "storyQuestions",
  textKey: "text",
  ids: (f) => f.sqIds,
  hashes: (f) => f.sqHashes,
  contentHashes: (f) => f.sqContentHashes,
  newLabel: () => "New story question",
  newDetail: true,
  untitled: "Untitled story question",
  changedLabel: curly,
};
const PLANTS: ItemKind = {
  prefix: "pp",
  listKey: "plantPayoffs",
  textKey: "name",
  ids: (f) => f.ppIds,
  hashes: (f) => f.ppHashes,
  contentHashes: (f) => f.ppContentHashes,
  newLabel: (name) => (name ? `New plant: ${name}` : "New plant/payoff"),
  newDetail: false,
  untitled: "Untitled plant",
  changedLabel: (name) => name,
};
const KNOWLEDGE: ItemKind = {
  prefix: "ki",
  listKey: "knowledgeItems",
  textKey: "name",
  ids: (f) => f.knowledgeItemIds,
  hashes: (f) => f.knowledgeItemHashes,
  contentHashes: (f) => f.knowledgeItemContentHashes,
  newLabel: () => "New knowledge item",
  newDetail: false,
  untitled: "Untitled knowledge item",
  changedLabel: (name) => name,
};

function firstById(list: readonly Rec[]): Map<string, Rec> {
  const out = new Map<string, Rec>();
  for (const item of list) if (typeof item.id === "string" && !out.has(item.id)) out.set(item.id, item);
  return out;
}

function itemRows(sides: Sides, rows: ChangeRows, moves: Moves, kind: ItemKind): void {
  const { t, base } = sides;
  const items = firstById(listOf(sides.theirs[kind.listKey]));
  for (const id of kind.ids(t)) {
    const item = items.get(id)!;
    const text = trimmed(item[kind.textKey]);
    const hash = get(kind.hashes(t), id);
    if (sentSame(sides, kind.hashes, id, hash)) continue;
    if (!has(kind.hashes(base), id)) {
      const detail = kind.newDetail && text !== "" ? text.slice(0, 90) : undefined;
      rows.add(`${kind.prefix}-new` as ChangeKind, kind.newLabel(text), { detail, affected: [id] });
    } else if (hash !== get(kind.hashes(base), id)) {
      if (get(kind.contentHashes(t), id) === get(kind.contentHashes(base), id)) moves.push(`${kind.prefix}:${id}`);
      else rows.add(`${kind.prefix}-changed` as ChangeKind, text ? kind.changedLabel(text) : kind.untitled, { affected: [id] });
    }
  }
}

function noteKind(note: Rec): string {
  return note.stem ? "stem" : note.action ? "task" : "note";
}

const capital = (s: string) => s.charAt(0).toUpperCase() + s.slice(1);

function noteRows(sides: Sides, rows: ChangeRows, moves: Moves): void {
  const { t, base } = sides;
  const notes = firstById(boardNotesOf(Array.isArray(sides.theirs.planners) ? sides.theirs.planners : []));
  for (const id of t.noteIds) {
    const note = notes.get(id)!;
    const kind = noteKind(note);
    const hash = get(t.noteHashes, id);
    if (sentSame(sides, (f) => f.noteHashes, id, hash)) continue;
    if (!has(base.noteHashes, id)) {
      const text = trimmed(note.text);
      rows.add("note-new", `New ${kind}`, { detail: text !== "" ? text.slice(0, 80) : undefined, affected: [id] });
    } else if (hash !== get(base.noteHashes, id)) {
      if (get(t.noteContentHashes, id) === get(base.noteContentHashes, id)) moves.push(`note:${id}`);
      else if (get(t.noteTextHashes, id) !== get(base.noteTextHashes, id))
        rows.add("note-changed", `${capital(kind)} text changed`, { affected: [id] });
      else rows.add("note-changed", `${capital(kind)} updated (placement, tags or status)`, { affected: [id] });
    }
  }
}

function newIdRows(sides: Sides, rows: ChangeRows, ids: (f: Fingerprint) => string[], kind: ChangeKind, label: string): void {
  const known = new Set(ids(sides.base));
  const sent = new Set(sides.sent === null ? [] : ids(sides.sent));
  for (const id of ids(sides.t)) if (!known.has(id) && !sent.has(id)) rows.add(kind, label, { affected: [id] });
}

function objectName(o: Rec | undefined): string {
  return trimmed(o?.name) || "Untitled object";
}

function objectRows(sides: Sides, rows: ChangeRows): void {
  const { t, base } = sides;
  const objects = firstById(listOf(sides.theirs.objects));
  for (const id of t.objectIds) {
    const hash = get(t.objectHashes, id);
    if (sentSame(sides, (f) => f.objectHashes, id, hash)) continue;
    const name = objectName(objects.get(id));
    if (!has(base.objectHashes, id)) rows.add("obj-new", name, { subject: name, affected: [id] });
    else if (hash !== get(base.objectHashes, id)) rows.add("obj-changed", name, { subject: name, affected: [id] });
  }
}

/** Rows 6 to 12, in order; moves are gathered for the one row that lists them later. */
export function itemChangeRows(sides: Sides, rows: ChangeRows, moves: Moves): void {
  itemRows(sides, rows, moves, QUESTIONS);
  itemRows(sides, rows, moves, PLANTS);
  noteRows(sides, rows, moves);
  newIdRows(sides, rows, (f) => f.cmmGroupIds, "cmm-group-new", "New CMM group");
  newIdRows(sides, rows, (f) => f.cmmLinkIds, "cmm-link-new", "New CMM relationship link");
  newIdRows(sides, rows, (f) => f.cmmFocusItemIds, "cmm-focus-new", "New CMM focus item");
  if (
    carries(sides, "charRelTree") &&
    sides.t.charRelTreeHash !== sides.base.charRelTreeHash &&
    !sentSameValue(sides, (f) => f.charRelTreeHash, sides.t.charRelTreeHash)
  ) {
    rows.add("rel-changed", "Character relationship map changed");
  }
  itemRows(sides, rows, moves, KNOWLEDGE);
  objectRows(sides, rows);
}

/** How the removal of one kind of item is told. */
interface Removal {
  kind: ChangeKind;
  ids: (f: Fingerprint) => string[];
  /** The hashes that tell whether the item changed here since sending. */
  compare: (f: Fingerprint) => Record<string, string>;
  mineItems: (mine: Rec) => Rec[];
  textKey: "text" | "name";
  untitled: string;
}

const REMOVALS: readonly Removal[] = [
  {
    kind: "sq-removed",
    ids: (f) => f.sqIds,
    compare: (f) => f.sqContentHashes,
    mineItems: (m) => listOf(m.storyQuestions),
    textKey: "text",
    untitled: "Untitled story question",
  },
  {
    kind: "pp-removed",
    ids: (f) => f.ppIds,
    compare: (f) => f.ppContentHashes,
    mineItems: (m) => listOf(m.plantPayoffs),
    textKey: "name",
    untitled: "Untitled plant",
  },
  {
    kind: "ki-removed",
    ids: (f) => f.knowledgeItemIds,
    compare: (f) => f.knowledgeItemContentHashes,
    mineItems: (m) => listOf(m.knowledgeItems),
    textKey: "name",
    untitled: "Untitled knowledge item",
  },
  {
    kind: "note-removed",
    ids: (f) => f.noteIds,
    compare: (f) => f.noteTextHashes,
    mineItems: (m) => boardNotesOf(Array.isArray(m.planners) ? m.planners : []),
    textKey: "text",
    untitled: "An empty note",
  },
  {
    kind: "obj-removed",
    ids: (f) => f.objectIds,
    compare: (f) => f.objectHashes,
    mineItems: (m) => listOf(m.objects),
    textKey: "name",
    untitled: "Untitled object",
  },
];

/** Row 13: what the copy deleted that was sent and is still here; only a copy sent with a fingerprint can tell. */
export function removalRows(sides: Sides, rows: ChangeRows): void {
  const { sent, t, base } = sides;
  if (sent === null) return;
  for (const r of REMOVALS) {
    const theirs = new Set(r.ids(t));
    const mine = firstById(r.mineItems(sides.mine));
    for (const id of r.ids(sent)) {
      if (theirs.has(id) || !mine.has(id)) continue;
      const text = trimmed(mine.get(id)![r.textKey]);
      const here = get(r.compare(base), id);
      const then = get(r.compare(sent), id);
      const detail = here !== undefined && then !== undefined && here !== then ? CHANGED_SINCE_SENT : undefined;
      rows.add(r.kind, text ? text.slice(0, 80) : r.untitled, { detail, affected: [id] });
    }
  }
}

/** Row 15: the copy's arc groups that are new or changed. */
export function arcGroupRows(sides: Sides, rows: ChangeRows): void {
  const names: string[] = [];
  const added: string[] = [];
  const changedNames: string[] = [];
  for (const g of lenientArcGroups(sides.theirs.arcGroups)) {
    const id = g.id as string;
    const hash = arcGroupHash(g);
    if (get(sides.base.arcGroupHashes, id) === hash || sentSame(sides, (f) => f.arcGroupHashes, id, hash)) continue;
    const name = trimmed(g.name) || "Untitled group";
    names.push(name);
    (has(sides.base.arcGroupHashes, id) ? changedNames : added).push(name);
  }
  if (names.length === 0) return;
  const detail = [added.length ? `New: ${added.join(", ")}` : "", changedNames.length ? `Changed: ${changedNames.join(", ")}` : ""]
    .filter(Boolean)
    .join(". ");
  rows.add("arc-groups", `Arc groups: ${names.join(", ")}`, { detail, affected: ["arcGroups"] });
}

/** Row 16: the items that only moved with their scenes. */
export function moveRow(rows: ChangeRows, moves: Moves): void {
  if (moves.length === 0) return;
  const count = (prefix: string) => moves.filter((m) => m.startsWith(prefix)).length;
  const parts = [
    [count("pp:"), "plant"],
    [count("sq:"), "question"],
    [count("ki:"), "knowledge item"],
    [count("note:"), "note"],
  ]
    .filter(([n]) => (n as number) > 0)
    .map(([n, word]) => counted(n as number, word as string));
  rows.add("elements-moved", `${counted(moves.length, "item")} move position with their scenes`, {
    detail: `${parts.join(", ")}. Their position changes, nothing written in them does.`,
    affected: [...moves],
  });
}

/**
 * Whether the copy holds `key` at all. A map the copy leaves out has nothing to take (applying keeps the project's), so
 * it is no change, though the project's own default hashes otherwise.
 */
function carries(sides: Sides, key: string): boolean {
  return sides.theirs[key] !== undefined && sides.theirs[key] !== null;
}

/** Row 17: the timeline, the location map and the chapter act map, each replaced whole. */
export function mapRows(sides: Sides, rows: ChangeRows): void {
  const { t, base } = sides;
  const differs = (key: string, pick: (f: Fingerprint) => string) =>
    carries(sides, key) && pick(t) !== pick(base) && !sentSameValue(sides, pick, pick(t));
  if (differs("storyDateZones", (f) => f.storyDateZonesHash) || differs("storyDays", (f) => f.storyDaysHash)) {
    rows.add("timeline", "Story timeline / date zones changed");
  }
  if (differs("locationMap", (f) => f.locationMapHash)) rows.add("loc-map", "Location map changed");
  if (differs("chapterActMap", (f) => f.chapterActMapHash)) rows.add("chapter-act-map", "Chapter act map changed");
}
