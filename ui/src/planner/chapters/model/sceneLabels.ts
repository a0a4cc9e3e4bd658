// The two numbering schemes that label every scene: the board label by
// track ("01b", "01b.2" for a stacked card) and the chapter label in
// reading order ("Ch 3.2"), and the track display order they share.

import { ORPHAN_SCENES, groupTracks, slotCount, type Board, type Track } from "../../model/board";
import { chapterIndexOf, chapterNames, chapterSequence, placeKey } from "../../model/chapterIndex";
import { isSceneCard } from "../../model/cardKinds";

/**
 * The tracks in display order: the untitled first track and Orphan Scenes in
 * board order, then titled tracks in `trackOrder` (titles not present are
 * skipped), then the titled tracks it does not name.
 */
export function tracksInDisplayOrder(board: Board, trackOrder: readonly string[] = [], shown: number = slotCount(board)): Track[] {
  const tracks = groupTracks(board, shown);
  const first = tracks.filter((t) => t.title === null || t.title === ORPHAN_SCENES);
  const titled = tracks.filter((t) => t.title !== null && t.title !== ORPHAN_SCENES);
  const ordered: Track[] = [];
  for (const title of trackOrder) {
    const t = titled.find((x) => x.title === title);
    if (t && !ordered.includes(t)) ordered.push(t);
  }
  for (const t of titled) if (!ordered.includes(t)) ordered.push(t);
  return [...first, ...ordered];
}

/** `trackOrder` kept in step with the board: titles no longer present dropped, new ones appended. */
export function syncTrackOrder(board: Board, trackOrder: readonly string[]): string[] {
  const titles = groupTracks(board, slotCount(board))
    .map((t) => t.title)
    .filter((t): t is string => t !== null && t !== ORPHAN_SCENES);
  const kept = trackOrder.filter((t, i) => titles.includes(t) && trackOrder.indexOf(t) === i);
  for (const t of titles) if (!kept.includes(t)) kept.push(t);
  return kept;
}

/** The letters of the titled tracks after the first: i, l and o are skipped, then z2, z3, …. */
const TRACK_LETTERS = "bcdefghjkmnpqrstuvwxyz".split("");

/** The letter of the k-th titled track after the first (k from 0). */
export function trackLetter(k: number): string {
  return k < TRACK_LETTERS.length ? TRACK_LETTERS[k] : `z${k - TRACK_LETTERS.length + 2}`;
}

/** How board labels are numbered. */
export interface BoardLabelOptions {
  trackOrder?: readonly string[];
  /** Numbering by slot index across the board (while filtering). */
  global?: boolean;
}

/** The board labels of a board: a function from a place to its label ("01b", "01b.2"). */
export function boardLabels(board: Board, options: BoardLabelOptions = {}): (slot: number, stack?: number | null) => string {
  const tracks = tracksInDisplayOrder(board, options.trackOrder ?? []);
  const letter = new Map<Track, string>();
  let titledSeen = 0;
  for (const t of tracks) {
    if (t.title === ORPHAN_SCENES) letter.set(t, "o");
    else if (t.title === null) letter.set(t, "a");
    else {
      letter.set(t, titledSeen === 0 ? "" : trackLetter(titledSeen - 1));
      titledSeen++;
    }
  }
  const byTrack = tracks.length > 1 || (tracks.length === 1 && tracks[0].title !== null);
  const slotLabel = new Map<number, string>();
  if (byTrack && !options.global) {
    for (const t of tracks) t.slots.forEach((s, i) => slotLabel.set(s, `${String(i + 1).padStart(2, "0")}${letter.get(t)}`));
  }
  return (slot, stack) => {
    const base = slotLabel.get(slot) ?? String(slot + 1).padStart(2, "0");
    return typeof stack === "number" && stack >= 0 ? `${base}.${stack + 1}` : base;
  };
}

/** The number of every chapter that holds at least one card, 1, 2, … in chapter-list order. */
export function chapterNumbers(board: Board): Map<string, number> {
  const index = chapterIndexOf(board);
  const out = new Map<string, number>();
  for (const c of chapterNames(board)) if (chapterSequence(index, c).length > 0) out.set(c, out.size + 1);
  return out;
}

/** One card's place in the chapter numbering. */
export interface ChapterLabelInfo {
  chapter: string;
  number: number;
  count: number;
}

/** The chapter labels of a board. */
export interface ChapterLabels {
  /** The place's label, "Ch <n>.<count>", or null for a card outside every chapter or not a scene. */
  labelOf(slot: number, stack?: number | null): string | null;
  /** The short form, "<n>.<count>". */
  shortOf(slot: number, stack?: number | null): string | null;
  /** A slot's short label, "<n>" alone when its chapter has one labelled card and the slot's stack is not open. */
  slotShortOf(slot: number, stackOpen: boolean): string | null;
  info(slot: number, stack?: number | null): ChapterLabelInfo | null;
}

/** The chapter labels: scenes in writing mode are counted along each numbered chapter's reading order. */
export function chapterLabels(board: Board): ChapterLabels {
  const index = chapterIndexOf(board);
  const numbers = chapterNumbers(board);
  const info = new Map<string, ChapterLabelInfo>();
  const labelled = new Map<string, number>();
  const stacks = board.slotStacks ?? [];
  const stackModes = board.stackModes ?? [];
  for (const [chapter, number] of numbers) {
    let count = 0;
    for (const p of chapterSequence(index, chapter)) {
      const kind = p.stack === null ? board.slotIds[p.slot] : stacks[p.slot]?.[p.stack];
      const mode = p.stack === null ? board.slotModes?.[p.slot] : stackModes[p.slot]?.[p.stack];
      if (!isSceneCard(kind) || mode === "research") continue;
      const key = placeKey(p.slot, p.stack);
      if (info.has(key)) continue;
      count++;
      info.set(key, { chapter, number, count });
    }
    labelled.set(chapter, count);
  }
  const at = (slot: number, stack?: number | null) => info.get(placeKey(slot, stack ?? null)) ?? null;
  return {
    info: at,
    labelOf(slot, stack) {
      const i = at(slot, stack);
      return i ? `Ch ${i.number}.${i.count}` : null;
    },
    shortOf(slot, stack) {
      const i = at(slot, stack);
      return i ? `${i.number}.${i.count}` : null;
    },
    slotShortOf(slot, stackOpen) {
      const i = at(slot, null);
      if (!i) return null;
      return labelled.get(i.chapter) === 1 && !stackOpen ? `${i.number}` : `${i.number}.${i.count}`;
    },
  };
}

/** "<chapter label> · <board label>" when the card has a chapter label, else the board label. */
export function combinedLabel(chapterLabel: string | null, boardLabel: string): string {
  return chapterLabel ? `${chapterLabel} · ${boardLabel}` : boardLabel;
}
