// What every part of the panel reads: the characters' records (drawn again
// when they change), the cast in pill order, scene counts, zones, the active
// board's cards, and the edits, which go where the host sends them. The
// planner's host reads its session and also gives its page, whose notes,
// gallery, map and scan only it can offer; each host gives its own filter.

import { useCallback, useMemo, useSyncExternalStore } from "react";
import { charactersOf, computeCastZones, defaultCharacterColour, orderedCast, type CastZones, type CharacterRecords } from "../..";
import { pageFilters } from "../../../planner/filters";
import { mergeProjectNotes, type StickyNote } from "../../../planner/model";
import type { PanelContext } from "../../../planner/toolbar";
import { plannerEngineEdits, type EngineEdits } from "../engineEdits";
import { sceneCardsOf, type SceneCard } from "../model";

export interface EngineData {
  records: CharacterRecords;
  /** The records as they are at this moment, for an edit that follows another before the next draw. */
  current(): CharacterRecords;
  /** Every character, as the project lists them. */
  allChars: string[];
  /** The cast in pill order. */
  cast: string[];
  counts: ReadonlyMap<string, number>;
  countOf(name: string): number;
  zones: CastZones;
  /** The host's character filter, or null where the rows draw no filter box. */
  filter: CastFilter | null;
  notes: StickyNote[];
  colorOf(name: string): string;
  /** The active board's cards, for the entries' scene links. */
  scenes: readonly SceneCard[];
  edits: EngineEdits;
  /** The planner page, or null where the panel is shown elsewhere. */
  page: PanelContext | null;
}

/** A set of chosen characters and how the host changes it: the planner's page filters, the Dashboard its own. */
export interface CastFilter {
  names: readonly string[];
  toggle(name: string): void;
  clear(): void;
}

/** What a host gives the panel; the rest is worked out from it. */
export interface EngineInput {
  records: CharacterRecords;
  current(): CharacterRecords;
  allChars: string[];
  counts: ReadonlyMap<string, number>;
  scenes: readonly SceneCard[];
  edits: EngineEdits;
  filter?: CastFilter | null;
  notes?: StickyNote[];
  page?: PanelContext | null;
}

/** The panel's data from what a host gives. */
export function engineDataOf(input: EngineInput): EngineData {
  const { records, allChars, counts } = input;
  const countOf = (n: string) => counts.get(n) ?? 0;
  return {
    records,
    current: input.current,
    allChars,
    cast: orderedCast(allChars, records.charPillOrder),
    counts,
    countOf,
    zones: computeCastZones(records.charOrder, allChars, countOf),
    filter: input.filter ?? null,
    notes: input.notes ?? [],
    colorOf: (name: string) => defaultCharacterColour(name, records.charColors),
    scenes: input.scenes,
    edits: input.edits,
    page: input.page ?? null,
  };
}

/** The page's filters as the cast list changes them. */
const PAGE_FILTER_EDITS = {
  toggle: (name: string) => pageFilters.toggle("characters", name),
  clear: () => pageFilters.clearFacet("characters"),
};

/** The panel's data in the planner: its session's characters service and its page. */
export function useEngineData(page: PanelContext): EngineData {
  const service = useMemo(() => charactersOf(page.session), [page.session]);
  const edits = useMemo(() => plannerEngineEdits(service, page.controller), [service, page.controller]);
  const subscribe = useCallback((l: () => void) => service.store.subscribe(l), [service]);
  const records = useSyncExternalStore(subscribe, () => service.store.get());
  const filterState = useSyncExternalStore(pageFilters.subscribe, pageFilters.get);
  const board = page.board;
  const scenes = useMemo(() => sceneCardsOf(board), [board]);
  return useMemo(
    () =>
      engineDataOf({
        records,
        current: () => service.records(),
        allChars: service.allChars(),
        counts: service.sceneCounts(),
        scenes,
        edits,
        filter: { names: filterState.filters.characters, ...PAGE_FILTER_EDITS },
        notes: mergeProjectNotes(service.boards()).map((p) => p.note),
        page,
      }),
    // The cast, counts and notes follow the boards the page draws.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [service, records, filterState, board, page, scenes, edits],
  );
}
