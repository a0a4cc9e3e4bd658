// What the Word Count panel reads off a board: every displayed scene with
// its target and written count, grouped by track, and the board's totals.
// Stacked cards follow their slot's mode here, so a research slot keeps its
// whole stack out of the totals.

import { displaySlotCount, groupTracks, type Board } from "../../model/board";
import { CHAPTER_HEADER, NOTE_LIST, TIME_CRAFT, type CardKind } from "../../model/cardKinds";
import { boardLabels, chapterLabels } from "../../chapters";
import { noteWordCount } from "../../../writer/model";

/** One stacked card under its scene. */
export interface StackRow {
  pos: number;
  label: string;
  title: string;
  target: number | null;
  written: number;
}

/** One displayed slot. */
export interface SceneRow {
  slot: number;
  kind: CardKind;
  label: string;
  chapterLabel: string | null;
  title: string;
  research: boolean;
  target: number | null;
  written: number;
  stacked: StackRow[];
}

/** The scenes of one track, in board order. */
export interface TrackGroup {
  /** The track's first slot; null for the untitled run before the first titled track. */
  index: number | null;
  title: string | null;
  rows: SceneRow[];
  /** Over its non-research slots and their stacked cards. */
  written: number;
  target: number;
}

export interface WordCountSheet {
  groups: TrackGroup[];
  /** Written words of every non-research slot and its stacked cards. */
  written: number;
  /** The per-scene targets over the same cards. */
  target: number;
  /** Displayed slots that are scenes (not Chapter Header, Time Craft or Note/List). */
  scenes: number;
}

const NOT_SCENES: ReadonlySet<CardKind> = new Set([CHAPTER_HEADER, TIME_CRAFT, NOTE_LIST]);

function positiveOrNull(v: unknown): number | null {
  return typeof v === "number" && Number.isFinite(v) && v > 0 ? Math.floor(v) : null;
}

function textAt(list: unknown, i: number): string {
  const v = Array.isArray(list) ? list[i] : null;
  return typeof v === "string" ? v : "";
}

/** The sheet of a board; `count` reads a note's words (the writer's count by default). */
export function wordCountSheet(board: Board, count: (note: string | null | undefined) => number = noteWordCount): WordCountSheet {
  const label = boardLabels(board);
  const chapters = chapterLabels(board);
  const stacks = board.slotStacks ?? [];
  const groups: TrackGroup[] = [];
  let written = 0;
  let target = 0;
  let scenes = 0;
  for (const track of groupTracks(board, displaySlotCount(board))) {
    const group: TrackGroup = { index: track.key, title: track.title, rows: [], written: 0, target: 0 };
    for (const slot of track.slots) {
      const kind = board.slotIds[slot];
      if (kind === null || kind === undefined) continue;
      const research = board.slotModes?.[slot] === "research";
      const kinds = stacks[slot];
      const stackNotes = (board.stackNotes as unknown[] | undefined)?.[slot];
      const stackTargets = (board.stackWordCounts as unknown[] | undefined)?.[slot];
      const stackTitles = (board.stackTitles as unknown[] | undefined)?.[slot];
      const stacked: StackRow[] = (Array.isArray(kinds) ? kinds : []).map((_, pos) => ({
        pos,
        label: label(slot, pos),
        title: textAt(stackTitles, pos),
        target: positiveOrNull(Array.isArray(stackTargets) ? stackTargets[pos] : null),
        written: count(Array.isArray(stackNotes) ? (stackNotes[pos] as string | null) : null),
      }));
      const row: SceneRow = {
        slot,
        kind,
        label: label(slot),
        chapterLabel: chapters.labelOf(slot),
        title: textAt(board.titles, slot),
        research,
        target: positiveOrNull((board.slotWordCounts as unknown[] | undefined)?.[slot]),
        written: count(board.notes?.[slot] ?? null),
        stacked,
      };
      group.rows.push(row);
      if (!NOT_SCENES.has(kind)) scenes++;
      if (research) continue;
      const w = row.written + stacked.reduce((n, s) => n + s.written, 0);
      const t = (row.target ?? 0) + stacked.reduce((n, s) => n + (s.target ?? 0), 0);
      group.written += w;
      group.target += t;
      written += w;
      target += t;
    }
    if (group.rows.length > 0) groups.push(group);
  }
  return { groups, written, target, scenes };
}

/** The tracks "By Track" lists: those with an index. */
export function tracksWithIndex(sheet: WordCountSheet): TrackGroup[] {
  return sheet.groups.filter((g) => g.index !== null);
}

/** Written words of the chosen slots and their stacked cards, research included. */
export function selectionWritten(sheet: WordCountSheet, chosen: ReadonlySet<number>): number {
  let total = 0;
  for (const g of sheet.groups)
    for (const r of g.rows) if (chosen.has(r.slot)) total += r.written + r.stacked.reduce((n, s) => n + s.written, 0);
  return total;
}

/** Progress toward a target in whole percent, at most 100; null without a target or before anything is written. */
export function progressPercent(written: number, target: number | null): number | null {
  if (!target || target <= 0 || written <= 0) return null;
  return Math.min(100, Math.round((100 * written) / target));
}
