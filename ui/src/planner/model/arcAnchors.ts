// Arc items (story questions, plants and payoffs, knowledge items) and the
// scene references of profile entries point at cards on any board. In the
// project file every anchor names its board ("stored form"); on the page the
// anchors on the active board sit in the item's own fields and the rest in
// `away` ("page form"). These functions move between the two forms.

import { isPlainObject } from "../../kit/json";
import type { UidIndex } from "./uidIndex";

export type ArcKind = "sq" | "pp" | "kn";

/** The field names one arc kind uses for its anchors. */
export interface ArcAnchorFields {
  readonly start: string;
  readonly mids: string;
  readonly end: string;
  readonly midStacks: string;
  readonly endStack: string;
}

/** The anchor fields of the three arc kinds. */
export const ARC_ANCHOR_FIELDS: Readonly<Record<ArcKind, ArcAnchorFields>> = Object.freeze({
  sq: { start: "raisedAt", mids: "stages", end: "answeredAt", midStacks: "stageStacks", endStack: "answeredStackIdx" },
  pp: { start: "plantedAt", mids: "appearances", end: "payoffAt", midStacks: "appearanceStacks", endStack: "payoffStackIdx" },
  kn: { start: "raisedAt", mids: "stages", end: "resolvedAt", midStacks: "stageStacks", endStack: "resolvedStackIdx" },
});

export const ARC_KINDS: readonly ArcKind[] = ["sq", "pp", "kn"];

/** One anchor: a card on a board. */
export interface ArcAnchor {
  board: string;
  uid: string | null;
  slot: number | null;
  stack: number | null;
}

/** Start, middle steps and end of an arc. */
export interface ArcAnchors {
  start: ArcAnchor | null;
  mids: ArcAnchor[];
  end: ArcAnchor | null;
}

/** The anchors of a page-form item that lie on other boards. */
export type AwaySteps = ArcAnchors;

/** An arc item; only its anchor fields are read here, the rest is kept as it is. */
export type ArcItem = Record<string, unknown>;

/** A profile entry; only its scene-reference lists are read here. */
export type ProfileEntry = Record<string, unknown>;

/** The order problems of an arc. */
export type ArcOrderProblem = "end-before-start" | "step-before-start" | "step-after-end";

/** The order warnings of each kind. */
export const ARC_ORDER_MESSAGES: Readonly<Record<ArcKind, Readonly<Record<ArcOrderProblem, string>>>> = Object.freeze({
  sq: {
    "end-before-start": "Answered before it is raised",
    "step-before-start": "Developed before it is raised",
    "step-after-end": "Developed after it is answered",
  },
  pp: {
    "end-before-start": "Paid off before it is planted",
    "step-before-start": "Appears before it is planted",
    "step-after-end": "Appears after it is paid off",
  },
  kn: {
    "end-before-start": "Resolved before it is introduced",
    "step-before-start": "Active before it is introduced",
    "step-after-end": "Active after it is resolved",
  },
});

const int = (v: unknown): number | null => (typeof v === "number" && Number.isInteger(v) ? v : null);
const str = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);
const list = (v: unknown): unknown[] => (Array.isArray(v) ? v : []);

function anchorOf(v: unknown): ArcAnchor | null {
  if (!isPlainObject(v) || typeof v.board !== "string") return null;
  return { board: v.board, uid: str(v.uid), slot: int(v.slot), stack: int(v.stack) };
}

/** The `away` set of an item, read leniently (null when it holds nothing). */
export function awayOf(item: ArcItem): AwaySteps | null {
  const a = item.away;
  if (!isPlainObject(a)) return null;
  const away = {
    start: anchorOf(a.start),
    mids: list(a.mids)
      .map(anchorOf)
      .filter((x): x is ArcAnchor => x !== null),
    end: anchorOf(a.end),
  };
  return away.start || away.end || away.mids.length > 0 ? away : null;
}

/**
 * The start, middle and end anchors held in an item's own fields; each takes
 * the board its stored form names, else `board`.
 */
export function anchorsOf(kind: ArcKind, item: ArcItem, board: string): ArcAnchors {
  const f = ARC_ANCHOR_FIELDS[kind];
  const boardOr = (v: unknown) => (typeof v === "string" && v !== "" ? v : board);
  const startSlot = int(item[f.start]);
  const startUid = str(item.cardUid);
  const start =
    startSlot !== null || startUid !== null
      ? { board: boardOr(item.boardId), uid: startUid, slot: startSlot, stack: int(item.stackIdx) }
      : null;
  const slots = list(item[f.mids]);
  const uids = list(item.stageCardUids);
  const stacks = list(item[f.midStacks]);
  const boards = list(item.stageBoardIds);
  const mids: ArcAnchor[] = [];
  for (let i = 0; i < Math.max(slots.length, uids.length); i++) {
    mids.push({ board: boardOr(boards[i]), uid: str(uids[i]), slot: int(slots[i]), stack: int(stacks[i]) });
  }
  const endSlot = int(item[f.end]);
  const endUid = str(item.endCardUid);
  const end =
    endSlot !== null || endUid !== null
      ? { board: boardOr(item.endBoardId), uid: endUid, slot: endSlot, stack: int(item[f.endStack]) }
      : null;
  return { start, mids, end };
}

/** The item with its anchors written into its own fields, `away` removed; "stored" also writes board ids. */
export function writeAnchors(kind: ArcKind, item: ArcItem, anchors: ArcAnchors, form: "stored" | "page"): ArcItem {
  const f = ARC_ANCHOR_FIELDS[kind];
  const out: ArcItem = { ...item };
  const { start, mids, end } = anchors;
  out[f.start] = start?.slot ?? null;
  out.stackIdx = start?.stack ?? null;
  out.cardUid = start?.uid ?? null;
  out[f.mids] = mids.map((m) => m.slot);
  out[f.midStacks] = mids.length > 0 ? mids.map((m) => m.stack) : null;
  out.stageCardUids = mids.length > 0 ? mids.map((m) => m.uid) : null;
  out[f.end] = end?.slot ?? null;
  out[f.endStack] = end?.stack ?? null;
  out.endCardUid = end?.uid ?? null;
  if (form === "stored") {
    out.boardId = start ? start.board : null;
    out.stageBoardIds = mids.length > 0 ? mids.map((m) => m.board) : null;
    out.endBoardId = end ? end.board : null;
  } else {
    delete out.boardId;
    delete out.stageBoardIds;
    delete out.endBoardId;
  }
  delete out.away;
  return out;
}

function relocate(a: ArcAnchor, index: UidIndex): ArcAnchor {
  const at = index.locate(a.board, a.uid);
  return at ? { ...a, slot: at.slot, stack: at.stack } : a;
}

function localAnchors(kind: ArcKind, item: ArcItem, board: string): ArcAnchors {
  const bare = { ...item };
  delete bare.boardId;
  delete bare.stageBoardIds;
  delete bare.endBoardId;
  return anchorsOf(kind, bare, board);
}

/** The stored form of a page-form item whose own anchors lie on board `activeId`. */
export function globaliseArc(kind: ArcKind, item: ArcItem, activeId: string, index: UidIndex, dropDeleted = false): ArcItem {
  const local = localAnchors(kind, item, activeId);
  const away = awayOf(item);
  const start = local.start ? relocate(local.start, index) : away?.start ? relocate(away.start, index) : null;
  const mids: ArcAnchor[] = [];
  for (const m of local.mids) {
    if (dropDeleted && m.uid !== null && !index.has(m.uid)) continue;
    const r = relocate(m, index);
    if (r.slot !== null) mids.push(r);
  }
  for (const m of away?.mids ?? []) {
    const r = relocate(m, index);
    if (r.slot !== null) mids.push(r);
  }
  const end = local.end ? relocate(local.end, index) : away?.end ? relocate(away.end, index) : null;
  return writeAnchors(kind, item, { start, mids, end }, "stored");
}

/** The page form of a stored item for the active board `activeId`. */
export function localiseArc(kind: ArcKind, item: ArcItem, activeId: string, index: UidIndex): ArcItem {
  const stored = anchorsOf(kind, item, activeId);
  const start = stored.start ? relocate(stored.start, index) : null;
  const end = stored.end ? relocate(stored.end, index) : null;
  const mids = stored.mids.map((m) => relocate(m, index)).filter((m) => m.slot !== null);
  const here = (a: ArcAnchor | null) => (a && a.board === activeId ? a : null);
  const there = (a: ArcAnchor | null) => (a && a.board !== activeId ? a : null);
  const out = writeAnchors(kind, item, { start: here(start), mids: mids.filter((m) => m.board === activeId), end: here(end) }, "page");
  const away: AwaySteps = { start: there(start), mids: mids.filter((m) => m.board !== activeId), end: there(end) };
  out.away = away.start || away.end || away.mids.length > 0 ? away : null;
  return out;
}

function itemUids(kind: ArcKind, item: ArcItem): string[] {
  const a = anchorsOf(kind, item, "");
  const away = awayOf(item);
  return [a.start, ...a.mids, a.end, away?.start ?? null, ...(away?.mids ?? []), away?.end ?? null]
    .map((x) => x?.uid ?? null)
    .filter((u): u is string => u !== null);
}

function withPlannerId(item: ArcItem | ProfileEntry, board: string): void {
  const ids = item.plannerIds;
  if (Array.isArray(ids) && ids.length > 0 && !ids.includes(board)) item.plannerIds = [...ids, board];
}

/** The item after cards `moved` went to board `target`: their anchors follow them there. */
export function repointArcAfterMove(
  kind: ArcKind,
  item: ArcItem,
  moved: ReadonlySet<string>,
  target: string,
  activeId: string,
  before: UidIndex,
  after: UidIndex,
): ArcItem {
  if (!itemUids(kind, item).some((u) => moved.has(u))) return item;
  const stored = globaliseArc(kind, item, activeId, before, false);
  const move = (a: ArcAnchor | null): ArcAnchor | null => {
    if (!a || a.uid === null || !moved.has(a.uid)) return a;
    const at = after.locate(target, a.uid);
    return { board: target, uid: a.uid, slot: at ? at.slot : a.slot, stack: at ? at.stack : a.stack };
  };
  const anchors = anchorsOf(kind, stored, activeId);
  const next = writeAnchors(
    kind,
    stored,
    { start: move(anchors.start), mids: anchors.mids.map((m) => move(m) as ArcAnchor), end: move(anchors.end) },
    "stored",
  );
  withPlannerId(next, target);
  return localiseArc(kind, next, activeId, after);
}

// ---- profile entries -------------------------------------------------------

function refsOf(entry: ProfileEntry, board: (i: number) => string): ArcAnchor[] {
  const slots = list(entry.sceneRefs);
  const uids = list(entry.sceneRefUids);
  const stacks = list(entry.sceneRefStacks);
  const out: ArcAnchor[] = [];
  for (let i = 0; i < Math.max(slots.length, uids.length); i++) {
    out.push({ board: board(i), uid: str(uids[i]), slot: int(slots[i]), stack: int(stacks[i]) });
  }
  return out;
}

function writeRefs(entry: ProfileEntry, refs: readonly ArcAnchor[], form: "stored" | "page"): ProfileEntry {
  const out: ProfileEntry = { ...entry };
  out.sceneRefs = refs.map((r) => r.slot);
  out.sceneRefStacks = refs.map((r) => r.stack);
  out.sceneRefUids = refs.map((r) => r.uid);
  if (form === "stored") out.sceneRefBoardIds = refs.map((r) => r.board);
  else delete out.sceneRefBoardIds;
  delete out.awayRefs;
  return out;
}

function hasRefs(entry: ProfileEntry): boolean {
  return Array.isArray(entry.sceneRefs) || Array.isArray(entry.sceneRefUids) || Array.isArray(entry.awayRefs);
}

/** The stored form of a page-form profile entry; references whose card cannot be placed are dropped. */
export function globaliseRefs(entry: ProfileEntry, activeId: string, index: UidIndex): ProfileEntry {
  if (!hasRefs(entry)) return entry;
  const refs = refsOf(entry, () => activeId)
    .map((r) => relocate(r, index))
    .filter((r) => r.slot !== null);
  for (const a of list(entry.awayRefs)) {
    const r = anchorOf(a);
    if (r) {
      const placed = relocate(r, index);
      if (placed.slot !== null) refs.push(placed);
    }
  }
  const out = writeRefs(entry, refs, "stored");
  if (refs.length === 0) delete out.sceneRefBoardIds;
  return out;
}

/**
 * The page form of a stored profile entry for the active board. An entry
 * without board ids is read as lying on `fallbackBoard`, its missing uids
 * taken from that board.
 */
export function localiseRefs(entry: ProfileEntry, activeId: string, index: UidIndex, fallbackBoard: string = activeId): ProfileEntry {
  if (!hasRefs(entry)) return entry;
  const boards = Array.isArray(entry.sceneRefBoardIds) ? entry.sceneRefBoardIds : null;
  const refs = refsOf(entry, (i) => str(boards?.[i]) ?? fallbackBoard).map((r) => {
    const filled = boards === null && r.uid === null ? { ...r, uid: index.uidAt(r.board, r.slot, r.stack) } : r;
    return relocate(filled, index);
  });
  const here = refs.filter((r) => r.board === activeId && r.slot !== null);
  const away = refs.filter((r) => r.board !== activeId && (r.slot !== null || r.uid !== null));
  const out = writeRefs(entry, here, "page");
  if (here.length > 0 || away.length > 0) out.awayRefs = away.length > 0 ? away : null;
  return out;
}

/** The profile entry after cards `moved` went to board `target`. */
export function repointRefsAfterMove(
  entry: ProfileEntry,
  moved: ReadonlySet<string>,
  target: string,
  activeId: string,
  before: UidIndex,
  after: UidIndex,
): ProfileEntry {
  const uids = [...list(entry.sceneRefUids), ...list(entry.awayRefs).map((a) => anchorOf(a)?.uid ?? null)];
  if (!uids.some((u) => typeof u === "string" && moved.has(u))) return entry;
  const stored = globaliseRefs(entry, activeId, before);
  const refs = refsOf(stored, (i) => str(list(stored.sceneRefBoardIds)[i]) ?? activeId).map((r) => {
    if (r.uid === null || !moved.has(r.uid)) return r;
    const at = after.locate(target, r.uid);
    return { board: target, uid: r.uid, slot: at ? at.slot : r.slot, stack: at ? at.stack : r.stack };
  });
  const next = writeRefs(stored, refs, "stored");
  withPlannerId(next, target);
  return localiseRefs(next, activeId, after);
}

/** The four record maps whose entries refer to scenes. */
export interface ProfileMaps {
  charProfiles: Record<string, ProfileEntry[]>;
  charFacts: Record<string, ProfileEntry[]>;
  charBackstory: Record<string, ProfileEntry[]>;
  locationProfiles: Record<string, Record<string, unknown>>;
}

function mapLists(map: Record<string, unknown>, fn: (e: ProfileEntry) => ProfileEntry): Record<string, unknown> {
  let changed = false;
  const out: Record<string, unknown> = {};
  for (const [name, entries] of Object.entries(map)) {
    if (!Array.isArray(entries)) {
      out[name] = entries;
      continue;
    }
    let listChanged = false;
    const next = entries.map((e) => {
      if (!isPlainObject(e)) return e;
      const r = fn(e);
      if (r !== e) listChanged = true;
      return r;
    });
    out[name] = listChanged ? next : entries;
    if (listChanged) changed = true;
  }
  return changed ? out : map;
}

/** The four maps with `fn` applied to every entry; a map in which nothing changed is returned as it was. */
export function mapProfileEntries(maps: ProfileMaps, fn: (entry: ProfileEntry) => ProfileEntry): ProfileMaps {
  const charProfiles = mapLists(maps.charProfiles, fn) as ProfileMaps["charProfiles"];
  const charFacts = mapLists(maps.charFacts, fn) as ProfileMaps["charFacts"];
  const charBackstory = mapLists(maps.charBackstory, fn) as ProfileMaps["charBackstory"];
  let locChanged = false;
  // Keyed by place name without a prototype, so a place called "__proto__" stays a key.
  const locationProfiles: Record<string, Record<string, unknown>> = Object.create(null);
  for (const [name, book] of Object.entries(maps.locationProfiles)) {
    if (!isPlainObject(book) || !Array.isArray(book.entries)) {
      locationProfiles[name] = book;
      continue;
    }
    const entries = mapLists({ e: book.entries }, fn).e;
    if (entries !== book.entries) {
      locChanged = true;
      locationProfiles[name] = { ...book, entries };
    } else locationProfiles[name] = book;
  }
  if (charProfiles === maps.charProfiles && charFacts === maps.charFacts && charBackstory === maps.charBackstory && !locChanged)
    return maps;
  return { charProfiles, charFacts, charBackstory, locationProfiles: locChanged ? locationProfiles : maps.locationProfiles };
}

/** The away set without one anchor, or null when nothing is left. */
export function dropAwayAnchor(away: AwaySteps | null, which: "start" | "mid" | "end", midIndex = 0): AwaySteps | null {
  if (!away) return null;
  const next: AwaySteps = {
    start: which === "start" ? null : away.start,
    mids: which === "mid" ? away.mids.filter((_, i) => i !== midIndex) : away.mids,
    end: which === "end" ? null : away.end,
  };
  return next.start || next.end || next.mids.length > 0 ? next : null;
}

/** Number of anchors an item keeps on other boards. */
export function awayCount(item: ArcItem): number {
  const a = awayOf(item);
  return a ? (a.start ? 1 : 0) + a.mids.length + (a.end ? 1 : 0) : 0;
}

/** The item without its away anchors on board `boardId` (a deleted board). */
export function dropBoardFromArc(item: ArcItem, boardId: string): ArcItem {
  const a = awayOf(item);
  if (!a) return item;
  const keep = (x: ArcAnchor | null) => (x && x.board !== boardId ? x : null);
  const next: AwaySteps = { start: keep(a.start), mids: a.mids.filter((m) => m.board !== boardId), end: keep(a.end) };
  const same = next.start === a.start && next.end === a.end && next.mids.length === a.mids.length;
  if (same) return item;
  return { ...item, away: next.start || next.end || next.mids.length > 0 ? next : null };
}

/** The entry without its away references to board `boardId`. */
export function dropBoardFromRefs(entry: ProfileEntry, boardId: string): ProfileEntry {
  if (!Array.isArray(entry.awayRefs)) return entry;
  const kept = entry.awayRefs.filter((r) => anchorOf(r)?.board !== boardId);
  if (kept.length === entry.awayRefs.length) return entry;
  return { ...entry, awayRefs: kept.length > 0 ? kept : null };
}

/** The item without away anchors on boards that are not in `boardIds`. */
export function dropAwayOnMissingBoards(item: ArcItem, boardIds: ReadonlySet<string>): ArcItem {
  const a = awayOf(item);
  if (!a) return item;
  const keep = (x: ArcAnchor | null) => (x && boardIds.has(x.board) ? x : null);
  const next: AwaySteps = { start: keep(a.start), mids: a.mids.filter((m) => boardIds.has(m.board)), end: keep(a.end) };
  return { ...item, away: next.start || next.end || next.mids.length > 0 ? next : null };
}

/**
 * Arc notes keyed by place on board `activeId`: "pos:" keys of that board and
 * bare slot numbers give their slot, card uids the place of their card
 * ("<slot>.<stack>" for a stacked card when `keepStack`); other keys are
 * dropped. Of two keys on one place the first wins, unless a later one is a
 * preferred uid and no preferred uid has the place yet. Undefined when empty.
 */
export function rekeyArcNotes(
  notes: Readonly<Record<string, unknown>> | null | undefined,
  activeId: string,
  index: UidIndex,
  preferred: ReadonlySet<string> = new Set(),
  keepStack = false,
): Record<string, unknown> | undefined {
  if (!notes) return undefined;
  const out = new Map<string, unknown>();
  const byPreferred = new Set<string>();
  for (const [key, value] of Object.entries(notes)) {
    let pos: string | null = null;
    if (key.startsWith("pos:")) {
      const rest = key.slice(4);
      const cut = rest.lastIndexOf(":");
      const slot = rest.slice(cut + 1);
      if (cut >= 0 && rest.slice(0, cut) === activeId && /^\d+$/.test(slot)) pos = String(Number(slot));
    } else if (/^\d+$/.test(key)) pos = key;
    else {
      const at = index.locate(activeId, key);
      if (at) pos = keepStack && at.stack !== null ? `${at.slot}.${at.stack}` : String(at.slot);
    }
    if (pos === null) continue;
    const isPreferred = preferred.has(key);
    if (!out.has(pos)) {
      out.set(pos, value);
      if (isPreferred) byPreferred.add(pos);
    } else if (isPreferred && !byPreferred.has(pos)) {
      out.set(pos, value);
      byPreferred.add(pos);
    }
  }
  return out.size > 0 ? Object.fromEntries(out) : undefined;
}

/**
 * The order problem of a page-form item, from reading-order positions: by the
 * anchor's uid where that has a position, else by its slot and stack.
 */
export function arcOrderProblem(
  kind: ArcKind,
  item: ArcItem,
  positionOfPlace: (slot: number, stack: number | null) => number | null | undefined,
  positionOfUid: (uid: string) => number | null | undefined,
): ArcOrderProblem | null {
  const a = anchorsOf(kind, item, "");
  const pos = (x: ArcAnchor | null): number | null => {
    if (!x) return null;
    const byUid = x.uid !== null ? positionOfUid(x.uid) : null;
    if (typeof byUid === "number") return byUid;
    const byPlace = x.slot !== null ? positionOfPlace(x.slot, x.stack) : null;
    return typeof byPlace === "number" ? byPlace : null;
  };
  const s = pos(a.start);
  const e = pos(a.end);
  const mids = a.mids.map(pos).filter((p): p is number => p !== null);
  if (s !== null && e !== null && e < s) return "end-before-start";
  if (s !== null && mids.some((m) => m < s)) return "step-before-start";
  if (e !== null && mids.some((m) => m > e)) return "step-after-end";
  return null;
}

/**
 * The page form of an item after the active board changed from `fromId` to
 * `toId`: the old board's anchors move to `away`, the new board's come home.
 * When the old board is gone its inline anchors are cleared first.
 */
export function switchArcBoard(kind: ArcKind, item: ArcItem, fromId: string, toId: string, fromExists: boolean, index: UidIndex): ArcItem {
  let it = item;
  if (!fromExists) {
    it = writeAnchors(kind, item, { start: null, mids: [], end: null }, "page");
    it.away = item.away ?? null;
  }
  const local = localAnchors(kind, it, fromId);
  if (!local.start && !local.end && local.mids.length === 0 && !awayOf(it)) return { ...it, away: null };
  return localiseArc(kind, globaliseArc(kind, it, fromId, index, false), toId, index);
}

/** The page form of a profile entry after the active board changed (as `switchArcBoard`). */
export function switchRefsBoard(entry: ProfileEntry, fromId: string, toId: string, fromExists: boolean, index: UidIndex): ProfileEntry {
  if (!hasRefs(entry)) return entry;
  const it = fromExists ? entry : { ...entry, sceneRefs: [], sceneRefStacks: [], sceneRefUids: [] };
  return localiseRefs(globaliseRefs(it, fromId, index), toId, index);
}
