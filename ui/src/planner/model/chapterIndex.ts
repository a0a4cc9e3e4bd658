// Chapters are tags on cards, not positions: these functions say which cards
// a chapter holds and in which order they read.

import { DEFAULT_ACT_ZONES, slotCount, type Board, type ChapterBeatRef } from "./board";

/** What the chapter functions read of a board. */
export interface ChapterIndex {
  readonly slotChapterTags: readonly (string | null | undefined)[];
  readonly stackChapterTags: readonly (readonly (string | null | undefined)[] | null | undefined)[];
  readonly stackChapterExclude: readonly (readonly (boolean | null | undefined)[] | null | undefined)[];
  readonly chapterSlotOrder: Readonly<Record<string, readonly number[]>>;
  readonly chapterBeatOrder: Readonly<Record<string, readonly ChapterBeatRef[]>>;
  /** Per slot, per stack position: whether a card is there. */
  readonly stackHasCard: readonly (readonly boolean[])[];
}

/** A place on a board: a slot's own card (stack null) or a stacked card. */
export interface CardPlace {
  slot: number;
  stack: number | null;
}

export type SlotSkip = (slot: number) => boolean;

/** The nine chapter colours, taken in turn by chapters without their own. */
export const CHAPTER_PALETTE: readonly string[] = [
  "#1d3866",
  "#ffcc55",
  "#266210",
  "#dd5e3f",
  "#bfddf0",
  "#872341",
  "#99b898",
  "#6c5b7b",
  "#1d1d1d",
];

function tag(v: unknown): string | null {
  return typeof v === "string" && v !== "" ? v : null;
}

/** The chapter index of a board. */
export function chapterIndexOf(board: Board): ChapterIndex {
  const n = slotCount(board);
  const stacks = Array.isArray(board.slotStacks) ? board.slotStacks : [];
  const stackHasCard: boolean[][] = [];
  for (let i = 0; i < n; i++) {
    const s = stacks[i];
    stackHasCard.push(Array.isArray(s) ? s.map((k) => k !== null && k !== undefined) : []);
  }
  return {
    slotChapterTags: Array.isArray(board.slotChapterTags) ? board.slotChapterTags : [],
    stackChapterTags: Array.isArray(board.stackChapterTags) ? board.stackChapterTags : [],
    stackChapterExclude: Array.isArray(board.stackChapterExclude) ? board.stackChapterExclude : [],
    chapterSlotOrder: board.chapterSlotOrder ?? {},
    chapterBeatOrder: board.chapterBeatOrder ?? {},
    stackHasCard,
  };
}

/** The chapter of a stacked card: none when excluded, else the slot's tag, else its own tag. */
export function stackCardChapter(
  slotTag: string | null | undefined,
  ownTag: string | null | undefined,
  excluded: boolean | null | undefined,
): string | null {
  if (excluded === true) return null;
  return tag(slotTag) ?? tag(ownTag);
}

function ownTagOf(index: ChapterIndex, slot: number, stack: number): string | null {
  return tag(index.stackChapterTags[slot]?.[stack]);
}

function excludedAt(index: ChapterIndex, slot: number, stack: number): boolean {
  return index.stackChapterExclude[slot]?.[stack] === true;
}

/** The chapter's primary slots: first in `chapterSlotOrder`, then the rest in slot order. */
export function chapterPrimaries(index: ChapterIndex, chapter: string, skip?: SlotSkip): number[] {
  const tagged = new Set<number>();
  index.slotChapterTags.forEach((t, i) => {
    if (tag(t) === chapter && !(skip && skip(i))) tagged.add(i);
  });
  const out: number[] = [];
  for (const s of index.chapterSlotOrder[chapter] ?? []) {
    if (tagged.has(s)) {
      out.push(s);
      tagged.delete(s);
    }
  }
  for (const s of [...tagged].sort((a, b) => a - b)) out.push(s);
  return out;
}

/** The chapter's stacked cards, in its beat order where given. */
export function chapterBeats(index: ChapterIndex, chapter: string, skip?: SlotSkip): ChapterBeatRef[] {
  const found: ChapterBeatRef[] = [];
  for (const s of chapterPrimaries(index, chapter, skip)) {
    const has = index.stackHasCard[s] ?? [];
    for (let j = 0; j < has.length; j++) {
      if (has[j] && stackCardChapter(index.slotChapterTags[s], ownTagOf(index, s, j), excludedAt(index, s, j)) === chapter) {
        found.push({ slotIdx: s, stackIdx: j });
      }
    }
  }
  for (let s = 0; s < index.stackHasCard.length; s++) {
    if (tag(index.slotChapterTags[s]) !== null || (skip && skip(s))) continue;
    const has = index.stackHasCard[s];
    for (let j = 0; j < has.length; j++) {
      if (has[j] && !excludedAt(index, s, j) && ownTagOf(index, s, j) === chapter) found.push({ slotIdx: s, stackIdx: j });
    }
  }
  const key = (b: ChapterBeatRef) => `${b.slotIdx}.${b.stackIdx}`;
  const pending = new Map(found.map((b) => [key(b), b]));
  const out: ChapterBeatRef[] = [];
  for (const e of index.chapterBeatOrder[chapter] ?? []) {
    const b = e && pending.get(key(e));
    if (b) {
      out.push(b);
      pending.delete(key(b));
    }
  }
  for (const b of found) if (pending.has(key(b))) out.push(b);
  return out;
}

/** The reading order of a chapter: each primary slot followed by its beats, then beats from untagged slots. */
export function chapterSequence(index: ChapterIndex, chapter: string, skip?: SlotSkip): CardPlace[] {
  const beats = chapterBeats(index, chapter, skip);
  const out: CardPlace[] = [];
  const used = new Set<ChapterBeatRef>();
  for (const s of chapterPrimaries(index, chapter, skip)) {
    out.push({ slot: s, stack: null });
    for (const b of beats) {
      if (b.slotIdx === s) {
        out.push({ slot: s, stack: b.stackIdx });
        used.add(b);
      }
    }
  }
  for (const b of beats) if (!used.has(b)) out.push({ slot: b.slotIdx, stack: b.stackIdx });
  return out;
}

/** Chapters at a slot: the slot tag and its stacked cards' own tags; for one stacked card, its own tag. */
export function chaptersAtSlot(index: ChapterIndex, slot: number, stack?: number | null): string[] {
  if (typeof stack === "number" && stack >= 0) {
    const own = excludedAt(index, slot, stack) ? null : ownTagOf(index, slot, stack);
    return own === null ? [] : [own];
  }
  const out: string[] = [];
  const slotTag = tag(index.slotChapterTags[slot]);
  if (slotTag !== null) out.push(slotTag);
  const tags = index.stackChapterTags[slot] ?? [];
  for (let j = 0; j < tags.length; j++) {
    const own = excludedAt(index, slot, j) ? null : tag(tags[j]);
    if (own !== null && !out.includes(own)) out.push(own);
  }
  return out;
}

/** Those of `chapters` that no card carries once the card at `removed` is gone (a primary card takes its stack). */
export function chaptersEmptiedBy(index: ChapterIndex, chapters: readonly string[], removed?: CardPlace | null): string[] {
  const carried = new Set<string>();
  const removedSlot = removed && (removed.stack === null || removed.stack < 0) ? removed.slot : -1;
  const removedStack = removed && removed.stack !== null && removed.stack >= 0 ? removed : null;
  const n = Math.max(index.slotChapterTags.length, index.stackChapterTags.length);
  for (let s = 0; s < n; s++) {
    if (s === removedSlot) continue;
    const t = tag(index.slotChapterTags[s]);
    if (t !== null) carried.add(t);
    const tags = index.stackChapterTags[s] ?? [];
    for (let j = 0; j < tags.length; j++) {
      if (removedStack && removedStack.slot === s && removedStack.stack === j) continue;
      const own = excludedAt(index, s, j) ? null : tag(tags[j]);
      if (own !== null) carried.add(own);
    }
  }
  return chapters.filter((c) => !carried.has(c));
}

/** The chapter list: `chapterOrder`, then every slot tag it lacks, in slot order; each once. */
export function chapterNames(board: Board): string[] {
  const out: string[] = [];
  const seen = new Set<string>();
  for (const c of board.chapterOrder ?? []) {
    if (typeof c === "string" && !seen.has(c)) {
      seen.add(c);
      out.push(c);
    }
  }
  for (const t of board.slotChapterTags ?? []) {
    const c = tag(t);
    if (c !== null && !seen.has(c)) {
      seen.add(c);
      out.push(c);
    }
  }
  return out;
}

/** The key of a place in reading-order maps: "<slot>.p" for a primary card, "<slot>.<stack>" for a stacked one. */
export function placeKey(slot: number, stack: number | null | undefined): string {
  return typeof stack === "number" && stack >= 0 ? `${slot}.${stack}` : `${slot}.p`;
}

/** Reading-order position of every card in a chapter, by `placeKey`; cards outside every chapter have none. */
export function readingPositions(board: Board): Map<string, number> {
  const index = chapterIndexOf(board);
  const out = new Map<string, number>();
  let pos = 0;
  for (const chapter of chapterNames(board)) {
    for (const p of chapterSequence(index, chapter)) {
      const key = placeKey(p.slot, p.stack);
      if (!out.has(key)) out.set(key, pos++);
    }
  }
  return out;
}

/** A chapter's colour: its own, else the palette entry of its place in the chapter list. */
export function chapterColor(board: Board, chapter: string, names: readonly string[] = chapterNames(board)): string {
  const own = board.chapterColorMap?.[chapter];
  if (typeof own === "string" && own !== "") return own;
  const i = Math.max(0, names.indexOf(chapter));
  return CHAPTER_PALETTE[i % CHAPTER_PALETTE.length];
}

/**
 * The acts derived from the chapter-act map: for each mapped chapter its first
 * slot, in slot order; null when fewer than two different acts result.
 */
export function derivedActs(
  board: Board,
  chapterActMap: Readonly<Record<string, string>>,
): { actMarkers: number[]; actLabels: string[] } | null {
  const zones = board.actZones ?? DEFAULT_ACT_ZONES;
  const tags = board.slotChapterTags ?? [];
  const firsts: { slot: number; act: string }[] = [];
  for (const chapter of chapterNames(board)) {
    const act = chapterActMap[chapter];
    if (typeof act !== "string" || !zones.includes(act)) continue;
    const slot = tags.findIndex((t) => t === chapter);
    if (slot >= 0) firsts.push({ slot, act });
  }
  firsts.sort((a, b) => a.slot - b.slot);
  if (new Set(firsts.map((f) => f.act)).size < 2) return null;
  const labels: string[] = [];
  const markers: number[] = [];
  for (const f of firsts) {
    if (labels.length === 0) labels.push(f.act);
    else if (labels[labels.length - 1] !== f.act) {
      labels.push(f.act);
      markers.push(f.slot);
    }
  }
  return { actMarkers: markers, actLabels: labels };
}
