// A character's photos as the page holds them now: drawn again when the
// characters' records change (a photo added or made the main one) and when
// any board does (a Photo Card tagged, retitled or cleared).

import { useCallback, useMemo, useSyncExternalStore } from "react";
import type { PanelContext } from "../../../planner/toolbar";
import { charactersOf } from "../../pageCharacters";
import { photosOf } from "../model";

export function useCharacterPhotos(context: PanelContext, name: string) {
  const { session } = context;
  const service = useMemo(() => charactersOf(session), [session]);
  const subscribeRecords = useCallback((l: () => void) => service.store.subscribe(l), [service]);
  const records = useSyncExternalStore(subscribeRecords, () => service.records());
  const subscribeBoards = useCallback((l: () => void) => session.subscribe(l), [session]);
  const boards = useSyncExternalStore(subscribeBoards, () => session.getState().boards);
  const photos = useMemo(
    () => photosOf(records.charRefPhotos[name] ?? [], service.characterGallery()[name] ?? []),
    // The gallery is read from the boards and the known cast, which the records and the board lists carry.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [service, records, boards, context.board, name],
  );
  return { service, records, photos, mainPhoto: records.charPhotos[name] ?? null };
}
