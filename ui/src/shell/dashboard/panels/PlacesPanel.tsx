// The Locations panel of the Dashboard: the planner's own Location Engine,
// drawn from the mirror of the places, their notebooks and the boards. Its
// notebook edits go back a while after the writer pauses; renaming and
// removing a place, new scenes, notes, the map and Photo Cards are the
// planner's to carry out. Opening a scene or a card does nothing here, and
// the place filter is the Dashboard's own, started from the planner's focus.

import { useEffect, useLayoutEffect, useMemo, useState, useSyncExternalStore } from "react";
import { locationGallery, nameClash } from "../../../characters";
import { locationPhotoFromFile, referencePhotosFromFiles } from "../../../locations";
import { LocationEngine, type EnginePanelState, type LocationEngineProps } from "../../../locations/engine/view";
import { boardTags } from "../../../locations/engine/model";
import { mergeProjectNotes, type Board } from "../../../planner/model";
import type { DashboardFormProps } from "./formTypes";
import { MirrorPlaces } from "./mirrorPlaces";
import { PanelWaiting } from "./PanelWaiting";

const NO_BOARDS: readonly Board[] = [];

export function PlacesPanel({ link, onClose }: DashboardFormProps) {
  const { state, send, change, newPlaceScene, setFilters } = link;
  const feed = link.feeds.boards;
  const boards = useMemo(() => (feed?.boards ?? NO_BOARDS) as Board[], [feed]);
  const board = feed ? (boards.find((b) => b.id === feed.activeBoardId) ?? null) : null;
  const mirror = useMemo(() => new MirrorPlaces(send), [send]);
  useLayoutEffect(() => mirror.sync(state.locationProfiles), [mirror, state.locationProfiles]);
  useEffect(() => () => mirror.flush(), [mirror]);
  const profiles = useSyncExternalStore(mirror.subscribe, mirror.get, mirror.get);
  const [panelState, setPanelState] = useState<EnginePanelState>("full");
  const filter = link.filters.location;
  const setFilter = (next: (was: string | null) => string | null) => setFilters((f) => ({ ...f, location: next(f.location) }));
  const pins = useMemo(() => new Set(feed?.pinned ?? []), [feed]);

  const derived = useMemo(
    () => ({
      otherBoards: board ? boards.filter((b) => b.id !== board.id).map((b) => ({ id: b.id, name: b.name, locations: boardTags(b) })) : [],
      notes: mergeProjectNotes(boards).map((p) => p.note),
      photoCards: locationGallery(boards, state.allLocations),
    }),
    [boards, board, state.allLocations],
  );

  if (!board) {
    return <PanelWaiting label="Locations" text="Reading the story’s boards…" />;
  }

  const renamed = (from: string, to: string) => (names: readonly string[]) => names.map((n) => (n === from ? to : n));
  const props: LocationEngineProps = {
    panelState,
    locations: state.allLocations,
    profiles,
    board,
    ...derived,
    filter,
    focus: null,
    pinned: (name) => pins.has(name),
    photoFromFile: (file) => locationPhotoFromFile(file),
    photosFromFiles: (files) => referencePhotosFromFiles(files),
    onProfile: (name, edit) => mirror.edit(name, edit),
    onPanelState: setPanelState,
    onToggleFilter: (name) => setFilter((was) => (was === name ? null : name)),
    onAdd: (name) => {
      if (state.allLocations.includes(name)) return;
      link.edit((s) => ({ ...s, allLocations: [...s.allLocations, name] }), { type: "loc-add", name });
    },
    onRename: (from, to) => {
      const next = to.trim();
      const taken = nameClash(next, from, [...state.allLocations, ...Object.keys(profiles)]);
      if (taken !== null) return taken;
      mirror.rename(from, next);
      change((s) => ({ ...s, allLocations: renamed(from, next)(s.allLocations) }));
      send({ type: "loc-rename", from, to: next });
      setFilter((was) => (was === from ? next : was));
      return null;
    },
    onRemove: (name) => {
      mirror.flush();
      change((s) => ({ ...s, allLocations: s.allLocations.filter((n) => n !== name) }));
      send({ type: "loc-remove", name });
      setFilter((was) => (was === name ? null : was));
    },
    onOrphanScene: (ask) => {
      mirror.flush();
      return newPlaceScene(ask);
    },
    onOpenScene: () => {},
    onShowPhotoCard: () => {},
    onRemoveCardPhoto: (item) => send({ type: "loc-card-photo-remove", key: item.key }),
    onAddNote: (name) => send({ type: "loc-note", act: "add", name }),
    onOpenNote: (id) => send({ type: "loc-open-note", id }),
    onViewNotes: (name) => send({ type: "loc-note", act: "view", name }),
    onOpenMap: () => send({ type: "loc-open-map", name: null }),
    onOpenMapAt: (name) => send({ type: "loc-open-map", name }),
    onClose,
  };
  return <LocationEngine {...props} />;
}
