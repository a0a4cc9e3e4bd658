// The scene rows every report reads: one per counted slot of the active
// board, in board order, with its act, status, cast, place, date and words;
// the acts they fall in; their labels, drafted rule and reading time.

import { boardLabels, chapterLabels } from "../../../../planner/chapters";
import {
  CHAPTER_HEADER,
  NOTE_LIST,
  ORPHAN_SCENES,
  TIME_CRAFT,
  fieldOf,
  groupTracks,
  normStatus,
  stageLabel,
  statusIsDone,
  type Board,
  type ScenePurpose,
} from "../../../../planner/model";
import { noteWordCount } from "../../../../writer/model";

export interface SceneRow {
  /** The slot index on the board. */
  i: number;
  title: string;
  untitled: boolean;
  act: number;
  status: string | null;
  chars: string[];
  pov: string | null;
  purpose: ScenePurpose | null;
  loc: string | null;
  date: string | null;
  words: number;
  /** 0–100 from the guide curve; null where the curve has no value. */
  intensity: number | null;
  /** The slot's card kind (a library card id for a technique card). */
  tech: number | null;
  /** "<chapter> · <board label>" or "scene <k>". */
  label: string;
}

export interface ActInfo {
  a: number;
  label: string;
  scenes: number;
  words: number;
}

const SKIPPED_KINDS = new Set<number>([CHAPTER_HEADER, TIME_CRAFT, NOTE_LIST]);

const text = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v.trim() : null);

/** Words of a note in writing mode; a research note counts nothing. */
function noteWords(note: unknown, mode: unknown): number {
  return mode === "research" || typeof note !== "string" ? 0 : noteWordCount(note);
}

function slotWords(board: Board, i: number): number {
  let words = noteWords(board.notes?.[i], board.slotModes?.[i]);
  const stackNotes = (board.stackNotes as unknown[] | undefined)?.[i];
  const modes = board.stackModes?.[i];
  if (Array.isArray(stackNotes)) stackNotes.forEach((n, j) => (words += noteWords(n, Array.isArray(modes) ? modes[j] : null)));
  return words;
}

function purposeOf(v: unknown): ScenePurpose | null {
  if (v === null || typeof v !== "object") return null;
  const p = v as Record<string, unknown>;
  return { goal: text(p.goal), conflict: text(p.conflict), outcome: text(p.outcome) };
}

function orphanSlots(board: Board, n: number): Set<number> {
  const out = new Set<number>();
  for (const t of groupTracks(board, n)) if (t.title === ORPHAN_SCENES) t.slots.forEach((s) => out.add(s));
  return out;
}

/** The scene rows of a board. */
export function sceneRows(board: Board): SceneRow[] {
  const titles = board.titles ?? [];
  const chars = board.sceneChars ?? [];
  const curve = board.guideCurve ?? [];
  const statuses = board.statuses ?? [];
  const n = Math.max(board.slotIds.length, titles.length, chars.length, curve.length, statuses.length);
  const orphans = orphanSlots(board, n);
  const markers = (board.actMarkers ?? []).filter((m) => Number.isFinite(m));
  const povs = fieldOf(board, "slotPovChars");
  const dates = fieldOf(board, "slotDates");
  const label = boardLabels(board);
  const chapter = chapterLabels(board);
  const rows: SceneRow[] = [];
  for (let i = 0; i < n; i++) {
    if (orphans.has(i)) continue;
    const kind = board.slotIds[i];
    if (typeof kind === "number" && SKIPPED_KINDS.has(kind)) continue;
    const title = text(titles[i]);
    if ((kind === null || kind === undefined) && title === null) continue;
    const c = curve[i];
    const ch = chapter.labelOf(i);
    const k = rows.length + 1;
    rows.push({
      i,
      title: title ?? `Scene ${label(i)}`,
      untitled: title === null,
      act: 1 + markers.filter((m) => m <= i).length,
      status: typeof statuses[i] === "string" ? (statuses[i] as string) : null,
      chars: Array.isArray(chars[i]) ? (chars[i] as unknown[]).filter((x): x is string => typeof x === "string" && x !== "") : [],
      pov: text(povs[i]),
      purpose: purposeOf(board.scenePurposes?.[i]),
      loc: text(board.slotLocations?.[i]),
      date: text(dates[i]),
      words: slotWords(board, i),
      intensity: typeof c === "number" && Number.isFinite(c) ? Math.round((1 - c) * 100) : null,
      tech: typeof kind === "number" && kind >= 0 ? kind : null,
      label: ch ? `${ch} · ${label(i)}` : `scene ${k}`,
    });
  }
  return rows;
}

const ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"];

/** I to X, beyond that the number. */
export function roman(a: number): string {
  return ROMAN[a - 1] ?? String(a);
}

/** Acts 1 to the highest act of any row, with their labels, scenes and words. */
export function actInfo(rows: readonly SceneRow[], actLabels: readonly string[] | null | undefined): ActInfo[] {
  const top = rows.reduce((m, r) => Math.max(m, r.act), 0);
  const acts: ActInfo[] = [];
  for (let a = 1; a <= top; a++) {
    const own = actLabels?.[a - 1];
    acts.push({ a, label: typeof own === "string" && own.trim() !== "" ? own.trim() : `Act ${roman(a)}`, scenes: 0, words: 0 });
  }
  for (const r of rows) {
    acts[r.act - 1].scenes++;
    acts[r.act - 1].words += r.words;
  }
  return acts;
}

/** A row's label where a sentence starts. */
export function capitalLabel(row: SceneRow): string {
  return row.label.charAt(0).toUpperCase() + row.label.slice(1);
}

/** Drafted: the scene has words or its status counts as done. */
export function isDrafted(row: SceneRow): boolean {
  return row.words > 0 || statusIsDone(row.status);
}

/** The status chip's text. */
export function statusLabel(status: string | null): string {
  const stage = normStatus(status);
  if (status === "done" || (statusIsDone(status) && (stage === null || stage === "done"))) return "Done";
  if (stage === "wip") return "In progress";
  if (stage !== null && stage.startsWith("draft")) return stageLabel(stage) ?? stage;
  return "Not started";
}

/** Reading time at 250 words a minute. */
export function readingTime(words: number): string {
  const m = Math.round(words / 250);
  if (m < 1) return "<1 min";
  if (m < 60) return `${m} min`;
  return `${Math.floor(m / 60)}h ${String(m % 60).padStart(2, "0")}m`;
}
