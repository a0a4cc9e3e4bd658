// What the window reads of the page: the character records (drawn again on
// every change), the cast in pill order, the boards and the active board's
// scenes; and the edits it hands back at once.

import { useCallback, useMemo, useSyncExternalStore } from "react";
import type { PanelContext } from "../../../planner/toolbar";
import { sceneCast, orderedCast, type CharProfiles } from "../../model";
import { charactersOf } from "../../pageCharacters";
import type { CmmState } from "../../matrixmodel";
import { boardRows, slotCardNames, type BoardRow } from "../model/boardRows";

export interface MatrixData {
  cmm: CmmState;
  profiles: CharProfiles;
  photos: Readonly<Record<string, string>>;
  colors: Readonly<Record<string, string>>;
  /** The cast in pill order. */
  cast: string[];
  boards: BoardRow[];
  activeBoardId: string;
  /** Each slot's cast: the slot card and its stacked cards. */
  slotCasts: string[][];
  /** The names each slot card itself carries. */
  slotNames: string[][];
  setCmm(next: CmmState): void;
  /** Profiles and the matrix's record changed together, as one edit. */
  update(change: { profiles: CharProfiles; cmm: CmmState }): void;
  setProfiles(next: CharProfiles): void;
  /** A character's new main photo, over the photos as they are when it arrives. */
  setPhoto(name: string, dataUrl: string): void;
  setPillOrder(next: string[]): void;
  addCharacter(name: string): void;
}

/** The window's records and edits over the page's characters service. */
export function useMatrixData(context: PanelContext): MatrixData {
  const service = charactersOf(context.session);
  const subscribe = useCallback((l: () => void) => service.store.subscribe(l), [service]);
  const records = useSyncExternalStore(subscribe, () => service.records());
  const board = context.board;
  const allChars = service.allChars();
  const cast = useMemo(() => orderedCast(allChars, records.charPillOrder), [allChars, records.charPillOrder]);
  const boards = boardRows(service.boards());
  const slotCasts = useMemo(() => board.slotIds.map((_, s) => sceneCast(board, s)), [board]);
  const slotNames = useMemo(() => slotCardNames(board), [board]);

  return {
    cmm: records.cmmState as unknown as CmmState,
    profiles: records.charProfiles,
    photos: records.charPhotos,
    colors: records.charColors,
    cast,
    boards,
    activeBoardId: board.id,
    slotCasts,
    slotNames,
    setCmm: (next) => service.updateRecords({ cmmState: next as unknown as Record<string, unknown> }),
    update: ({ profiles, cmm }) => service.updateRecords({ charProfiles: profiles, cmmState: cmm as unknown as Record<string, unknown> }),
    setProfiles: (next) => service.updateRecords({ charProfiles: next }),
    setPhoto: (name, dataUrl) => service.updateRecords({ charPhotos: { ...service.records().charPhotos, [name]: dataUrl } }),
    setPillOrder: (next) => service.updateRecords({ charPillOrder: next }),
    addCharacter: (name) => service.addCharacter(name),
  };
}
