// The Arcs panel's rows: one per story question, plant and knowledge event,
// with its cells on the active board. Every view of the panel reads these.

import { isPlainObject } from "../../../../kit/json";
import {
  ARC_ORDER_MESSAGES,
  anchorsOf,
  arcOrderProblem,
  awayCount,
  awayOf,
  rekeyArcNotes,
  type ArcAnchor,
  type ArcItem,
  type ArcKind,
  type UidIndex,
  type UidPlace,
} from "../../../../planner/model";
import { ARC_KIND_INFO, DONE_SAGE, STEP_GREY, arcTypeInfo } from "./arcKindTables";
import { readArcNote, type ArcNote } from "./arcNote";
import type { StoryColumns } from "./storyColumns";

/** The part a cell plays in its arc; "both" when the start and the end are one card. */
export type ArcCellRole = "start" | "mid" | "end" | "both";

/** One place of an arc on the active board. */
export interface ArcCell {
  slot: number;
  stack: number | null;
  uid: string | null;
  role: ArcCellRole;
  /** The role word, or "{start word} · {end word}" for a cell that is both. */
  label: string;
  /** The type colour for the start, the end colour for an end, grey for a step. */
  color: string;
  /** True when the cell waits in Orphan Scenes. */
  waiting: boolean;
  /** The cell's story column, or null while it waits. */
  col: number | null;
  /** The note on this step, or null. */
  note: ArcNote | null;
}

/** One row of the Arcs panel. */
export interface ArcRow {
  kind: ArcKind;
  id: string;
  /** Its place in the three lists taken one after another (questions, plants, knowledge). */
  index: number;
  name: string;
  typeLabel: string;
  typeColor: string;
  status: string;
  chars: string[];
  arcNotes: Readonly<Record<string, unknown>> | null;
  cells: ArcCell[];
  words: { start: string; mid: string; end: string };
  /** The number of anchors on other boards. */
  elsewhere: number;
  /** True when the arc's end lies on another board. */
  endElsewhere: boolean;
  /** "Out of order in Chapters view. {warning}." or null. */
  orderWarning: string | null;
  /** The smallest story column of its cells, or null. */
  storyStart: number | null;
  /** The record itself, for the panels that edit it. */
  item: ArcItem;
}

/** The three arc lists of the project (page form). */
export interface ArcRowLists {
  storyQuestions: readonly unknown[];
  plantPayoffs: readonly unknown[];
  knowledgeItems: readonly unknown[];
}

/** Reading-order positions of the Chapters view; absent when no card has one. */
export interface ChapterPositions {
  ofPlace(slot: number, stack: number | null): number | null | undefined;
  ofUid(uid: string): number | null | undefined;
}

/** Puts an arc's waiting cells back in their kept order (the cells arrive sorted by slot, then stack). */
export type OrderArcCells = (cells: ArcCell[], waitAfter: Readonly<Record<string, string | null>> | null) => ArcCell[];

/** The active board as the rows need it. */
export interface ArcRowContext {
  boardId: string;
  /** Where each card uid of the active board sits. */
  uidPlaces: ReadonlyMap<string, UidPlace>;
  columns: StoryColumns;
  positions?: ChapterPositions | null;
  /** The waiting-step order; without it waiting cells stay in slot order. */
  orderCells?: OrderArcCells;
}

/** A locator over the active board alone, from its uid-to-place map. */
export function activeBoardIndex(boardId: string, uidPlaces: ReadonlyMap<string, UidPlace>): UidIndex {
  return {
    locate: (board, uid) => (board === boardId && typeof uid === "string" ? (uidPlaces.get(uid) ?? null) : null),
    uidAt: () => null,
    has: (uid) => typeof uid === "string" && uidPlaces.has(uid),
    boardIds: new Set([boardId]),
  };
}

function placeOf(a: ArcAnchor | null, uidPlaces: ReadonlyMap<string, UidPlace>): UidPlace | null {
  if (!a) return null;
  const live = a.uid !== null ? uidPlaces.get(a.uid) : undefined;
  if (live) return live;
  return a.slot !== null ? { slot: a.slot, stack: a.stack } : null;
}

const placeKey = (p: UidPlace): string => (p.stack === null ? String(p.slot) : `${p.slot}.${p.stack}`);

function cellsOf(
  kind: ArcKind,
  item: ArcItem,
  typeColor: string,
  ctx: ArcRowContext,
  notes: Record<string, unknown> | undefined,
): ArcCell[] {
  const [startWord, midWord, endWord] = ARC_KIND_INFO[kind].words;
  const anchors = anchorsOf(kind, item, ctx.boardId);
  const byPlace = new Map<string, ArcCell>();
  const add = (a: ArcAnchor | null, role: ArcCellRole) => {
    const p = placeOf(a, ctx.uidPlaces);
    // A stored slot that is no longer on the board (a shorter board, an older record) shows nowhere.
    if (!p || (!ctx.columns.columnOfSlot.has(p.slot) && !ctx.columns.orphanSlots.has(p.slot))) return;
    const key = placeKey(p);
    const had = byPlace.get(key);
    if (had) {
      if (had.role === "start" && role === "end") {
        had.role = "both";
        had.label = `${startWord} · ${endWord}`;
        had.color = DONE_SAGE;
      }
      return;
    }
    const col = ctx.columns.columnOfSlot.get(p.slot);
    const label = role === "start" ? startWord : role === "end" ? endWord : midWord;
    const color = role === "start" ? typeColor : role === "end" ? DONE_SAGE : STEP_GREY;
    byPlace.set(key, {
      slot: p.slot,
      stack: p.stack,
      uid: a?.uid ?? null,
      role,
      label,
      color,
      waiting: ctx.columns.orphanSlots.has(p.slot),
      col: col ?? null,
      note: readArcNote(notes?.[key]),
    });
  };
  add(anchors.start, "start");
  add(anchors.end, "end");
  for (const m of anchors.mids) add(m, "mid");
  const sorted = [...byPlace.values()].sort((a, b) => a.slot - b.slot || (a.stack ?? -1) - (b.stack ?? -1));
  if (!ctx.orderCells || !sorted.some((c) => c.waiting)) return sorted;
  const waitAfter = isPlainObject(item.waitAfter) ? (item.waitAfter as Record<string, string | null>) : null;
  return ctx.orderCells(sorted, waitAfter);
}

function ownUids(kind: ArcKind, item: ArcItem): Set<string> {
  const a = anchorsOf(kind, item, "");
  return new Set([a.start, ...a.mids, a.end].map((x) => x?.uid).filter((u): u is string => typeof u === "string"));
}

function rowOf(kind: ArcKind, item: ArcItem, index: number, ctx: ArcRowContext, locator: UidIndex): ArcRow {
  const info = ARC_KIND_INFO[kind];
  const rawName = item[info.nameField];
  const name = typeof rawName === "string" && rawName.trim() !== "" ? rawName : info.untitled;
  const type = arcTypeInfo(kind, item.type);
  const rawNotes = isPlainObject(item.arcNotes) ? item.arcNotes : null;
  const notes = rekeyArcNotes(rawNotes, ctx.boardId, locator, ownUids(kind, item), true);
  const cells = cellsOf(kind, item, type.color, ctx, notes);
  const cols = cells.map((c) => c.col).filter((c): c is number => c !== null);
  const problem = ctx.positions ? arcOrderProblem(kind, item, ctx.positions.ofPlace, ctx.positions.ofUid) : null;
  return {
    kind,
    id: item.id as string,
    index,
    name,
    typeLabel: type.label,
    typeColor: type.color,
    status: typeof item.status === "string" && item.status !== "" ? item.status : "open",
    chars: Array.isArray(item.charNames) ? item.charNames.filter((c): c is string => typeof c === "string") : [],
    arcNotes: rawNotes,
    cells,
    words: { start: info.words[0], mid: info.words[1], end: info.words[2] },
    elsewhere: awayCount(item),
    endElsewhere: awayOf(item)?.end != null,
    orderWarning: problem ? `Out of order in Chapters view. ${ARC_ORDER_MESSAGES[kind][problem]}.` : null,
    storyStart: cols.length > 0 ? Math.min(...cols) : null,
    item,
  };
}

/** The rows of every arc, questions first, then plants, then knowledge, each in list order; an entry that is not an object or has no id is left out. */
export function arcRows(lists: ArcRowLists, ctx: ArcRowContext): ArcRow[] {
  const locator = activeBoardIndex(ctx.boardId, ctx.uidPlaces);
  const rows: ArcRow[] = [];
  let index = 0;
  const take = (kind: ArcKind, list: readonly unknown[]) => {
    for (const item of Array.isArray(list) ? list : []) {
      if (!isPlainObject(item) || typeof item.id !== "string" || item.id === "") continue;
      rows.push(rowOf(kind, item, index++, ctx, locator));
    }
  };
  take("sq", lists.storyQuestions);
  take("pp", lists.plantPayoffs);
  take("kn", lists.knowledgeItems);
  return rows;
}
