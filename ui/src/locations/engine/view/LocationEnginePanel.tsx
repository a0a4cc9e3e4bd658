// The Location Engine as the planner page hosts it: its props read from the
// page (the locations' records, every board, the filters, the notes) and its
// edits sent through the characters service (the one name cascade), the
// locations' owner, the controller, the filters and the Notes panel.

import { useCallback, useEffect, useMemo, useState, useSyncExternalStore } from "react";
import { charactersOf, type CharacterSession } from "../../../characters";
import { pageFilters, toggleLocationFocusFilter } from "../../../planner/filters";
import { mergeProjectNotes, slotCount } from "../../../planner/model";
import { addCharacterNote, requestNotesView } from "../../../planner/notes";
import { sceneDatesAfterEntries, type HostedPanelProps } from "../../../planner/toolbar";
import { locationPhotoFromFile, locationsOf, nameMap, referencePhotosFromFiles, setEntry, type LocationProfile } from "../..";
import { onLocationFocusWaiting, openLocationMap, takeLocationFocus } from "../engineRequests";
import { focusOnMap } from "../../map";
import { boardTags, profileOf } from "../model";
import type { EnginePanelState, LocationEngineProps } from "./engineProps";
import { LocationEngine } from "./LocationEngine";

/** The filters follow a renamed location, and let go of a removed one. */
export function filtersAfter(old: string, next: string | null): void {
  const { filters } = pageFilters.get();
  if (filters.locationFocus === old) toggleLocationFocusFilter(next);
  if (filters.locations.includes(old)) {
    pageFilters.toggle("locations", old);
    if (next !== null && !filters.locations.includes(next)) pageFilters.toggle("locations", next);
  }
}

/**
 * Edits one location's notebook as the panel does: through the owners table,
 * and a changed entry date moves the dates of the scenes it links on the
 * active board.
 */
export function editPlaceProfile(
  session: HostedPanelProps["context"]["session"],
  controller: HostedPanelProps["context"]["controller"],
  name: string,
  edit: (p: LocationProfile) => LocationProfile,
): void {
  const profiles = locationsOf(session).get().locationProfiles;
  const before = profileOf(profiles, name);
  const after = edit(before);
  if (after === before) return;
  const next = nameMap<LocationProfile>();
  for (const key of Object.keys(profiles)) setEntry(next, key, profiles[key]);
  setEntry(next, name, after);
  // Through the owners table, as every held key is written: the owner reads it back in shape and the edit counts.
  (session as CharacterSession).setHeldValue?.("locationProfiles", next);
  const live = controller.board();
  if (!live) return;
  const dates = sceneDatesAfterEntries(before.entries, after.entries, (live.slotDateValues ?? []) as (string | null)[], slotCount(live));
  if (dates) controller.editBoard((b) => ({ ...b, slotDateValues: dates }));
}

export function LocationEnginePanel({ context, onClose }: HostedPanelProps) {
  const { session, controller, board } = context;
  const service = useMemo(() => charactersOf(session), [session]);
  const store = useMemo(() => locationsOf(session), [session]);
  const records = useSyncExternalStore(
    useCallback((l: () => void) => store.subscribe(l), [store]),
    () => store.get(),
  );
  const boards = useSyncExternalStore(
    useCallback((l: () => void) => session.subscribe(l), [session]),
    () => session.getState().boards,
  );
  const filters = useSyncExternalStore(pageFilters.subscribe, pageFilters.get).filters;
  const [panelState, setPanelState] = useState<EnginePanelState>("full");
  const [focus, setFocus] = useState<{ name: string; id: number } | null>(null);

  // A place added from the menu waits for the panel, which may mount after it.
  useEffect(() => {
    const take = () => {
      const name = takeLocationFocus();
      if (name !== null) setFocus((was) => ({ name, id: (was?.id ?? 0) + 1 }));
    };
    take();
    return onLocationFocusWaiting(take);
  }, []);

  const derived = useMemo(() => {
    const all = service.boards();
    return {
      locations: service.allLocations(),
      otherBoards: all.filter((b) => b.id !== board.id).map((b) => ({ id: b.id, name: b.name, locations: boardTags(b) })),
      notes: mergeProjectNotes(all).map((p) => p.note),
      photoCards: service.locationGallery(),
    };
    // The lists follow the boards the page draws and the locations' records.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [service, boards, board, records]);

  const onProfile = (name: string, edit: (p: LocationProfile) => LocationProfile) => editPlaceProfile(session, controller, name, edit);

  const props: LocationEngineProps = {
    panelState,
    ...derived,
    profiles: records.locationProfiles,
    board,
    filter: filters.locationFocus,
    focus,
    pinned: (name) => Boolean(records.locationMap.places[name]?.pin),
    photoFromFile: (file) => locationPhotoFromFile(file),
    photosFromFiles: (files) => referencePhotosFromFiles(files),
    onProfile,
    onPanelState: setPanelState,
    onToggleFilter: toggleLocationFocusFilter,
    onAdd: (name) => service.addLocation(name),
    onRename: (old, next) => {
      const taken = service.renameLocation(old, next.trim());
      if (taken === null) filtersAfter(old, next.trim());
      return taken;
    },
    onRemove: (name) => {
      service.deleteLocation(name);
      filtersAfter(name, null);
    },
    onOrphanScene: (ask) => {
      const slot = controller.addOrphanScene(ask);
      if (slot === null) return null;
      const uid = controller.board()?.slotUids?.[slot];
      return { slot, uid: typeof uid === "string" ? uid : null };
    },
    onOpenScene: (slot, stack) => controller.openBeatWriterAt(slot, stack),
    onShowPhotoCard: (item) => controller.showInTrack(item.slot, item.stack),
    onRemoveCardPhoto: (item) => service.removeCardPhoto(item),
    onAddNote: (name) => addCharacterNote([], [name]),
    onOpenNote: (id) => requestNotesView({ noteId: id }),
    onViewNotes: (name) => requestNotesView({ locations: [name] }),
    onOpenMap: openLocationMap,
    onOpenMapAt: (name) => {
      focusOnMap(name);
      openLocationMap();
    },
    onClose,
  };
  return <LocationEngine {...props} />;
}
