// The board's filters: which beats pass the facets the writer chose. Filters
// live in the page only; a beat passes when it passes every facet that has a
// value (AND across facets, OR within one).

import type { Board } from "./board";
import { anchorsOf, type ArcAnchor, type ArcItem, type ArcKind } from "./arcAnchors";
import { chapterColor, chapterNames } from "./chapterIndex";
import { normStatus } from "./cardStatus";
import { parseCardColor } from "./parseCardColor";
import { stackLength } from "./stackCardMoves";

/** The arc kinds the involvement facet offers. */
export type ArcFacet = "plant" | "question" | "knowledge";

export const ARC_FACETS: readonly ArcFacet[] = ["plant", "question", "knowledge"];

const KIND_OF_FACET: Readonly<Record<ArcFacet, ArcKind>> = { plant: "pp", question: "sq", knowledge: "kn" };

/** The filter state of the page. */
export interface FilterState {
  readonly characters: readonly string[];
  /** One location picked in the locations panel, or null. */
  readonly locationFocus: string | null;
  readonly locations: readonly string[];
  readonly stages: readonly string[];
  readonly acts: readonly string[];
  readonly days: readonly string[];
  readonly colours: readonly string[];
  readonly arcs: readonly ArcFacet[];
}

/** The facets held as lists of chosen values, toggled one value at a time. */
export type SetFacet = "characters" | "locations" | "stages" | "acts" | "days" | "colours" | "arcs";

export const SET_FACETS: readonly SetFacet[] = ["characters", "locations", "stages", "acts", "days", "colours", "arcs"];

export const NO_FILTERS: FilterState = Object.freeze({
  characters: [],
  locationFocus: null,
  locations: [],
  stages: [],
  acts: [],
  days: [],
  colours: [],
  arcs: [],
});

/** The arc items of the project in the page's form, by kind (the arc owners supply them). */
export type ArcItemLists = Partial<Record<ArcKind, readonly ArcItem[]>>;

/** What facets read from other owners; an absent input leaves its facet with nothing to offer. */
export interface FilterInputs {
  /** The story-day key of a beat ("before", "day-<n>", "flashback", "flashforward", "none"). */
  dayKeyOf?: (board: Board, slot: number, stack: number | null) => string;
  arcItems?: ArcItemLists;
}

/** Empties every facet, the location focus too. */
export function clearFilters(): FilterState {
  return NO_FILTERS;
}

/** The number of active filters: each chosen character, one for the location focus, and every value of the other sets. */
export function activeFilterCount(f: FilterState): number {
  return (
    f.characters.length +
    (f.locationFocus !== null ? 1 : 0) +
    f.locations.length +
    f.stages.length +
    f.acts.length +
    f.days.length +
    f.colours.length +
    f.arcs.length
  );
}

/** True while any facet has a value. */
export function filtersActive(f: FilterState): boolean {
  return activeFilterCount(f) > 0;
}

/** The state with one value of a set facet chosen or dropped. */
export function toggleFacet(f: FilterState, facet: SetFacet, value: string): FilterState {
  const list = f[facet] as readonly string[];
  const next = list.includes(value) ? list.filter((v) => v !== value) : [...list, value];
  return { ...f, [facet]: next };
}

/** The state with one facet emptied ("locationFocus" clears the focus). */
export function clearFacet(f: FilterState, facet: SetFacet | "locationFocus"): FilterState {
  return facet === "locationFocus" ? { ...f, locationFocus: null } : { ...f, [facet]: [] };
}

/** The location focus toggled: picking the focused location again clears it. */
export function toggleLocationFocus(f: FilterState, name: string | null): FilterState {
  return { ...f, locationFocus: name === null || f.locationFocus === name ? null : name };
}

function at(list: unknown, i: number): unknown {
  return Array.isArray(list) ? list[i] : undefined;
}

function text(v: unknown): string | null {
  return typeof v === "string" && v !== "" ? v : null;
}

/** A beat's own value of a per-slot field: the slot's for its card (stack -1 or null), the stack's for a stacked card. */
function beatValue(board: Board, slotField: string, stackField: string, slot: number, stack: number | null): unknown {
  return stack === null || stack < 0 ? at(board[slotField], slot) : at(at(board[stackField], slot), stack);
}

function normStack(stack: number | null): number | null {
  return stack === null || stack < 0 ? null : stack;
}

/** The characters of a beat. */
export function beatCharacters(board: Board, slot: number, stack: number | null): string[] {
  const v = beatValue(board, "sceneChars", "stackChars", slot, stack);
  return Array.isArray(v) ? v.filter((c): c is string => typeof c === "string" && c !== "") : [];
}

/** The location of a beat, or null. */
export function beatLocation(board: Board, slot: number, stack: number | null): string | null {
  return text(beatValue(board, "slotLocations", "stackLocations", slot, stack));
}

/** A beat's stage key: "research" in research mode, else its stage, "none" without one. */
export function beatStageKey(board: Board, slot: number, stack: number | null): string {
  if (beatValue(board, "slotModes", "stackModes", slot, stack) === "research") return "research";
  const status = beatValue(board, "statuses", "stackStatuses", slot, stack);
  return normStatus(typeof status === "string" ? status : null) ?? "none";
}

/**
 * A beat's colour key: "fill:<hex>" or "strip:<hex>" from its own colour, else
 * "strip:" and its chapter's colour (the slot's chapter for a slot card, the
 * card's own for a stacked one); null with neither.
 */
export function beatColourKey(board: Board, slot: number, stack: number | null, names?: readonly string[]): string | null {
  const own = parseCardColor(text(beatValue(board, "sceneColors", "stackColors", slot, stack)));
  if (own) return `${own.mode === "fill" ? "fill" : "strip"}:${own.hex}`;
  const chapter = text(beatValue(board, "slotChapterTags", "stackChapterTags", slot, stack));
  if (chapter === null) return null;
  return `strip:${chapterColor(board, chapter, names ?? chapterNames(board))}`;
}

/** The location a focus matches: the whole location, or its text before the first comma. */
export function matchesLocationFocus(location: string | null, focus: string): boolean {
  if (location === null) return false;
  if (location === focus) return true;
  const comma = location.indexOf(",");
  return comma >= 0 && location.slice(0, comma).trim() === focus;
}

/** Where a card is found: by its uid first, else by its slot and stack. */
export function locateAnchor(board: Board, anchor: ArcAnchor): { slot: number; stack: number | null } | null {
  if (anchor.uid) {
    const slotUids = board.slotUids ?? [];
    const s = slotUids.indexOf(anchor.uid);
    if (s >= 0) return { slot: s, stack: null };
    const stacks = board.stackUids ?? [];
    for (let i = 0; i < stacks.length; i++) {
      const j = Array.isArray(stacks[i]) ? stacks[i]!.indexOf(anchor.uid) : -1;
      if (j >= 0) return { slot: i, stack: j };
    }
  }
  if (typeof anchor.slot !== "number" || anchor.slot < 0 || anchor.slot >= board.slotIds.length) return null;
  return { slot: anchor.slot, stack: typeof anchor.stack === "number" && anchor.stack >= 0 ? anchor.stack : null };
}

/** The anchored places of an arc item on the board: start, middles, end. */
export function arcItemPlaces(board: Board, kind: ArcKind, item: ArcItem): { slot: number; stack: number | null }[] {
  const a = anchorsOf(kind, item, board.id);
  const out: { slot: number; stack: number | null }[] = [];
  for (const anchor of [a.start, ...a.mids, a.end]) {
    if (!anchor || anchor.board !== board.id) continue;
    const place = locateAnchor(board, anchor);
    if (place) out.push(place);
  }
  return out;
}

/** The slots that start, carry or end an arc item of each facet kind (dropped items left out). */
export function arcSlotsByFacet(board: Board, items: ArcItemLists | undefined): Map<ArcFacet, Set<number>> {
  const out = new Map<ArcFacet, Set<number>>();
  for (const facet of ARC_FACETS) {
    const slots = new Set<number>();
    for (const item of items?.[KIND_OF_FACET[facet]] ?? []) {
      if (item.status === "dropped") continue;
      for (const p of arcItemPlaces(board, KIND_OF_FACET[facet], item)) slots.add(p.slot);
    }
    out.set(facet, slots);
  }
  return out;
}

/** What the facet test reads once per board and filter state rather than once per beat. */
export interface FilterContext {
  readonly board: Board;
  readonly filters: FilterState;
  readonly inputs: FilterInputs;
  readonly chapterNames: readonly string[];
  /** The slots involved in the chosen arc kinds, or null when that facet is empty. */
  readonly arcSlots: ReadonlySet<number> | null;
}

/** The context of the facet test for a board. */
export function filterContext(board: Board, filters: FilterState, inputs: FilterInputs = {}): FilterContext {
  let arcSlots: Set<number> | null = null;
  if (filters.arcs.length > 0) {
    const byFacet = arcSlotsByFacet(board, inputs.arcItems);
    arcSlots = new Set<number>();
    for (const f of filters.arcs) for (const s of byFacet.get(f) ?? []) arcSlots.add(s);
  }
  return { board, filters, inputs, chapterNames: chapterNames(board), arcSlots };
}

function hasCardAt(board: Board, slot: number, stack: number | null): boolean {
  const kind = stack === null ? board.slotIds[slot] : at(at(board.slotStacks, slot), stack);
  return kind !== null && kind !== undefined;
}

/** The facet test of one beat: the slot's card (stack -1 or null) or a stacked card. A place without a card never passes. */
export function beatPasses(ctx: FilterContext, slot: number, stack: number | null): boolean {
  const { board, filters: f } = ctx;
  const s = normStack(stack);
  if (!hasCardAt(board, slot, s)) return false;
  if (f.characters.length > 0) {
    const chars = beatCharacters(board, slot, s);
    if (!f.characters.some((c) => chars.includes(c))) return false;
  }
  if (f.locationFocus !== null || f.locations.length > 0) {
    const location = beatLocation(board, slot, s);
    if (f.locationFocus !== null && !matchesLocationFocus(location, f.locationFocus)) return false;
    if (f.locations.length > 0 && (location === null || !f.locations.includes(location))) return false;
  }
  if (f.stages.length > 0 && !f.stages.includes(beatStageKey(board, slot, s))) return false;
  // The act is the slot's, for its stacked cards too.
  if (f.acts.length > 0) {
    const act = text(at(board.slotActTags, slot));
    if (act === null || !f.acts.includes(act)) return false;
  }
  if (f.days.length > 0) {
    if (!ctx.inputs.dayKeyOf || !f.days.includes(ctx.inputs.dayKeyOf(board, slot, s))) return false;
  }
  if (f.colours.length > 0) {
    const key = beatColourKey(board, slot, s, ctx.chapterNames);
    if (key === null || !f.colours.includes(key)) return false;
  }
  if (ctx.arcSlots !== null && !ctx.arcSlots.has(slot)) return false;
  return true;
}

/** A slot passes when its own card passes or any of its stacked cards does. */
export function slotPasses(ctx: FilterContext, slot: number): boolean {
  if (beatPasses(ctx, slot, null)) return true;
  if (!hasCardAt(ctx.board, slot, null)) return false;
  const n = stackLength(ctx.board, slot);
  for (let j = 0; j < n; j++) if (beatPasses(ctx, slot, j)) return true;
  return false;
}
