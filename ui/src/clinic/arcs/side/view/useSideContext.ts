// What every part of a side panel reads: the arcs service and its records,
// the active board with its labels and chapters, the uid maps, the cast in
// rank order and the page's controller.

import { useCallback, useMemo, useSyncExternalStore } from "react";
import { charactersOf, castRank, computeCastZones, defaultCharacterColour } from "../../../../characters";
import { boardLabels, chapterLabels } from "../../../../planner/chapters";
import type { Board, UidIndex } from "../../../../planner/model";
import type { PanelContext } from "../../../../planner/toolbar";
import type { ArcService } from "../..";
import type { ArcTypeChooser } from "./ArcSidePanel";
import type { ArcRecords } from "../../arcStore";
import type { ArcKind, UidPlaces } from "../../model";
import { castChipOrder, orderCheck, boardPlaceNames, type PlaceNames, type PlaceWords } from "../model";

/** A side panel's view of the page. */
export interface SideContext {
  kind: ArcKind;
  service: ArcService;
  records: ArcRecords;
  board: Board;
  boards: readonly Board[];
  index: UidIndex;
  places: UidPlaces;
  names: PlaceNames;
  words: PlaceWords;
  /** The cast in the order its chips are offered. */
  cast: string[];
  colorOf(name: string): string;
  orderWarning(arc: Record<string, unknown>): string | null;
  page: PanelContext;
  TypePills: ArcTypeChooser;
}

/** The arcs of the page, drawn again when they change. */
export function useArcRecords(service: ArcService): ArcRecords {
  const subscribe = useCallback((l: () => void) => service.subscribe(l), [service]);
  return useSyncExternalStore(subscribe, () => service.records());
}

/** The cast ranked by the character records; by name when they rank no one. */
function useCast(page: PanelContext): { cast: string[]; colors: Readonly<Record<string, string>> } {
  const chars = charactersOf(page.session);
  return useMemo(() => {
    const all = chars.allChars();
    const counts = chars.sceneCounts();
    const rank = castRank(computeCastZones(chars.records().charOrder, all, (n) => counts.get(n) ?? 0));
    return { cast: castChipOrder(all, rank.length > 0 ? rank : null), colors: chars.records().charColors };
    // The cast follows the boards the page draws.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [chars, page.board]);
}

/** Everything a side panel of `kind` reads. */
export function useSideContext(kind: ArcKind, page: PanelContext, service: ArcService, TypePills: ArcTypeChooser): SideContext {
  const records = useArcRecords(service);
  const { cast, colors } = useCast(page);
  const board = page.board;
  return useMemo(() => {
    const index = service.uidIndex();
    const places = service.places();
    const label = boardLabels(board);
    const chapters = chapterLabels(board);
    const check = orderCheck(board, index);
    return {
      kind,
      service,
      records,
      board,
      boards: service.boards(),
      index,
      places,
      names: boardPlaceNames(board, label),
      words: { chapterOf: (p) => chapters.info(p.slot, p.stack)?.number ?? null, labelOf: (p) => label(p.slot, p.stack) },
      cast,
      colorOf: (name) => defaultCharacterColour(name, colors),
      orderWarning: (arc) => (check ? check(kind, arc) : null),
      page,
      TypePills,
    };
  }, [kind, service, records, board, cast, colors, page, TypePills]);
}
