// The choices the filter matrix offers for a board: each facet's values in
// the order the writer reads them, with their labels.

import type { Board } from "./board";
import { chapterNames } from "./chapterIndex";
import { DRAFT_LABELS, DRAFT_STAGES } from "./cardStatus";
import { stackLength } from "./stackCardMoves";
import { ARC_FACETS, beatCharacters, beatColourKey, beatLocation, type ArcFacet, type FilterInputs } from "./filters";

/** One choice of a facet. */
export interface FilterOption {
  readonly value: string;
  readonly label: string;
}

/** Every facet's choices; an empty list means the matrix leaves the section out. */
export interface FilterOptions {
  readonly characters: readonly FilterOption[];
  readonly locations: readonly FilterOption[];
  readonly stages: readonly FilterOption[];
  readonly acts: readonly FilterOption[];
  readonly days: readonly FilterOption[];
  readonly colours: readonly FilterOption[];
  readonly arcs: readonly FilterOption[];
}

/** What the options read beyond the board. */
export interface FilterOptionSources extends FilterInputs {
  /** The project's cast and known locations. */
  characters?: readonly string[];
  locations?: readonly string[];
  /** The Chapters view hides the research stage unless the Manuscript shows. */
  chaptersView?: boolean;
  manuscript?: boolean;
}

const STAGE_OPTIONS: readonly FilterOption[] = [
  { value: "none", label: "None" },
  { value: "research", label: "Research" },
  { value: "wip", label: "WIP" },
  ...DRAFT_STAGES.map((value, i) => ({ value, label: DRAFT_LABELS[i] })),
  { value: "done", label: "Done" },
];

const ARC_LABELS: Readonly<Record<ArcFacet, string>> = { plant: "Plants & Payoffs", question: "Story Question", knowledge: "Knowledge" };

/** The label of a story-day key. */
export function dayLabel(key: string): string {
  if (key === "before") return "Before Day 1";
  if (key === "flashback") return "Flashbacks";
  if (key === "flashforward") return "Flash forwards";
  if (key === "none") return "No day yet";
  const m = /^day-(\d+)$/.exec(key);
  return m ? `Day ${m[1]}` : key;
}

function dayRank(key: string): [number, number] {
  if (key === "before") return [0, 0];
  const m = /^day-(\d+)$/.exec(key);
  if (m) return [1, Number(m[1])];
  if (key === "flashback") return [2, 0];
  if (key === "flashforward") return [3, 0];
  return [4, 0];
}

/** Calls `fn` for every beat of the board with a card: each slot's card, then its stacked cards. */
function eachBeat(board: Board, fn: (slot: number, stack: number | null) => void): void {
  for (let slot = 0; slot < board.slotIds.length; slot++) {
    if (board.slotIds[slot] === null || board.slotIds[slot] === undefined) continue;
    fn(slot, null);
    const stack = board.slotStacks?.[slot];
    const n = stackLength(board, slot);
    for (let j = 0; j < n; j++) if (stack?.[j] !== null && stack?.[j] !== undefined) fn(slot, j);
  }
}

class Once {
  readonly values: string[] = [];
  private readonly seen = new Set<string>();
  add(v: string | null | undefined): void {
    if (typeof v !== "string" || v === "" || this.seen.has(v)) return;
    this.seen.add(v);
    this.values.push(v);
  }
}

const plain = (values: readonly string[]): FilterOption[] => values.map((value) => ({ value, label: value }));

/** The matrix's choices for the board. */
export function filterOptions(board: Board, sources: FilterOptionSources = {}): FilterOptions {
  const characters = new Once();
  const locations = new Once();
  const colours = new Once();
  const days = new Once();
  for (const c of sources.characters ?? []) characters.add(c);
  for (const l of sources.locations ?? []) locations.add(l);
  const names = chapterNames(board);
  eachBeat(board, (slot, stack) => {
    for (const c of beatCharacters(board, slot, stack)) characters.add(c);
    locations.add(beatLocation(board, slot, stack));
    colours.add(beatColourKey(board, slot, stack, names));
    if (sources.dayKeyOf) days.add(sources.dayKeyOf(board, slot, stack));
  });
  const acts = new Once();
  for (const a of board.actLabels ?? []) acts.add(a);
  for (const t of (board.slotActTags as unknown[] | undefined) ?? []) acts.add(typeof t === "string" ? t : null);
  const hideResearch = sources.chaptersView === true && sources.manuscript !== true;
  const dayKeys = [...days.values].sort((a, b) => {
    const [ra, na] = dayRank(a);
    const [rb, nb] = dayRank(b);
    return ra - rb || na - nb;
  });
  return {
    characters: plain(characters.values),
    locations: plain(locations.values),
    stages: hideResearch ? STAGE_OPTIONS.filter((o) => o.value !== "research") : STAGE_OPTIONS,
    acts: plain(acts.values),
    days: dayKeys.map((value) => ({ value, label: dayLabel(value) })),
    colours: plain(colours.values),
    arcs: sources.arcItems ? ARC_FACETS.map((value) => ({ value, label: ARC_LABELS[value] })) : [],
  };
}

/** A colour key read back: the colour and whether it fills the swatch or tops it as a strip. */
export function colourKeyParts(key: string): { mode: "fill" | "strip"; hex: string } {
  return key.startsWith("fill:") ? { mode: "fill", hex: key.slice(5) } : { mode: "strip", hex: key.replace(/^strip:/, "") };
}
