// The project-wide lists of a collaborator's copy: arcs, the motivation
// matrix and Character Map, story objects, arc groups, board notes, the
// timeline and maps, and the removals that were ticked.

import { isPlainObject } from "../../../kit/json";
import type { ChangeItem, ChangeKind } from "./changeList";
import { lenientArcGroups } from "./fingerprint";
import { affectedIds, hasKind, idOf, listOf, mapOf, ofKind, takeListItems, type MergeContext, type Rec } from "./mergeContext";

/** The ids that moves of this prefix ("sq", "pp", "ki", "note") name. */
function movedIds(ctx: MergeContext, prefix: string): Set<string> {
  const ids = new Set<string>();
  for (const item of ofKind(ctx, "elements-moved")) {
    for (const a of item.affected ?? []) if (a.startsWith(`${prefix}:`)) ids.add(a.slice(prefix.length + 1));
  }
  return ids;
}

const ARC_LISTS: readonly { key: string; prefix: string; added: ChangeKind; changed: ChangeKind }[] = [
  { key: "storyQuestions", prefix: "sq", added: "sq-new", changed: "sq-changed" },
  { key: "plantPayoffs", prefix: "pp", added: "pp-new", changed: "pp-changed" },
  { key: "knowledgeItems", prefix: "ki", added: "ki-new", changed: "ki-changed" },
];

function takeInto(ctx: MergeContext, key: string, newRows: readonly ChangeItem[], replacing: ReadonlySet<string>): void {
  if (newRows.length === 0 && replacing.size === 0) return;
  // A list this project does not keep yet stays absent.
  if (!Array.isArray(ctx.theirs[key]) && !Array.isArray(ctx.mine[key])) return;
  ctx.mine[key] = takeListItems(listOf(ctx.mine[key]), listOf(ctx.theirs[key]), newRows, replacing);
}

export function applyArcs(ctx: MergeContext): void {
  for (const list of ARC_LISTS) {
    const replacing = affectedIds(ofKind(ctx, list.changed));
    for (const id of movedIds(ctx, list.prefix)) replacing.add(id);
    takeInto(ctx, list.key, ofKind(ctx, list.added), replacing);
  }
}

export function applyMatrix(ctx: MergeContext): void {
  const parts = [
    ["cmm-group-new", "groups"],
    ["cmm-link-new", "links"],
    ["cmm-focus-new", "focusItems"],
  ] as const;
  if (parts.some(([kind]) => hasKind(ctx, kind))) {
    const mine = mapOf(ctx.mine, "cmmState");
    const theirs = mapOf(ctx.theirs, "cmmState");
    const next: Rec = { groups: [], links: [], ...mine };
    for (const [kind, member] of parts) {
      const rows = ofKind(ctx, kind);
      if (rows.length > 0) next[member] = takeListItems(listOf(mine[member]), listOf(theirs[member]), rows, new Set());
    }
    ctx.mine.cmmState = next;
  }
  if (hasKind(ctx, "rel-changed") && ctx.theirs.charRelTree !== undefined) ctx.mine.charRelTree = ctx.theirs.charRelTree;
}

const REMOVALS: readonly [ChangeKind, string][] = [
  ["sq-removed", "storyQuestions"],
  ["pp-removed", "plantPayoffs"],
  ["ki-removed", "knowledgeItems"],
  ["obj-removed", "objects"],
];

export function applyRemovals(ctx: MergeContext): void {
  for (const [kind, key] of REMOVALS) {
    const ids = affectedIds(ofKind(ctx, kind));
    if (ids.size === 0 || !Array.isArray(ctx.mine[key])) continue;
    ctx.mine[key] = listOf(ctx.mine[key]).filter((item) => !ids.has(idOf(item) ?? ""));
  }
  const notes = affectedIds(ofKind(ctx, "note-removed"));
  if (notes.size > 0) {
    ctx.mine.planners = listOf(ctx.mine.planners).map((b) =>
      isPlainObject(b) && Array.isArray(b.stickyNotes) ? { ...b, stickyNotes: b.stickyNotes.filter((n) => !notes.has(idOf(n) ?? "")) } : b,
    );
  }
}

export function applyObjects(ctx: MergeContext): void {
  const rows = ofKind(ctx, "obj-new", "obj-changed");
  if (rows.length === 0) return;
  // Every ticked row names its object, so nothing is taken that was not ticked.
  const ids = affectedIds(rows);
  const named = rows.filter((r) => (r.affected ?? []).length === 0 && r.kind === "obj-new");
  takeInto(ctx, "objects", named, ids);
}

export function applyArcGroups(ctx: MergeContext): void {
  if (!hasKind(ctx, "arc-groups")) return;
  const theirs = lenientArcGroups(ctx.theirs.arcGroups);
  const replacing = new Set(theirs.map((g) => idOf(g) as string));
  ctx.mine.arcGroups = takeListItems(listOf(ctx.mine.arcGroups), theirs, [], replacing);
}

export function applyTimelineAndMaps(ctx: MergeContext): void {
  if (hasKind(ctx, "timeline")) {
    for (const key of ["storyDateZones", "storyDays"]) if (ctx.theirs[key] !== undefined) ctx.mine[key] = ctx.theirs[key];
  }
  if (hasKind(ctx, "loc-map") && isPlainObject(ctx.theirs.locationMap)) ctx.mine.locationMap = ctx.theirs.locationMap;
  if (hasKind(ctx, "chapter-act-map") && isPlainObject(ctx.theirs.chapterActMap)) ctx.mine.chapterActMap = ctx.theirs.chapterActMap;
}

/** A note of THEIRS on the merged boards: boards that no longer exist are forgotten, and so is a pin on one. */
function rehome(note: Rec, boards: ReadonlySet<string>): Rec {
  const out: Rec = { ...note };
  const listed = listOf(note.plannerIds).filter((id): id is string => typeof id === "string" && boards.has(id));
  out.plannerIds = listed.length > 0 ? listed : null;
  if (typeof note.boardId === "string" && note.boardId !== "" && !boards.has(note.boardId)) {
    out.boardId = null;
    out.slotIndex = null;
    out.stackPos = null;
    out.cardUid = null;
  }
  return out;
}

/** Every note of a record's boards once, with the board that stores it. */
function notesOf(rec: Rec): Map<string, { note: Rec; board: string }> {
  const out = new Map<string, { note: Rec; board: string }>();
  for (const b of listOf(rec.planners)) {
    if (!isPlainObject(b) || typeof b.id !== "string") continue;
    for (const n of listOf(b.stickyNotes)) {
      const id = idOf(n);
      if (id !== null && !out.has(id)) out.set(id, { note: n as Rec, board: b.id });
    }
  }
  return out;
}

/** Board notes, once the merged board list stands. */
export function applyNotes(ctx: MergeContext): void {
  const theirs = notesOf(ctx.theirs);
  const mine = notesOf(ctx.mine);
  const wanted = affectedIds(ofKind(ctx, "note-changed"));
  for (const id of movedIds(ctx, "note")) wanted.add(id);
  for (const row of ofKind(ctx, "note-new")) {
    const ids = row.affected ?? [];
    if (ids.length > 0) ids.forEach((id) => wanted.add(id));
    else for (const id of theirs.keys()) if (!mine.has(id)) wanted.add(id);
  }
  const taken = [...wanted].filter((id) => theirs.has(id));
  if (taken.length === 0) return;

  const boards = listOf(ctx.mine.planners).filter(isPlainObject);
  const boardIds = new Set(boards.map((b) => b.id).filter((id): id is string => typeof id === "string"));
  const activeId = typeof ctx.mine.activeId === "string" && boardIds.has(ctx.mine.activeId) ? ctx.mine.activeId : ([...boardIds][0] ?? "");
  const takenIds = new Set(taken);
  const additions = new Map<string, Rec[]>();
  for (const id of taken) {
    const { note, board } = theirs.get(id) as { note: Rec; board: string };
    const placed = rehome(note, boardIds);
    // A replaced note stays on the board that holds it here; a new one goes where it was stored there.
    const home = mine.get(id)?.board ?? (typeof placed.boardId === "string" ? placed.boardId : boardIds.has(board) ? board : activeId);
    additions.set(home, [...(additions.get(home) ?? []), placed]);
  }
  ctx.mine.planners = listOf(ctx.mine.planners).map((b) => {
    if (!isPlainObject(b) || typeof b.id !== "string") return b;
    const kept = listOf(b.stickyNotes).map((n) => {
      const id = idOf(n);
      const replaced = id !== null && takenIds.has(id) ? additions.get(b.id as string)?.find((a) => a.id === id) : undefined;
      return replaced ?? n;
    });
    const present = new Set(kept.map(idOf));
    const extra = (additions.get(b.id) ?? []).filter((a) => !present.has(a.id as string));
    if (extra.length === 0 && kept.every((n, i) => n === listOf(b.stickyNotes)[i])) return b;
    return { ...b, stickyNotes: [...kept, ...extra] };
  });
}
