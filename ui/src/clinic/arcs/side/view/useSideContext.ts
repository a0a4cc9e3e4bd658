// What every part of a side panel reads: the arcs service and its records,
// the active board with its labels and chapters, the uid maps, the cast in
// rank order and what its host does for it (the planner page, or the
// Dashboard window working from its mirror).

import { useCallback, useMemo, useSyncExternalStore } from "react";
import { charactersOf, castRank, computeCastZones, defaultCharacterColour } from "../../../../characters";
import { boardLabels, chapterLabels } from "../../../../planner/chapters";
import type { Board, UidIndex } from "../../../../planner/model";
import type { PanelContext } from "../../../../planner/toolbar";
import type { ArcService } from "../..";
import type { ArcTypeChooser } from "./ArcSidePanel";
import type { ArcRecords } from "../../arcStore";
import type { ArcKind, ArcRole, UidPlaces } from "../../model";
import { castChipOrder, orderCheck, boardPlaceNames, type PlaceNames, type PlaceWords } from "../model";

/** What a side panel reads and changes of the arcs: the page's service, or the Dashboard's mirror of it. */
export type ArcSideService = Pick<
  ArcService,
  "records" | "subscribe" | "create" | "patch" | "replace" | "remove" | "uidIndex" | "places" | "boards"
>;

/** What the panel's host gives it besides the arcs: the active board, the cast and the acts that reach past the panel. */
export interface ArcSideHost {
  board: Board;
  /** The cast in the order its chips are offered, and their colours. */
  cast: string[];
  colors: Readonly<Record<string, string>>;
  /** Opens a card of the active board in the Beat Writer. */
  openCard(slot: number, stack: number | null): void;
  /** Makes a new scene in Orphan Scenes linked to the arc's step. */
  newScene(kind: ArcKind, id: string, role: ArcRole): void;
  /** Opens the Arcs matrix; a host without it offers no "View all Arcs". */
  viewAll?(): void;
}

/** A side panel's view of the page. */
export interface SideContext {
  kind: ArcKind;
  service: ArcSideService;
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
  host: ArcSideHost;
  TypePills: ArcTypeChooser;
}

/** The arcs of the page, drawn again when they change. */
export function useArcRecords(service: Pick<ArcSideService, "records" | "subscribe">): ArcRecords {
  const subscribe = useCallback((l: () => void) => service.subscribe(l), [service]);
  return useSyncExternalStore(subscribe, () => service.records());
}

/** The cast ranked by the character records; by name when they rank no one. */
export function usePageCast(page: PanelContext): { cast: string[]; colors: Readonly<Record<string, string>> } {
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
export function useSideContext(kind: ArcKind, host: ArcSideHost, service: ArcSideService, TypePills: ArcTypeChooser): SideContext {
  const records = useArcRecords(service);
  const { board, cast, colors } = host;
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
      host,
      TypePills,
    };
  }, [kind, service, records, board, cast, colors, host, TypePills]);
}
