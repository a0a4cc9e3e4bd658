// What every part of the panel reads: the characters' records (drawn again
// when they change), the cast in pill order, scene counts, zones, the
// board's character filters and the project's notes; and the page's
// characters service the edits go through.

import { useCallback, useMemo, useSyncExternalStore } from "react";
import { charactersOf, computeCastZones, defaultCharacterColour, orderedCast, type CastZones, type CharacterRecords } from "../..";
import type { CharacterService } from "../..";
import { pageFilters } from "../../../planner/filters";
import { mergeProjectNotes, type StickyNote } from "../../../planner/model";
import type { PanelContext } from "../../../planner/toolbar";

export interface EngineData {
  service: CharacterService;
  records: CharacterRecords;
  /** The cast in pill order. */
  cast: string[];
  counts: ReadonlyMap<string, number>;
  countOf(name: string): number;
  zones: CastZones;
  filters: readonly string[];
  notes: StickyNote[];
  colorOf(name: string): string;
  page: PanelContext;
}

export function useEngineData(page: PanelContext): EngineData {
  const service = useMemo(() => charactersOf(page.session), [page.session]);
  const subscribe = useCallback((l: () => void) => service.store.subscribe(l), [service]);
  const records = useSyncExternalStore(subscribe, () => service.store.get());
  const filterState = useSyncExternalStore(pageFilters.subscribe, pageFilters.get);
  const board = page.board;
  return useMemo(() => {
    const all = service.allChars();
    const counts = service.sceneCounts();
    const countOf = (n: string) => counts.get(n) ?? 0;
    return {
      service,
      records,
      cast: orderedCast(all, records.charPillOrder),
      counts,
      countOf,
      zones: computeCastZones(records.charOrder, all, countOf),
      filters: filterState.filters.characters,
      notes: mergeProjectNotes(service.boards()).map((p) => p.note),
      colorOf: (name: string) => defaultCharacterColour(name, records.charColors),
      page,
    };
    // The cast, counts and notes follow the boards the page draws.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [service, records, filterState, board, page]);
}
