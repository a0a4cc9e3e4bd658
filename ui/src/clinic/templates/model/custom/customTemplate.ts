// A custom template: the writer's board saved under a name, as a bare
// structure (titles, beat descriptions, acts) or as a snapshot with every
// card. Its id names a side file, so only ids that pass the strict check
// are ever kept.

import { isSafeId, newUuid } from "../../../../kit/ids";
import { normaliseBoard, slotCount, type Board } from "../../../../planner/model";

export interface CustomTemplate {
  id: string;
  name: string;
  description: string;
  createdAt: number;
  slots: number;
  beats: string[];
  beatDescriptions: string[];
  actMarkers: number[];
  actLabels: string[] | null;
  includesCards: boolean;
  /** Snapshots only: the JSON text of the whole board record. */
  plannerData?: string;
}

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);
const texts = (v: unknown): string[] => (Array.isArray(v) ? v.map((x) => (typeof x === "string" ? x : "")) : []);

function fourBase36(random: () => number): string {
  let out = "";
  for (let i = 0; i < 4; i++) out += Math.floor(random() * 36).toString(36);
  return out;
}

/** "ct-" + milliseconds + "-" + four random base-36 characters. */
export function newCustomTemplateId(now: number = Date.now(), random: () => number = Math.random): string {
  return `ct-${now}-${fourBase36(random)}`;
}

/** "planner-" + milliseconds + "-" + four random base-36 characters: the id of a board started from a snapshot. */
export function newSnapshotBoardId(now: number = Date.now(), random: () => number = Math.random): string {
  return `planner-${now}-${fourBase36(random)}`;
}

/** The side file that keeps a snapshot's board text; null for an id that may not name a file. */
export function sideFileName(id: string): string | null {
  return isSafeId(id) ? `qm-custom-template-${id}.json` : null;
}

/**
 * A stored or carried record read back: null when it has no safe id or no
 * name. A snapshot's board text is kept only when it reads as a board.
 */
export function normaliseCustomTemplate(raw: unknown): CustomTemplate | null {
  if (!isObject(raw) || !isSafeId(raw.id)) return null;
  const name = typeof raw.name === "string" ? raw.name.trim() : "";
  if (name === "") return null;
  const beats = texts(raw.beats);
  const slots = Number.isInteger(raw.slots) && (raw.slots as number) > 0 ? (raw.slots as number) : Math.max(1, beats.length);
  const out: CustomTemplate = {
    id: raw.id,
    name,
    description: typeof raw.description === "string" ? raw.description.trim() : "",
    createdAt: typeof raw.createdAt === "number" && Number.isFinite(raw.createdAt) ? raw.createdAt : 0,
    slots,
    beats: beats.slice(0, slots),
    beatDescriptions: texts(raw.beatDescriptions).slice(0, slots),
    actMarkers: Array.isArray(raw.actMarkers) ? raw.actMarkers.filter((m): m is number => Number.isInteger(m) && m >= 0 && m < slots) : [],
    actLabels: Array.isArray(raw.actLabels) ? texts(raw.actLabels) : null,
    includesCards: raw.includesCards === true,
  };
  const data = boardText(raw.plannerData);
  if (out.includesCards && data !== null) out.plannerData = data;
  return out;
}

/** The board text of a snapshot when it reads as a board, re-serialised from the normalised board; else null. */
export function boardText(text: unknown): string | null {
  const board = parseSnapshotBoard(text);
  return board ? JSON.stringify(board) : null;
}

/** A snapshot's board through the board normaliser; null for missing or unreadable text. */
export function parseSnapshotBoard(text: unknown): Board | null {
  if (typeof text !== "string" || text === "") return null;
  try {
    return normaliseBoard(JSON.parse(text));
  } catch {
    return null;
  }
}

const filled = (v: unknown) => typeof v === "string" && v !== "";

/** The template a board makes: slots up to the last with a title or a beat description (1 when none). */
export function templateFromBoard(
  board: Board,
  form: { name: string; description: string; includeCards: boolean },
  now: number = Date.now(),
  random: () => number = Math.random,
): CustomTemplate {
  const n = slotCount(board);
  let last = -1;
  for (let i = 0; i < n; i++) if (filled(board.titles?.[i]) || filled(board.beatDescs?.[i])) last = i;
  const slots = last + 1 || 1;
  const at = (arr: readonly unknown[] | null | undefined, i: number) => (typeof arr?.[i] === "string" ? (arr[i] as string) : "");
  const out: CustomTemplate = {
    id: newCustomTemplateId(now, random),
    name: form.name.trim(),
    description: form.description.trim(),
    createdAt: now,
    slots,
    beats: Array.from({ length: slots }, (_, i) => at(board.titles, i)),
    beatDescriptions: Array.from({ length: slots }, (_, i) => at(board.beatDescs, i)),
    actMarkers: (board.actMarkers ?? []).filter((m) => m < slots),
    actLabels: board.actLabels ? [...board.actLabels] : null,
    includesCards: form.includeCards,
  };
  if (form.includeCards) out.plannerData = JSON.stringify(board);
  return out;
}

/**
 * The writer's list with a project's templates joined in: ids the list lacks
 * are added at the end, ids it has keep the writer's copy, which takes the
 * file's board text only when it has none of its own.
 */
export function mergeCustomTemplates(mine: readonly CustomTemplate[], carried: readonly CustomTemplate[]): CustomTemplate[] {
  const byId = new Map(carried.map((t) => [t.id, t]));
  const out = mine.map((t) => {
    const other = byId.get(t.id);
    return other && t.includesCards && t.plannerData === undefined && other.plannerData !== undefined
      ? { ...t, plannerData: other.plannerData }
      : t;
  });
  const have = new Set(mine.map((t) => t.id));
  for (const t of carried) {
    if (have.has(t.id)) continue;
    have.add(t.id);
    out.push(t);
  }
  return out;
}

/**
 * A snapshot's board as a new board of the project: its own id and name, and
 * fresh uids for every card, so no card stands on two boards at once.
 */
export function boardFromSnapshot(snapshot: Board, name: string, id: string = newSnapshotBoardId(), newId: () => string = newUuid): Board {
  const slotUids = (snapshot.slotUids ?? []).map((u) => (u === null ? null : newId()));
  const stackUids = (snapshot.stackUids ?? []).map((list) => (Array.isArray(list) ? list.map((u) => (u === null ? null : newId())) : list));
  return { ...snapshot, id, name, slotUids, stackUids };
}
