// What the board shows while filters or a spotlight are on: the slots left
// out of their lanes, the slot cards hidden for a slot shown only for its
// stacked cards, the stacks laid out and the beats dimmed. Computed once per
// board and state so the lanes only look places up.

import type { Board } from "./board";
import type { ArcKind } from "./arcAnchors";
import { chapterIndexOf, placeKey, stackCardChapter } from "./chapterIndex";
import { stackLength } from "./stackCardMoves";
import { arcItemPlaces, beatPasses, filterContext, filtersActive, type FilterInputs, type FilterState } from "./filters";

/** The item a spotlight shows: an arc item or a story object, by id. */
export interface Spotlight {
  readonly kind: ArcKind | "ob";
  readonly id: string;
}

/** A story object as the spotlight reads it: the cards it appears on. */
export interface SpotlightObject {
  readonly id: string;
  readonly cardUids?: readonly string[];
}

/** What the spotlight reads besides the filter inputs. */
export interface SpotlightInputs extends FilterInputs {
  storyObjects?: readonly SpotlightObject[];
}

/** The beats of a spotlight on a board, the slots whose stacked cards are among them, and their chapters. */
export interface SpotlightBeats {
  readonly beats: ReadonlySet<string>;
  readonly stackSlots: ReadonlySet<number>;
  readonly chapters: ReadonlySet<string>;
}

function uidPlaces(board: Board, uids: readonly string[]): { slot: number; stack: number | null }[] {
  const wanted = new Set(uids);
  const out: { slot: number; stack: number | null }[] = [];
  (board.slotUids ?? []).forEach((u, slot) => {
    if (typeof u === "string" && wanted.has(u)) out.push({ slot, stack: null });
  });
  (board.stackUids ?? []).forEach((list, slot) => {
    if (!Array.isArray(list)) return;
    list.forEach((u, stack) => {
      if (typeof u === "string" && wanted.has(u)) out.push({ slot, stack });
    });
  });
  return out;
}

/** The spotlight's beats on the board; an item no owner supplies has none. */
export function spotlightBeats(board: Board, spot: Spotlight, inputs: SpotlightInputs): SpotlightBeats {
  let places: { slot: number; stack: number | null }[] = [];
  if (spot.kind === "ob") {
    const object = inputs.storyObjects?.find((o) => o.id === spot.id);
    if (object && Array.isArray(object.cardUids)) places = uidPlaces(board, object.cardUids);
  } else {
    const item = inputs.arcItems?.[spot.kind]?.find((i) => i.id === spot.id);
    if (item) places = arcItemPlaces(board, spot.kind, item);
  }
  const index = chapterIndexOf(board);
  const beats = new Set<string>();
  const stackSlots = new Set<number>();
  const chapters = new Set<string>();
  for (const p of places) {
    beats.add(placeKey(p.slot, p.stack));
    const slotTag = index.slotChapterTags[p.slot] ?? null;
    if (p.stack !== null) {
      stackSlots.add(p.slot);
      const own = index.stackChapterTags[p.slot]?.[p.stack] ?? null;
      const chapter = stackCardChapter(slotTag, own, index.stackChapterExclude[p.slot]?.[p.stack] === true);
      if (chapter) chapters.add(chapter);
    } else if (typeof slotTag === "string" && slotTag !== "") chapters.add(slotTag);
  }
  return { beats, stackSlots, chapters };
}

/** How the board is drawn under the filters and the spotlight. */
export interface BoardFilterView {
  readonly mode: "off" | "filter" | "spotlight";
  /** Names the filters and spotlight behind the view (not the board), so the lanes can start afresh when they change. */
  readonly key: string;
  /** Slots whose lanes leave them out. */
  readonly hiddenSlots: ReadonlySet<number>;
  /** Shown slots whose own card is hidden (shown for their stacked cards only). */
  readonly hiddenPrimaries: ReadonlySet<number>;
  /** Stacked cards left out, by place key. */
  readonly hiddenStacked: ReadonlySet<string>;
  /** Slots whose stacks are laid out whatever the page's own choice. */
  readonly expandedSlots: ReadonlySet<number>;
  /** Beats dimmed by the spotlight, by place key; null when nothing is dimmed. */
  readonly lit: ReadonlySet<string> | null;
  /** The number of slots passing, and the number of scenes (slots with a card). */
  readonly shown: number;
  readonly total: number;
  /** Whether a beat shows: for the Manuscript and Glance (everything passes while the spotlight is on). */
  passes(slot: number, stack: number | null): boolean;
}

const NONE: ReadonlySet<never> = new Set<never>();

function filledSlots(board: Board): number {
  let n = 0;
  for (const k of board.slotIds) if (k !== null && k !== undefined) n++;
  return n;
}

/** True when a beat is dimmed under the view. */
export function isDimmed(view: BoardFilterView, slot: number, stack: number | null): boolean {
  return view.lit !== null && !view.lit.has(placeKey(slot, stack));
}

/** The board's view under the filter state and the spotlight (which, while set, takes precedence). */
export function boardFilterView(
  board: Board,
  filters: FilterState,
  spotlight: Spotlight | null,
  inputs: SpotlightInputs = {},
): BoardFilterView {
  const total = filledSlots(board);
  if (spotlight !== null) {
    const spot = spotlightBeats(board, spotlight, inputs);
    return {
      mode: "spotlight",
      key: `spot:${spotlight.kind}:${spotlight.id}`,
      hiddenSlots: NONE,
      hiddenPrimaries: NONE,
      hiddenStacked: NONE,
      expandedSlots: spot.stackSlots,
      lit: spot.beats,
      shown: total,
      total,
      passes: () => true,
    };
  }
  if (!filtersActive(filters)) {
    return {
      mode: "off",
      key: "off",
      hiddenSlots: NONE,
      hiddenPrimaries: NONE,
      hiddenStacked: NONE,
      expandedSlots: NONE,
      lit: null,
      shown: total,
      total,
      passes: () => true,
    };
  }
  const ctx = filterContext(board, filters, inputs);
  const hiddenSlots = new Set<number>();
  const hiddenPrimaries = new Set<number>();
  const hiddenStacked = new Set<string>();
  const expandedSlots = new Set<number>();
  let shown = 0;
  const n = board.slotIds.length;
  for (let slot = 0; slot < n; slot++) {
    const own = beatPasses(ctx, slot, null);
    let anyStacked = false;
    const hasCard = board.slotIds[slot] !== null && board.slotIds[slot] !== undefined;
    const m = hasCard ? stackLength(board, slot) : 0;
    for (let j = 0; j < m; j++) {
      if (beatPasses(ctx, slot, j)) anyStacked = true;
      else hiddenStacked.add(placeKey(slot, j));
    }
    if (!own && !anyStacked) {
      hiddenSlots.add(slot);
      continue;
    }
    shown++;
    if (!own) {
      hiddenPrimaries.add(slot);
      expandedSlots.add(slot);
    }
  }
  const passes = (slot: number, stack: number | null) => {
    if (hiddenSlots.has(slot)) return false;
    if (stack === null || stack < 0) return !hiddenPrimaries.has(slot);
    return !hiddenStacked.has(placeKey(slot, stack));
  };
  return {
    mode: "filter",
    key: `filter:${JSON.stringify(filters)}`,
    hiddenSlots,
    hiddenPrimaries,
    hiddenStacked,
    expandedSlots,
    lit: null,
    shown,
    total,
    passes,
  };
}
