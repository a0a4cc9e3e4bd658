// How the board's cards are laid out for the waveform: which track is
// plotted, a point for every stacked card of a fanned stack, and the room
// story markers and fanned stacks take between the points.

import type { WaveSlot } from "../../../schedule";
import { groupTracks, ORPHAN_SCENES, slotCount, type Board, type Track } from "../../model/board";

/** Story markers push every later point right by this much each. */
export const MARKER_SHIFT_PX = 28;
/** The points of a fanned slot start this far in, plus `FAN_STEP_PX` for each earlier point of the slot. */
export const FAN_INSET_PX = 8;
export const FAN_STEP_PX = 4;
/** After a fanned slot every later point moves right by this much, plus `FAN_STEP_PX` for each of its stacked cards. */
export const FAN_AFTER_PX = 16;

/** One plotted point: its slot, its place in the slot's stack (-1 for the slot's own card) and the card. */
export interface PlotPoint {
  slot: number;
  stack: number;
  card: WaveSlot;
}

/** A row of plotted points and the extra pixels before each. */
export interface PlotLine {
  points: PlotPoint[];
  offsets: number[];
}

/** Where the cards come from, and which slots show their stacks fanned. */
export interface StripSource {
  board: Board;
  slotCard(slot: number): WaveSlot;
  stackCard(slot: number, pos: number): WaveSlot;
  fanned: ReadonlySet<number>;
}

/** What the strip plots. */
export interface StripLayout {
  /** The line plotted in full. */
  line: PlotLine;
  /** With tracks and no focus, every track's line (the plotted one among them) for the chart to overlay. */
  groups: PlotLine[] | null;
  active: number;
}

/** The board's storylines: its tracks without Orphan Scenes, each over its own slots. */
export function storyTracks(board: Board): Track[] {
  return groupTracks(board, slotCount(board)).filter((t) => t.title !== ORPHAN_SCENES);
}

/** A board counts as having tracks when it has more than one, or its first has a title. */
export function boardHasTracks(board: Board): boolean {
  const tracks = storyTracks(board);
  return tracks.length > 1 || (tracks.length === 1 && tracks[0].title !== null);
}

function stackLength(board: Board, slot: number): number {
  const stack = board.slotStacks?.[slot];
  return Array.isArray(stack) ? stack.length : 0;
}

/** The points of a run of slots, each fanned stack's cards right after their slot, with their offsets. */
export function plotLine(source: StripSource, slots: readonly number[]): PlotLine {
  const { board } = source;
  const markers = (board.storyMarkers ?? []).map((m) => m.position).filter((p) => typeof p === "number" && Number.isFinite(p));
  const first = slots[0] ?? 0;
  const inScope = markers.filter((p) => p >= first && p <= (slots[slots.length - 1] ?? -1));
  const points: PlotPoint[] = [];
  const offsets: number[] = [];
  let carried = 0;
  for (const slot of slots) {
    const markerShift = MARKER_SHIFT_PX * inScope.filter((p) => p <= slot).length;
    const fanned = source.fanned.has(slot) ? stackLength(board, slot) : 0;
    points.push({ slot, stack: -1, card: source.slotCard(slot) });
    offsets.push(markerShift + carried + (fanned > 0 ? FAN_INSET_PX : 0));
    for (let pos = 0; pos < fanned; pos++) {
      points.push({ slot, stack: pos, card: source.stackCard(slot, pos) });
      offsets.push(markerShift + carried + FAN_INSET_PX + FAN_STEP_PX * (pos + 1));
    }
    if (fanned > 0) carried += FAN_AFTER_PX + FAN_STEP_PX * fanned;
  }
  return { points, offsets };
}

/**
 * The strip's layout: the focused track alone; with tracks and no focus,
 * the track `activeTrack` (else the first with cards) over as many positions as
 * the longest track has, with every track handed over; without tracks,
 * every slot in board order.
 */
export function stripLayout(source: StripSource, focus: number | null, activeTrack: number | null = null): StripLayout {
  const { board } = source;
  if (!boardHasTracks(board)) {
    return {
      line: plotLine(
        source,
        Array.from({ length: slotCount(board) }, (_, i) => i),
      ),
      groups: null,
      active: 0,
    };
  }
  const tracks = storyTracks(board);
  const focused = focus === null ? undefined : tracks.find((t) => t.key === focus);
  if (focused) return { line: plotLine(source, focused.slots), groups: null, active: 0 };
  const groups = tracks.map((t) => plotLine(source, t.slots));
  // The page's active track is drawn in full; one without a card yet (just added) leaves the first with cards in front.
  const found = activeTrack === null ? -1 : tracks.findIndex((t) => (t.key ?? -1) === activeTrack);
  const filled = (i: number) => i >= 0 && groups[i].points.some((p) => p.card !== null);
  const active = filled(found)
    ? found
    : Math.max(
        0,
        groups.findIndex((_, i) => filled(i)),
      );
  const longest = Math.max(0, ...groups.map((g) => g.points.length));
  const own = groups[active];
  const padded: PlotLine = {
    points: [...own.points, ...Array.from({ length: longest - own.points.length }, () => ({ slot: -1, stack: -1, card: null }))],
    offsets: [...own.offsets, ...new Array<number>(longest - own.offsets.length).fill(own.offsets[own.offsets.length - 1] ?? 0)],
  };
  return { line: padded, groups, active };
}

/** Per-slot values handed over per plotted point; with `oncePerSlot`, a slot's stacked points get none. */
export function perPoint<T>(line: PlotLine, valueOf: (slot: number) => T, oncePerSlot = false): (T | undefined)[] {
  return line.points.map((p) => (p.slot < 0 || (oncePerSlot && p.stack >= 0) ? undefined : valueOf(p.slot)));
}
