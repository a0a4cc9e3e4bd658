// The ids of an opened project file become parts of storage keys and side-file
// names (namespace, boards, beats, templates). Each is checked against the
// strict id pattern before anything else reads the record; one that fails gets
// a fresh id, and the references this record holds to a replaced board or
// beat id follow it.

import { isSafeId, newUuid } from "../../kit/ids";
import { normaliseBoard, type Board, type ReplacedIdKind } from "../../planner/model";
import { isPlainObject } from "../../kit/json";

/** One id that failed the check and the id that took its place ("" when its entry was left out). */
export interface ReplacedId {
  kind: ReplacedIdKind | "namespace" | "template";
  old: unknown;
  next: string;
}

/** The checked record and what was replaced. */
export interface CheckedProject {
  record: Record<string, unknown>;
  replaced: ReplacedId[];
}

const LEGACY_SNAPSHOT_PREFIX = "qr:snap:";
const ARC_LIST_KEYS = ["storyQuestions", "plantPayoffs", "knowledgeItems"] as const;
const PROFILE_LIST_KEYS = ["charProfiles", "charFacts", "charBackstory"] as const;

function mapBoardIds(v: unknown, map: ReadonlyMap<unknown, string>): unknown {
  if (typeof v === "string") return map.get(v) ?? v;
  if (Array.isArray(v)) return v.map((x) => (typeof x === "string" ? (map.get(x) ?? x) : x));
  return v;
}

function remapArc(item: unknown, map: ReadonlyMap<unknown, string>): unknown {
  if (!isPlainObject(item) || map.size === 0) return item;
  const out = { ...item };
  for (const k of ["boardId", "stageBoardIds", "endBoardId", "plannerIds"]) if (k in out) out[k] = mapBoardIds(out[k], map);
  return out;
}

function remapEntry(entry: unknown, map: ReadonlyMap<unknown, string>): unknown {
  if (!isPlainObject(entry) || map.size === 0 || !("sceneRefBoardIds" in entry)) return entry;
  return { ...entry, sceneRefBoardIds: mapBoardIds(entry.sceneRefBoardIds, map) };
}

function remapNotes(board: Board, map: ReadonlyMap<unknown, string>): Board {
  if (map.size === 0 || !Array.isArray(board.stickyNotes)) return board;
  return {
    ...board,
    stickyNotes: board.stickyNotes.map((n) => ({
      ...n,
      ...("boardId" in n ? { boardId: mapBoardIds(n.boardId, map) } : {}),
      ...("plannerIds" in n ? { plannerIds: mapBoardIds(n.plannerIds, map) } : {}),
    })),
  };
}

function legacySnapshotKeyIsSafe(key: string): boolean {
  if (!key.startsWith(LEGACY_SNAPSHOT_PREFIX)) return false;
  const parts = key.slice(LEGACY_SNAPSHOT_PREFIX.length).split(":");
  return parts.length > 0 && parts.every(isSafeId);
}

/**
 * The record with every id that can name storage or a side file checked: the
 * namespace, board ids, card uids (also made unique across boards), beat ids
 * inside notes, custom template ids and the keys of the beat-version and
 * older draft maps. Boards pass the board normaliser; a value that is not a
 * record comes back unchanged with nothing replaced.
 */
export function checkProjectIds(value: unknown, newId: () => string = newUuid): CheckedProject {
  const replaced: ReplacedId[] = [];
  if (!isPlainObject(value)) return { record: value as Record<string, unknown>, replaced };
  const record: Record<string, unknown> = { ...value };

  const ns = record.containerId;
  if (ns !== undefined && ns !== null && ns !== "" && !isSafeId(ns)) {
    const next = newId();
    replaced.push({ kind: "namespace", old: ns, next });
    record.containerId = next;
  }

  const boardMap = new Map<unknown, string>();
  const beatMap = new Map<string, string>();
  const seenUids = new Set<string>();
  const boardIds = new Set<string>();
  if (Array.isArray(record.planners)) {
    const boards = record.planners.map((raw) => {
      const board = normaliseBoard(raw, {
        newId,
        seenUids,
        onIdReplaced: (kind, old, next) => {
          replaced.push({ kind, old, next });
          if (kind === "board") boardMap.set(old, next);
          if (kind === "beat" && typeof old === "string") beatMap.set(old, next);
        },
      });
      if (!board) return raw;
      if (boardIds.has(board.id)) {
        // Two boards under one id would share side files; the later one takes a new id.
        const next = newId();
        replaced.push({ kind: "board", old: board.id, next });
        boardIds.add(next);
        return { ...board, id: next };
      }
      boardIds.add(board.id);
      return board;
    });
    record.planners = boards.map((b) => (isPlainObject(b) && Array.isArray((b as Board).slotIds) ? remapNotes(b as Board, boardMap) : b));
  }

  if (record.activeId !== undefined) {
    const mapped = boardMap.get(record.activeId) ?? record.activeId;
    if (isSafeId(mapped)) record.activeId = mapped;
    else delete record.activeId;
  }
  for (const key of ARC_LIST_KEYS) {
    if (Array.isArray(record[key])) record[key] = (record[key] as unknown[]).map((a) => remapArc(a, boardMap));
  }
  for (const key of PROFILE_LIST_KEYS) {
    const map = record[key];
    if (!isPlainObject(map)) continue;
    record[key] = Object.fromEntries(
      Object.entries(map).map(([name, list]) => [name, Array.isArray(list) ? list.map((e) => remapEntry(e, boardMap)) : list]),
    );
  }
  if (isPlainObject(record.locationProfiles)) {
    record.locationProfiles = Object.fromEntries(
      Object.entries(record.locationProfiles).map(([name, book]) => [
        name,
        isPlainObject(book) && Array.isArray(book.entries) ? { ...book, entries: book.entries.map((e) => remapEntry(e, boardMap)) } : book,
      ]),
    );
  }
  if (Array.isArray(record.savedViews) && boardMap.size > 0) {
    record.savedViews = record.savedViews.map((v) =>
      isPlainObject(v) && "boardId" in v ? { ...v, boardId: mapBoardIds(v.boardId, boardMap) } : v,
    );
  }

  if (Array.isArray(record.customTemplates)) {
    record.customTemplates = record.customTemplates.map((t) => {
      if (!isPlainObject(t) || isSafeId(t.id)) return t;
      const next = newId();
      replaced.push({ kind: "template", old: t.id, next });
      return { ...t, id: next };
    });
  }

  if (isPlainObject(record.beatVersions)) {
    const versions: Record<string, unknown> = {};
    for (const [beat, list] of Object.entries(record.beatVersions)) {
      const key = beatMap.get(beat) ?? beat;
      // A key that is no safe id and belongs to no note of this file cannot name a side file; it is left out.
      if (isSafeId(key)) versions[key] = list;
      else replaced.push({ kind: "beat", old: beat, next: "" });
    }
    record.beatVersions = versions;
  }
  if (isPlainObject(record.beatSnapshots)) {
    record.beatSnapshots = Object.fromEntries(Object.entries(record.beatSnapshots).filter(([k]) => legacySnapshotKeyIsSafe(k)));
  }
  return { record, replaced };
}
