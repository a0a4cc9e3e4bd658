// What the Location Map reads of the page: the map record (drawn again on
// every change), every location, their photos, the story's cards and
// steps on the active board; and the edits it hands back at once.

import { useCallback, useMemo, useSyncExternalStore } from "react";
import type { PanelContext } from "../../../planner/toolbar";
import { charactersOf, type CharacterSession } from "../../../characters";
import { journeys, nameMap, newLocationProfile, setEntry, sortedLocations, type Journey, type LocationMap } from "../../model";
import { locationsOf } from "../../store/pageLocations";
import { mapStoryOf, sceneCounts, type MapStory } from "../model";

export interface MapData {
  map: LocationMap;
  /** Every location of the project, by name. */
  locations: string[];
  photos: Readonly<Record<string, string>>;
  story: MapStory;
  journeys: Journey[];
  scenes: Map<string, number>;
  setMap(next: LocationMap): void;
  addLocation(name: string): void;
  /** The clashing name when another location has it, else null. */
  rename(old: string, next: string): string | null;
  /** Makes a picture the location's main photo. */
  setPhoto(name: string, src: string): void;
}

export function useMapData(context: PanelContext): MapData {
  const store = locationsOf(context.session);
  const subscribe = useCallback((l: () => void) => store.subscribe(l), [store]);
  const records = useSyncExternalStore(subscribe, () => store.get());
  const people = charactersOf(context.session);
  const map = records.locationMap;
  const all = people.allLocations();
  const key = all.join("\u0000");
  const locations = useMemo(
    () => sortedLocations(new Set([...key.split("\u0000").filter((n) => n !== ""), ...Object.keys(map.places)])),
    [key, map.places],
  );
  const photos = useMemo(() => {
    const out: Record<string, string> = {};
    for (const [name, p] of Object.entries(records.locationProfiles)) if (p.photo) out[name] = p.photo;
    return out;
  }, [records.locationProfiles]);
  const story = mapStoryOf(context.board);
  const trips = useMemo(() => journeys(story.cards), [story]);
  const scenes = useMemo(() => sceneCounts(story.cards), [story]);
  // The page's session takes whole-key writes of the records it holds for their owners.
  const session: CharacterSession = context.session;
  return {
    map,
    locations,
    photos,
    story,
    journeys: trips,
    scenes,
    setMap: (next) => void session.setHeldValue?.("locationMap", next),
    addLocation: (name) => people.addLocation(name),
    rename: (old, next) => people.renameLocation(old, next),
    setPhoto: (name, src) => {
      const own = Object.prototype.hasOwnProperty.call(records.locationProfiles, name) ? records.locationProfiles[name] : undefined;
      const next = nameMap<(typeof records.locationProfiles)[string]>();
      for (const [k, v] of Object.entries(records.locationProfiles)) setEntry(next, k, v);
      setEntry(next, name, { ...(own ?? newLocationProfile()), photo: src });
      void session.setHeldValue?.("locationProfiles", next);
    },
  };
}
